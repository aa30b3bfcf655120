/*
 * Looks up how many pictures of each style a batch takes, by the reference picture's style and the
 * refresh count.
 */
#include "content/feed/QuotaTable.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <numeric>

namespace Palwick {

int Quota::CountOf(int style) const
{
    return style >= 1 && style <= StyleCount() ? counts[style - 1] : 0;
}

int Quota::Total() const
{
    // Adding as doubles keeps large counts from overflowing an int; a negative total becomes 0.
    return std::max(0, Engine::TruncateToInt(std::accumulate(counts.begin(), counts.end(), 0.0)));
}

// Rows 0 to 2 serve batch 1, batches 2 and 3, and later ones. Row 3 is for batches without a
// reference, which read it from style 1. Each row adds up to 6.
QuotaTable::QuotaTable()
    : m_rows{
          {1, {{3, 1, 1, 1}, {2, 2, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 1}}},
          {2, {{1, 3, 1, 1}, {2, 2, 1, 1}, {1, 2, 1, 2}, {3, 1, 1, 1}}},
          {3, {{1, 1, 3, 1}, {1, 1, 2, 2}, {2, 1, 2, 1}, {3, 1, 1, 1}}},
          {4, {{1, 1, 1, 3}, {1, 1, 2, 2}, {2, 1, 1, 2}, {3, 1, 1, 1}}},
      }
{}

Quota QuotaTable::GetRefreshT1Nums(int style, int row) const
{
    const auto rows = m_rows.find(style);
    if (rows != m_rows.end() && row >= 0 && row < std::ssize(rows->second)) return {rows->second[row]};
    // Without this check the fallback below would call itself forever.
    if (style == 1 && row == 0) throw Engine::Error("Feed", "the quota table has no style 1");
    return GetRefreshT1Nums(1, 0);
}

Quota QuotaTable::WithReference(int style, int refreshTimes) const
{
    if (refreshTimes == 1) return GetRefreshT1Nums(style, 0);
    return GetRefreshT1Nums(style, refreshTimes == 2 || refreshTimes == 3 ? 1 : 2);
}

} // namespace Palwick
