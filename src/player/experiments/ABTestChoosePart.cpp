/*
 * Fills a dialog with the variants of the current test and saves the one picked. SetData keeps the
 * callback, builds the options and shows the dialog; both buttons end in OnClickRandom, which
 * hides it and runs the callback. The dropdown's index is also the index into
 * m_abTestCacheDataList, so the two lists must be built together.
 */
#include "player/experiments/ABTestChoosePart.h"

#include "engine/core/Strings.h"
#include "engine/ui/Dropdown.h"
#include "framework/util/JsonHelper.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelSta.h"
#include "player/experiments/ABTestManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

using JsonHelper::GetString;

View ABTestChoosePart::Layout()
{
    const View option = Row(0, Strong("")).Height(kTouchSize).Backed(Colors::AccentTint);
    const auto wire = [this, option](Dropdown& dropdown) {
        dropdown.SetParts(dropdown.GetNode().FindInTree<Text>(), option);
        dropdown.changed.Add(this, &ABTestChoosePart::OnChooseABVersion);
    };
    // clang-format off
    return Dialog(std::string("A/B"),
        Column(Space::Medium,
            Body("").As("TextBuildVersion", m_textBuildVersion),
            Body("").As("TextCountry", m_textCountry),
            Body("").As("TextTime", m_textTime),
            Well(Row(Space::Small, Strong(""), Icon("arrow_drop_down"))).Height(kTouchSize)
                .With<Dropdown>().Set<Dropdown>(wire).As("Dropdown", m_dropdown),
            Note("").As("TextAbTestDesc", m_textAbTestDesc),
            Note("").As("TextTimeLimit", m_textTimeLimit),
            Row(Space::Medium,
                SecondaryButton("Random").Named("ButtonRandom").Grow().OnClick(this, &ABTestChoosePart::OnClickRandom),
                PrimaryButton("Choose").Named("ButtonChoose").Grow().OnClick(this, &ABTestChoosePart::OnClickChoose))))
        .Fill().Hidden();
    // clang-format on
}

void ABTestChoosePart::SetData(Action done)
{
    // Kept before the options are looked at, because the early return below runs it through
    // OnClickRandom.
    m_chooseAbTestVersionCallBack = std::move(done);
    std::vector<std::string> options = GetCanChooseABTestData();
    if (options.empty()) return OnClickRandom();

    m_textBuildVersion->SetText(fmt::format("当前的BuildVersion:{}", NimJni::GetAppVersionCode()));
    m_textCountry->SetText("当前的国家代码:" + ToUpper(KelSta::GetCountryCode()));
    m_textTime->SetText("当前的时间:" + Calendar::Today().Text());
    m_dropdown->SetOptions(std::move(options));
    m_dropdown->SetValue(0);
    // Called directly, so that the time limit of the first option shows even if setting the value
    // raises no change.
    OnChooseABVersion(0);
    SetActive(true);
}

// Builds one option and one record for each distinct value. The position counts the options kept:
// for values A, B, B, C the second B is skipped and C gets position 3.
std::vector<std::string> ABTestChoosePart::GetCanChooseABTestData()
{
    const Json entry = ABTestManager::CurrentEntry();
    m_textAbTestDesc->SetText("测试内容:" + GetString(entry, "desc"));
    m_abTestCacheDataList.clear();
    std::vector<std::string> options;
    for (const Json& variant : entry["value"].Items()) {
        const std::string value = GetString(variant, "value");
        if (std::ranges::count(m_abTestCacheDataList, value, &ABTestCacheData::ABValue) > 0) continue;
        options.push_back(value + "-" + GetString(variant, "name"));
        const int position = static_cast<int>(options.size());
        m_abTestCacheDataList.push_back(ABTestCacheData::For(entry, variant, position, Calendar::Today()));
    }
    return options;
}

void ABTestChoosePart::OnChooseABVersion(int index)
{
    const ABTestCacheData& record = m_abTestCacheDataList.at(index);
    m_textTimeLimit->SetText("测试时间区间:" + record.ABStartTime + "~" + record.ABOverTime);
}

void ABTestChoosePart::OnClickChoose()
{
    // Saved before the callback runs, so that a later AssignABTestVersion finds this record and
    // does not draw.
    ABTestManager::SaveABTestCacheData(m_abTestCacheDataList.at(m_dropdown->Value()));
    OnClickRandom();
}

// Draws nothing itself: it leaves the stored state alone and lets the callback go on.
void ABTestChoosePart::OnClickRandom()
{
    SetActive(false);
    // The member is emptied before the call, so the callback may hand a new one to SetData without
    // its being wiped afterwards.
    std::exchange(m_chooseAbTestVersionCallBack, nullptr)();
}

} // namespace Palwick
