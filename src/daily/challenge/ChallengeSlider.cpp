/*
 * Splits the progress of a picture over two bars, the first for a third of the colours and the
 * second for the rest, each ending in a crown. ResetUI comes before Refresh, as it notes today's
 * level id, which decides the last crown's look.
 */
#include "daily/challenge/ChallengeSlider.h"

#include "content/level/LevelInfo.h"
#include "daily/challenge/ChallengeArt.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View ChallengeSlider::Layout()
{
    const auto milestone = [](Ref<Node>& circle, const View& crown) {
        return Box(Shape(Colors::AccentTint, Corner::Round).Bind(circle).Fill(), crown).Size(IconSize::Large);
    };
    // clang-format off
    return Row(Space::Tight,
        ProgressBar().Bind(m_slider1).Grow(1), milestone(m_goCircle1, Crown(ChallengeState::ThirdDone, 0.9f)),
        ProgressBar().Bind(m_slider2).Grow(2), milestone(m_goCircle2, Crown(ChallengeState::Completed, 0.9f).Bind(m_imgCrown)));
    // clang-format on
}

void ChallengeSlider::ResetUI()
{
    m_goCircle1->SetActive(false);
    m_goCircle2->SetActive(false);
    m_imgCrown->SetActive(false);
    m_slider1->SetValue(0);
    m_slider2->SetValue(0);
    m_todayLevelId = DataManager::S().GetChallengeNewDayLevelId(Calendar::Today());
}

void ChallengeSlider::Refresh(const LevelInfo& levelInfo, int completedColorCount, int allColorCount)
{
    const auto share = [](int part, int whole) {
        // With fewer than 3 colours a third is 0, and the bar counts as full instead of dividing
        // by zero.
        return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
    };
    const bool isTodays = levelInfo.ConfigId() == m_todayLevelId;
    m_imgCrown->SetTexture(CrownArt(isTodays ? ChallengeState::CompletedOnItsDay : ChallengeState::Completed));
    m_imgCrown->SetActive(true);
    // Of 20 colours the third is 6. At 6 done the bars stand at 6/6 and 0/14, at 13 the second is
    // at 7/14.
    const int third = allColorCount / 3;
    m_slider1->SetValue(share(completedColorCount, third));
    m_slider2->SetValue(share(completedColorCount - third, allColorCount - third));
    m_goCircle1->SetActive(completedColorCount >= third);
    m_goCircle2->SetActive(completedColorCount >= allColorCount);
}

} // namespace Palwick
