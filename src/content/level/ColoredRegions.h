#pragma once

#include <unordered_set>
#include <vector>

namespace Palwick {

/// The ids of a picture's coloured regions, each once, in the order in which they were coloured. It only grows, or is
/// cleared as a whole.
class ColoredRegions {
public:
    ColoredRegions() = default;
    ColoredRegions(const ColoredRegions&) = delete;
    ColoredRegions& operator=(const ColoredRegions&) = delete;

    /// False when it was there already.
    bool Add(int id)
    {
        if (!m_members.insert(id).second) return false;
        m_order.push_back(id);
        return true;
    }

    void Clear()
    {
        m_order.clear();
        m_members.clear();
        ++m_timesCleared;
    }

    bool Contains(int id) const { return m_members.contains(id); }
    int Count() const { return static_cast<int>(m_order.size()); }
    bool IsEmpty() const { return m_order.empty(); }
    const std::vector<int>& InOrder() const { return m_order; }

    /// While this stays the same, whoever follows the set need only look at what was added since.
    int TimesCleared() const { return m_timesCleared; }

private:
    std::vector<int> m_order;
    std::unordered_set<int> m_members;
    int m_timesCleared = 0;
};

} // namespace Palwick
