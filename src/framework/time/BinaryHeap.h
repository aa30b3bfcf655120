#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Zeltor {

enum class eBinaryHeapSortMode { kMin, kMax };

/// A priority queue over elements that somebody else owns, ordered by their `sortScore`. Unlike the standard one, it
/// orders equal scores the same way with every library.
template <class T>
class BinaryHeap {
public:
    explicit BinaryHeap(eBinaryHeapSortMode sortMode = eBinaryHeapSortMode::kMin) : m_sortMode(sortMode) {}

    /// Null when it is empty.
    T* Top() const { return m_elements.empty() ? nullptr : m_elements.front(); }
    void Clear() { m_elements.clear(); }

    void Insert(T& element)
    {
        m_elements.push_back(&element);
        for (size_t i = m_elements.size() - 1; i > 0 && Precedes(i, Parent(i)); i = Parent(i))
            std::swap(m_elements[i], m_elements[Parent(i)]);
    }

    T* Pop()
    {
        T* top = Top();
        if (!top) return nullptr;
        m_elements.front() = m_elements.back();
        m_elements.pop_back();
        for (size_t i = 0, child = 1; child < m_elements.size(); i = child, child = 2 * i + 1) {
            if (child + 1 < m_elements.size() && Precedes(child + 1, child)) ++child;
            if (!Precedes(child, i)) break;
            std::swap(m_elements[i], m_elements[child]);
        }
        return top;
    }

private:
    static size_t Parent(size_t index) { return (index - 1) / 2; }

    bool Precedes(size_t a, size_t b) const
    {
        if (m_sortMode == eBinaryHeapSortMode::kMax) std::swap(a, b);
        return m_elements[a]->sortScore < m_elements[b]->sortScore;
    }

    std::vector<T*> m_elements;
    eBinaryHeapSortMode m_sortMode;
};

} // namespace Zeltor
