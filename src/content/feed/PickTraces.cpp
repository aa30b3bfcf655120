/*
 * Turns picks into texts for testers. `Mark` and `MarkAsLeftOver` write the rule number and a
 * short trace onto the picture itself, replacing what an earlier run left there. `PickReport`
 * describes a whole batch, one line for each picture, and needs the picks in the order in which
 * `PickBatch` gave them.
 */
#include "content/feed/PickTraces.h"

#include "content/level/LevelInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace Palwick {

namespace {

std::string_view GetT1Str(int style)
{
    constexpr std::array kNames = {"描线", "照片", "曼陀罗", "马赛克"};
    // Styles count from 1 and the array from 0; a number outside 1 to 4 gets the last text.
    return style >= 1 && style <= std::ssize(kNames) ? kNames[style - 1] : "预留";
}

std::string Trace(const Pick& pick, PickSource source)
{
    const char* from = source == PickSource::Library ? "新" : "翻";
    // The trace shows 0 for this rule, while `pickCardFunc` keeps the enumerator's 9.
    if (pick.rule == PickRule::AnyStyle) return fmt::format("{}-全-算法0", from);
    // The mark tells that the picture is not of the style whose share it fills: a style 2 picture
    // from the library, picked by theme for a share of style 1, reads 新-无描线-算法6.
    const char* mark = pick.level->configData.T1() == pick.style ? "" : "无";
    return fmt::format("{}-{}{}-算法{}", from, mark, GetT1Str(pick.style), static_cast<int>(pick.rule));
}

/// Outside the cascade a rule for "another style" fills that style's own share, and is labelled accordingly.
std::string_view Label(const Pick& pick)
{
    constexpr std::string_view kSharedMainTag = "相同T1主标签匹配 T4留存高 ";
    constexpr std::string_view kSameStyle = "相同T1 T4留存高 ";
    switch (pick.rule) {
    case PickRule::SameTags: return "相同T1,T2,T3,T4 ";
    case PickRule::SharedMainTag: return kSharedMainTag;
    case PickRule::SameT3: return "相同T1,T2,T3 T4留存高 ";
    case PickRule::SameT2: return "相同T1,T2 T4留存高 ";
    case PickRule::SameStyle: return kSameStyle;
    case PickRule::OtherStyleSameTheme: return pick.isFromCascade ? "不同T1，同T4 " : "相同T1,T4 ";
    case PickRule::OtherStyleSharedMainTag: return pick.isFromCascade ? "不同T1，主标签匹配 T4留存高 " : kSharedMainTag;
    case PickRule::OtherStyle: return pick.isFromCascade ? "不同T1 T4留存高 " : kSameStyle;
    case PickRule::AnyStyle: return "全局匹配 T4留存高 ";
    }
    return "???? ";
}

std::string ReportLines(std::span<const Pick> picks)
{
    std::string lines;
    for (const Pick& pick : picks)
        lines +=
            fmt::format("{}{}-{}\n", Label(pick), TagsText(pick.level->configData), pick.level->configData.Weight());
    return lines;
}

} // namespace

void Mark(const Pick& pick, PickSource source)
{
    pick.level->pickCardFunc = static_cast<int>(pick.rule);
    pick.level->debugInfo = Trace(pick, source);
}

void MarkAsLeftOver(const Levels& levels)
{
    for (const LevelInfoPtr& level : levels) {
        level->pickCardFunc = static_cast<int>(PickRule::AnyStyle);
        // `pickCardFunc` is 9 here as for an `AnyStyle` pick; this text tells the two apart.
        level->debugInfo = "新-剩余补充";
    }
}

std::string TagsText(const LevelResData& data)
{
    return fmt::format("{}-{}-{}-{}-[{}]", data.T1(), data.T2(), data.T3(), data.T4(), fmt::join(data.MainTag(), ","));
}

std::string PickReport(
    const std::vector<Pick>& picks, int refreshTimes, const Quota& quota, const LevelResData* reference)
{
    // The cascade picks come first in a batch, so the first pick without the flag divides the
    // report. With no reference picture, the whole batch goes under the first heading.
    const auto others = reference ? std::ranges::find(picks, false, &Pick::isFromCascade) : picks.end();
    return fmt::format("刷新次数:{}\n刷新需求:{}\n记录关卡:{}\n"
                       "===== 匹配t1的关卡 ===== \n{}"
                       "===== 匹配非t1的关卡 ===== \n{}",
        refreshTimes, fmt::join(quota.counts, ","), reference ? TagsText(*reference) : "无",
        ReportLines({picks.begin(), others}), ReportLines({others, picks.end()}));
}

} // namespace Palwick
