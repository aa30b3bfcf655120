#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Palwick {

/// For each square of a picture that its level file lists, the ids of the regions that a tap there may have hit, in the
/// file's order. A heavy picture lists tens of thousands of cells, so the table keeps its keys sorted in one vector,
/// where each cell's ids start in another, and all the ids in a third. It never changes once built; its
/// `LevelFileData` owns it.
class CellTable {
public:
    /// Takes the cells in any order, and sorts them once at the end.
    class Builder {
    public:
        /// Room for `cellCount` cells; the ids make room for themselves.
        explicit Builder(size_t cellCount = 0);

        /// Starts the next cell: the ids added after it, until the next cell, are its own.
        void AddCell(int key);
        void AddId(int id) { m_ids.push_back(id); }

        /// Throws an `Error` when a key came twice.
        CellTable Build() &&;

    private:
        std::vector<int> m_keys;
        std::vector<uint32_t> m_starts;
        std::vector<int> m_ids;
    };

    CellTable() = default;
    explicit CellTable(const std::map<int, std::vector<int>>& cells);

    /// The ids listed for a cell; none when the table does not list it.
    std::span<const int> Find(int key) const;
    /// Those of every cell together.
    std::span<const int> AllIds() const { return m_ids; }

private:
    std::vector<int> m_keys;
    /// One more than the keys: a cell's ids end where the next one's start.
    std::vector<uint32_t> m_starts;
    std::vector<int> m_ids;
};

} // namespace Palwick
