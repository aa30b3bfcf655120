#pragma once

#include <algorithm>
#include <vector>

namespace ContentTool::Baking {

/// Numbers that can be joined into groups. A group is known by its lowest number.
class DisjointSets {
public:
    explicit DisjointSets(int count = 0)
    {
        while (Count() < count)
            Add();
    }

    int Count() const { return static_cast<int>(m_parents.size()); }
    int Add() { return m_parents.emplace_back(Count()); }

    int Find(int member)
    {
        while (m_parents[member] != member)
            member = m_parents[member] = m_parents[m_parents[member]];
        return member;
    }

    int Join(int one, int other)
    {
        const int first = Find(one);
        const int second = Find(other);
        return m_parents[std::max(first, second)] = std::min(first, second);
    }

private:
    std::vector<int> m_parents;
};

} // namespace ContentTool::Baking
