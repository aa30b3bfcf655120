#pragma once

#include "engine/ui/Widget.h"
#include "player/experiments/ABTestCacheData.h"

namespace Engine {
class Dropdown;
}

namespace Palwick {

/// Lets a tester pick the A/B variant by hand. It lies hidden in the loading overlay, and only test builds show it.
class ABTestChoosePart : public Widget {
public:
    /// `done` runs after the choice, or at once when there is nothing to choose from.
    void SetData(Action done);

private:
    View Layout() override;

    std::vector<std::string> GetCanChooseABTestData();
    void OnChooseABVersion(int index);
    void OnClickChoose();
    void OnClickRandom();

    Ref<Text> m_textBuildVersion;
    Ref<Text> m_textCountry;
    Ref<Text> m_textTime;
    Ref<Text> m_textAbTestDesc;
    Ref<Text> m_textTimeLimit;
    Ref<Dropdown> m_dropdown;
    std::vector<ABTestCacheData> m_abTestCacheDataList;
    Action m_chooseAbTestVersionCallBack;
};

} // namespace Palwick
