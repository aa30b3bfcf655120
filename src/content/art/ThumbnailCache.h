#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/Prelude.h"

#include <map>

namespace Palwick {

/// The book-keeping for one kind of thumbnail: which pictures hold theirs, which are on their way, and which of those
/// nobody waits for any more. The resource manager has one for plain thumbnails and one for finished ones.
class ThumbnailCache {
public:
    /// A request evicts only from a cache that holds more than this.
    static constexpr size_t kMaxUITextureCache = 12;

    const std::vector<LevelInfoPtr>& Levels() const { return m_levels; }
    bool Contains(const LevelInfoPtr& level) const;
    void Add(const LevelInfoPtr& level);
    /// False when it was not there.
    bool Remove(const LevelInfoPtr& level);
    /// Takes out the picture that was asked for longest ago; null while there is room.
    LevelInfoPtr EvictOldest();

    /// `request` tells the loads of one picture apart; they may end in any order.
    void BeginLoad(const std::string& name, int64_t request) { m_loads[request] = {name}; }
    /// The oldest load of that picture that is still wanted is no longer. Without one, nothing happens.
    void CancelLoad(const std::string& name);
    /// False when the load that has ended was cancelled.
    bool EndLoad(int64_t request);
    /// A line for each picture with cancelled loads: its name and how many.
    std::string DescribeCancelledLoads() const;

private:
    struct Load {
        std::string name;
        bool isCancelled = false;
    };

    std::vector<LevelInfoPtr> m_levels;
    /// By request, which is oldest first.
    std::map<int64_t, Load> m_loads;
};

} // namespace Palwick
