#pragma once

#include "content/tables/TuningTables.h"

#include <unordered_set>

namespace Palwick {

class FeedPictures;

/// The pictures that an editor listed by name in an A/B table: the featured ones, or the recommend list. The names are
/// matched against the catalogue on first use, and the result stands until `Forget`, unless nothing matched.
class EditorialList {
public:
    explicit EditorialList(const FeedPictures& pictures) : m_pictures(pictures) {}

    /// Only the column of the version that this game runs is kept.
    void SetTable(const ABTestNames& table);
    void Forget();
    /// For when the catalogue has changed.
    void RetryIfEmpty();

    /// In the table's order, repeats included.
    const std::vector<int>& Ids() { return Match().ids; }
    const std::vector<std::string>& Names() { return Match().names; }
    bool HasId(int id) { return Match().idSet.contains(id); }
    bool HasName(const std::string& name) { return Match().nameSet.contains(name); }

private:
    struct Matches {
        std::vector<int> ids;
        std::vector<std::string> names;
        std::unordered_set<int> idSet;
        std::unordered_set<std::string> nameSet;
    };

    const Matches& Match();

    const FeedPictures& m_pictures;
    std::vector<std::string> m_column;
    Matches m_matches;
    bool m_isMatched = false;
};

} // namespace Palwick
