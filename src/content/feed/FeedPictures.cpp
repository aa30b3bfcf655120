/*
 * Indexes the catalogue once, at construction, so that ids and names can be turned into pictures.
 * Lookups follow the order of the keys, repeat a picture whose key is repeated, and skip unknown
 * keys; invalid pictures are found only through FindAny.
 */
#include "content/feed/FeedPictures.h"

#include "content/level/LevelInfo.h"

namespace Palwick {

namespace {

template <class Key>
Levels LookUp(const std::unordered_map<Key, LevelInfoPtr>& index, const std::vector<Key>& keys)
{
    Levels levels;
    for (const Key& key : keys)
        if (const auto found = index.find(key); found != index.end()) levels.push_back(found->second);
    return levels;
}

} // namespace

FeedPictures::FeedPictures(const Levels& catalogue)
{
    m_validById.reserve(catalogue.size());
    m_validByName.reserve(catalogue.size());
    std::vector<int> validIds;
    for (const LevelInfoPtr& level : catalogue) {
        if (!level->configData.IsVaild()) {
            m_invalidById[level->ConfigId()] = level;
            continue;
        }
        // A later picture with the same id replaces the earlier one but keeps its place: ids 5, 8,
        // 5 list the third picture, then the second. Hence m_valid is filled only after the loop.
        if (m_validById.insert_or_assign(level->ConfigId(), level).second) validIds.push_back(level->ConfigId());
        m_validByName[level->UniqueName()] = level;
    }
    m_valid = WithIds(validIds);
}

Levels FeedPictures::WithIds(const std::vector<int>& ids) const
{
    return LookUp(m_validById, ids);
}

Levels FeedPictures::WithNames(const std::vector<std::string>& names) const
{
    return LookUp(m_validByName, names);
}

LevelInfoPtr FeedPictures::FindAny(int id) const
{
    for (const auto* index : {&m_validById, &m_invalidById})
        if (const auto found = index->find(id); found != index->end()) return found->second;
    return nullptr;
}

} // namespace Palwick
