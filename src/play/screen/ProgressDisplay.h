#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class ChallengeSlider;

/// Rounded down, so that 100 means finished.
constexpr int PercentColored(int colored, int all)
{
    return all > 0 ? static_cast<int>(std::min<int64_t>(int64_t{colored} * 100 / all, 100)) : 0;
}

int PercentColored(LevelInfo& picture);

/// Any progress at all shows as a dot at least.
constexpr float ProgressBarValue(int percent)
{
    return static_cast<float>(percent > 0 ? std::max(percent, 6) : 0) / 100;
}

/// How far the picture has come, at the top of the colouring screen: a bar with a percentage or, for a daily challenge,
/// the way to its crowns, which it awards as they are reached.
class ProgressDisplay : public Widget {
public:
    /// Null for none.
    void Reset(const LevelInfoPtr& picture);
    void OnChallengeEntered(const LevelInfoPtr& picture);
    void OnRegionColored(const LevelInfoPtr& picture);
    void OnHiding() { StopRoutines(); }

private:
    View Layout() override;
    void ShowPercent(int percent);
    Routine DelayOpenChallengeNewGetCrown();

    Ref<Node> m_progress;
    Ref<Slider> m_sliderProgress;
    Ref<Text> m_textProgress;
    Ref<Group> m_challenge;
    Ref<ChallengeSlider> m_challengeSlider;
};

} // namespace Palwick
