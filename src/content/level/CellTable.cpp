/*
 * Turns a list of cells into flat sorted vectors that a binary search can read. The builder
 * appends keys, starts and ids as they arrive, and Build() closes the list, then either moves the
 * vectors across or copies them in key order. Find() relies on two things that Build() brings
 * about: strictly rising keys, and one final start past the last cell.
 */
#include "content/level/CellTable.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace Palwick {

namespace {

/// The table is a level file's, and its faults are the file's.
[[noreturn]] void Refuse(const std::string& reason)
{
    throw Engine::Error("LevelFileError", reason);
}

} // namespace

CellTable::Builder::Builder(size_t cellCount)
{
    m_keys.reserve(cellCount);
    m_starts.reserve(cellCount + 1);
}

void CellTable::Builder::AddCell(int key)
{
    m_keys.push_back(key);
    m_starts.push_back(static_cast<uint32_t>(m_ids.size()));
}

CellTable CellTable::Builder::Build() &&
{
    // A start that wrapped round would point a cell at another's ids.
    if (m_ids.size() > std::numeric_limits<uint32_t>::max()) Refuse(fmt::format("the cells list {} ids", m_ids.size()));
    // Closes the last cell: for a cell with ids 7 and 8 and a next one with id 5, the starts 0, 2
    // become 0, 2, 3.
    m_starts.push_back(static_cast<uint32_t>(m_ids.size()));

    CellTable table;
    // Equal neighbours count as out of order here, so a repeated key takes the slow path below,
    // which refuses it.
    if (std::ranges::adjacent_find(m_keys, std::greater_equal()) == m_keys.end()) {
        // The usual file lists its cells in order, and its numbers move over as they are.
        m_keys.shrink_to_fit();
        m_starts.shrink_to_fit();
        m_ids.shrink_to_fit();
        table.m_keys = std::move(m_keys);
        table.m_starts = std::move(m_starts);
        table.m_ids = std::move(m_ids);
        return table;
    }

    std::vector<size_t> order(m_keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [this](size_t cell) { return m_keys[cell]; });
    const auto twice = std::ranges::adjacent_find(order, {}, [this](size_t cell) { return m_keys[cell]; });
    if (twice != order.end()) Refuse(fmt::format("cell {} comes twice", m_keys[*twice]));

    table.m_keys.reserve(order.size());
    table.m_starts.reserve(order.size() + 1);
    table.m_ids.reserve(m_ids.size());
    // Keys 9, 4 with starts 0, 2, 3 give the order 1, 0, and so keys 4, 9 with starts 0, 1, 3.
    for (const size_t cell : order) {
        table.m_keys.push_back(m_keys[cell]);
        table.m_starts.push_back(static_cast<uint32_t>(table.m_ids.size()));
        table.m_ids.insert(table.m_ids.end(), m_ids.begin() + m_starts[cell], m_ids.begin() + m_starts[cell + 1]);
    }
    table.m_starts.push_back(static_cast<uint32_t>(table.m_ids.size()));
    return table;
}

CellTable::CellTable(const std::map<int, std::vector<int>>& cells)
{
    Builder builder(cells.size());
    for (const auto& [key, ids] : cells) {
        builder.AddCell(key);
        for (const int id : ids)
            builder.AddId(id);
    }
    *this = std::move(builder).Build();
}

std::span<const int> CellTable::Find(int key) const
{
    const auto at = std::ranges::lower_bound(m_keys, key);
    // An unlisted key returns before m_starts is read, which has no entries at all in a default
    // table.
    if (at == m_keys.end() || *at != key) return {};
    const auto cell = at - m_keys.begin();
    return std::span(m_ids).subspan(m_starts[cell], m_starts[cell + 1] - m_starts[cell]);
}

} // namespace Palwick
