/*
 * Turns the names in one column of a table into catalogue pictures, on demand. SetTable stores the
 * column, the first query matches it, and later queries reuse that result until it is forgotten.
 */
#include "content/feed/EditorialList.h"

#include "content/feed/FeedPictures.h"
#include "content/level/LevelInfo.h"

namespace Palwick {

namespace {

constexpr const char* kVersion = "Varnu";

} // namespace

void EditorialList::SetTable(const ABTestNames& table)
{
    const auto column = table.find(kVersion);
    m_column = column == table.end() ? std::vector<std::string>() : column->second;
    RetryIfEmpty();
}

void EditorialList::Forget()
{
    m_matches = {};
    m_isMatched = false;
}

void EditorialList::RetryIfEmpty()
{
    if (m_matches.ids.empty()) Forget();
}

const EditorialList::Matches& EditorialList::Match()
{
    // The flag goes up before the search, so an empty result is kept too, until RetryIfEmpty drops
    // it.
    if (std::exchange(m_isMatched, true)) return m_matches;
    for (const LevelInfoPtr& level : m_pictures.WithNames(m_column)) {
        m_matches.ids.push_back(level->ConfigId());
        m_matches.names.push_back(level->UniqueName());
        m_matches.idSet.insert(level->ConfigId());
        m_matches.nameSet.insert(level->UniqueName());
    }
    return m_matches;
}

} // namespace Palwick
