/*
 * Turns setting texts into values, with no state between calls. `Quotas`, `CoolDown` and
 * `FillPolicy` reject the whole text for one bad part, so a caller gets a complete value or
 * nothing. `Categories` and `CountryPercentage` pass over items that do not fit.
 */
#include "framework/config/SettingTexts.h"

#include "engine/core/Strings.h"

#include <bit>
#include <numeric>

namespace Zeltor::SettingTexts {

using namespace Engine;

namespace {

/// A category is one of these bits, or none, or all.
constexpr unsigned kAllCategories = 0x7ffff;
constexpr size_t kListsPerQuotaGroup = 4;

// Drops the first and last characters whatever they are: "[US:30]" becomes "US:30". The length
// test matters, since `substr(1)` throws on an empty text.
std::string_view WithoutEnds(std::string_view text)
{
    return text.size() > 1 ? text.substr(1, text.size() - 2) : text;
}

std::optional<std::vector<int>> Integers(std::string_view text, char separator)
{
    std::vector<int> numbers;
    for (const std::string& item : Split(text, separator)) {
        const std::optional<int> number = ParseInt(item);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Takes one bracketed list in each pass and cuts it off the front. With two types,
// "[3,1],[2,2],[1,3],[2,2]" first yields 3 and 1, and ",[2,2],[1,3],[2,2]" remains. What stands
// between the brackets is not checked.
std::optional<PickQuotas::mapped_type> QuotaLists(std::string_view text, int typeCount)
{
    PickQuotas::mapped_type lists;
    for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[')) {
        const size_t close = text.find(']');
        if (close == std::string_view::npos || close < open) return std::nullopt;
        const auto list = Integers(text.substr(open + 1, close - open - 1), ',');
        if (!list || std::ssize(*list) != typeCount) return std::nullopt;
        // Refuses a list whose quotas add up to nothing. The 64-bit start value keeps large
        // numbers from overflowing the sum.
        if (std::accumulate(list->begin(), list->end(), int64_t{0}) < 1) return std::nullopt;
        lists.push_back(*list);
        text.remove_prefix(close + 1);
    }
    if (lists.size() != kListsPerQuotaGroup) return std::nullopt;
    return lists;
}

// "[p:1,q:2:3]" gives the types of p and q, the grades 1 and 2, and the required numbers 1 and 3.
// Types and grades share their index. The brackets may be left out, and an empty cell is valid.
std::optional<AdFillPolicyCell> FillCell(std::string_view text, const AdTypesByCode& codes)
{
    AdFillPolicyCell cell;
    if (text.starts_with('[')) text = WithoutEnds(text);
    if (text.empty()) return cell;

    for (const std::string& entry : Split(text, ',')) {
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const auto type = codes.find(entry.substr(0, colon));
        const auto numbers = Integers(entry.substr(colon + 1), ':');
        if (type == codes.end() || !numbers || numbers->size() > 2) return std::nullopt;
        cell.sortedAdTypes.push_back(type->second);
        cell.sortedAdGrades.push_back(static_cast<AdGrade>(numbers->front()));
        // If a type occurs twice, its later number replaces the earlier one, while both entries
        // stay in the two lists.
        cell.adRequireNums[type->second] = numbers->size() == 2 ? numbers->back() : 1;
    }
    return cell;
}

} // namespace

std::optional<int> CountryPercentage(std::string_view text, std::string_view country)
{
    if (country.empty()) return std::nullopt;
    for (const std::string& item : Split(WithoutEnds(text), ',')) {
        const std::vector<std::string> parts = Split(item, ':');
        // The first item for the country decides, even when its number cannot be read.
        if (parts.size() == 2 && parts[0] == country) return ParseInt(parts[1]);
    }
    return std::nullopt;
}

std::vector<int> Categories(std::string_view text)
{
    std::vector<int> categories;
    for (const std::string& item : Split(text, ',')) {
        const int category = ParseInt(item).value_or(-1);
        const auto bits = static_cast<unsigned>(category);
        // "1,3,512" gives 1 and 512, because 3 has two bits set. An unreadable item becomes -1,
        // which as unsigned lies above the mask and is dropped like other negative numbers.
        if (bits == kAllCategories || (bits < kAllCategories && std::popcount(bits) <= 1))
            categories.push_back(category);
    }
    return categories;
}

std::optional<PickQuotas> Quotas(std::string_view text, int typeCount)
{
    const std::vector<std::string> groups = Split(text, '_');
    if (std::ssize(groups) != typeCount) return std::nullopt;

    PickQuotas quotas;
    for (const std::string& group : groups) {
        const std::vector<std::string> parts = Split(group, ':');
        if (parts.size() != 2) return std::nullopt;
        const int key = ParseInt(parts[0]).value_or(0);
        const auto lists = QuotaLists(parts[1], typeCount);
        // Keys must be positive and distinct. An unreadable key has become 0 and fails here as
        // well.
        if (key <= 0 || !lists || !quotas.emplace(key, *lists).second) return std::nullopt;
    }
    return quotas;
}

std::optional<AdCoolDownPolicy> CoolDown(std::string_view text)
{
    // Empty text is a valid policy here, the default one, whereas the other failures give nothing.
    if (text.empty()) return AdCoolDownPolicy();
    const auto numbers = Integers(text, ':');
    if (!numbers || numbers->size() != 2) return std::nullopt;
    const auto type = static_cast<AdCoolDownPolicy::Type>(numbers->front());
    if (type < AdCoolDownPolicy::Type::None || type > AdCoolDownPolicy::Type::Deals) return std::nullopt;
    return AdCoolDownPolicy{.cdType = type, .cdValue = static_cast<float>(numbers->back())};
}

std::optional<AdFillPolicy> FillPolicy(std::string_view text, const AdTypesByCode& codes)
{
    if (text.empty()) return std::nullopt;
    AdFillPolicy policy;
    const std::vector<std::string> items = Split(text, '-');
    for (size_t i = 0; i < items.size(); ++i) {
        // Even items are cells and odd ones intervals: "[p:1]-5-[q:4]" gives two cells and the
        // interval 5. A text may end with an interval, so there are as many intervals as cells or
        // one fewer.
        if (i % 2 == 0) {
            const std::optional<AdFillPolicyCell> cell = FillCell(items[i], codes);
            if (!cell) return std::nullopt;
            policy.sortedAdPolicieCells.push_back(*cell);
        } else {
            const std::optional<int> interval = ParseInt(items[i]);
            if (!interval) return std::nullopt;
            policy.policyIntervals.push_back(*interval);
        }
    }
    return policy;
}

} // namespace Zeltor::SettingTexts
