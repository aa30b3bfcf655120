#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The box of the bonus pop-up. It appears, spins while its reward grows, and then bobs as it waits.
class ResultBonusBoxBehaviour : public Widget {
public:
    /// Starts it, towards 7 or 10 times the picture's coins.
    void SetData(int nMultiples, Action onAnimatorOver);

private:
    View Layout() override;
    void AppearOverCallBack();
    void ScaleNumberCallBack(int nScaleTime);

    Ref<Text> m_textRewardCount;
    Action m_callBackkOnAnimatorOver;
    int m_nMultiples = 7;
};

} // namespace Palwick
