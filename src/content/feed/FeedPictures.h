#pragma once

#include "content/feed/Levels.h"

#include <string>
#include <unordered_map>

namespace Palwick {

/// The catalogue as the feed was last handed it. Only valid pictures are ever picked or listed.
class FeedPictures {
public:
    FeedPictures() = default;
    /// Of two pictures with one id or one name, the later counts.
    explicit FeedPictures(const Levels& catalogue);

    /// In catalogue order.
    const Levels& AllValid() const { return m_valid; }
    /// These leave out whatever names no valid picture.
    Levels WithIds(const std::vector<int>& ids) const;
    Levels WithNames(const std::vector<std::string>& names) const;

    /// Valid or not; null when there is none.
    LevelInfoPtr FindAny(int id) const;

private:
    Levels m_valid;
    std::unordered_map<int, LevelInfoPtr> m_validById;
    std::unordered_map<int, LevelInfoPtr> m_invalidById;
    std::unordered_map<std::string, LevelInfoPtr> m_validByName;
};

} // namespace Palwick
