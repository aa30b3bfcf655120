#pragma once

#include "framework/config/SettingTexts.h"

namespace Palwick {

/// How many pictures of each style a batch takes: the first count is for style 1.
struct Quota {
    /// 0 for a style that it does not name.
    int CountOf(int style) const;
    int StyleCount() const { return static_cast<int>(counts.size()); }
    int Total() const;

    std::vector<int> counts;
};

/// The quotas by the style of the picture that the player opened last. The longer they scroll without opening another,
/// the less that style is favoured.
class QuotaTable {
public:
    /// The built-in one.
    QuotaTable();
    explicit QuotaTable(Zeltor::SettingTexts::PickQuotas rows) : m_rows(std::move(rows)) {}

    bool HasStyle(int style) const { return m_rows.contains(style); }

    /// What is missing falls back to the first row of style 1. Throws when that is missing too.
    Quota GetRefreshT1Nums(int style, int row) const;
    Quota WithReference(int style, int refreshTimes) const;
    Quota WithoutReference() const { return GetRefreshT1Nums(1, 3); }

private:
    Zeltor::SettingTexts::PickQuotas m_rows;
};

} // namespace Palwick
