/*
 * Maps a month's points to a slider and its tier to lit trophies. RefreshSliderTrophy records the
 * new tier and progress as shown and starts the slide, but lights nothing; LightTrophies does that
 * separately, so a caller can wait for the slide first. CelebrateTrophy then plays for the
 * recorded tier.
 */
#include "daily/challenge/ChallengeTrophyBar.h"

#include "daily/Flourishes.h"
#include "daily/challenge/CalendarRules.h"
#include "daily/challenge/ChallengeArt.h"
#include "engine/anim/Tweens.h"
#include "player/DataManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/FlowingLight.h"

namespace Palwick {

namespace {

constexpr float kTrophySize = 116;
constexpr float kTrophyScale = 0.55f;
constexpr float kUnwonAlpha = 0.35f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kLeastSlide = 0.0001f;

// The turns keep one speed: 10 degrees take 0.125 s, and the swings of 20 degrees from side to
// side take 0.25 s.
Tween Wiggle(Node& node)
{
    return Sequence(node)
        .Append(Tweens::Rotate(node, 10, 0.125f))
        .Append(Tweens::Rotate(node, -10, 0.25f))
        .Append(Tweens::Rotate(node, 10, 0.25f))
        .Append(Tweens::Rotate(node, 0, 0.125f));
}

} // namespace

View ChallengeTrophyBar::Layout()
{
    // Trophy i stands at (i + 1) / kTrophyTiers, so the last is at the bar's end; m_flowingLights
    // holds them by tier, with tier 1 at index 0.
    const auto trophy = [this](int i) {
        return Gleaming(TrophyArt(i + 1), {kTrophySize, kTrophySize})
            .As("Trophy" + std::to_string(i + 1), m_flowingLights)
            .At({static_cast<float>(i + 1) / kTrophyTiers, 0.5f})
            .Scaled(kTrophyScale);
    };
    const View bar = ProgressBar(BarFill(Colors::Gold)).Bind(m_sliderTrophy).Holding(Times(kTrophyTiers, trophy));
    return Row(0, bar.Grow(), Box().Width(Space::Huge)).Height(kTouchSize).BlocksTouches();
}

int ChallengeTrophyBar::TierOf(const Date& month)
{
    return DataManager::S().GetChallengeNewTrophyInfo(month.year, month.month).tier;
}

float ChallengeTrophyBar::GetSliderTrophyProgress(const Date& month)
{
    const int points = DataManager::S().GetChallengeNewPoint(month.year, month.month);
    return CalendarRules::TrophyProgress(points, Date::DaysInMonth(month.year, month.month));
}

Tween ChallengeTrophyBar::RefreshSliderTrophy(const Date& month)
{
    const float target = GetSliderTrophyProgress(month);
    // On the first call there is no earlier progress, so last equals target and the bar is set
    // without a slide.
    const float last = std::exchange(m_oldSliderTrophyProgress, target).value_or(target);
    m_curMonthTrophy = TierOf(month);
    // Without this an old slide could run on against SetValue, and be returned as if it were the
    // new one.
    StopSliding();
    if (std::abs(last - target) < kLeastSlide)
        m_sliderTrophy->SetValue(target);
    else
        m_tweenerSlider = Tweens::Slide(*m_sliderTrophy, target, kSlideSeconds);
    return m_tweenerSlider;
}

void ChallengeTrophyBar::LightTrophies()
{
    for (int i = 0; i < kTrophyTiers; ++i)
        m_flowingLights[i]->GetNode().Get<Image>().SetAlpha(i < m_curMonthTrophy ? 1 : kUnwonAlpha);
}

Routine ChallengeTrophyBar::CelebrateTrophy(Ref<Node> stage, Ref<Node> room)
{
    // Must be at least 1, as the trophy of tier n sits at index n - 1.
    const int tier = m_curMonthTrophy;
    FlowingLight& trophy = *m_flowingLights.at(tier - 1);
    trophy.Flowing();
    BurstStars(*stage, trophy.GetNode().WorldPosition());
    const Tween swell =
        Sequence(trophy).Append(Tweens::Scale(trophy, 0.8f, 0.3f)).Append(Tweens::Scale(trophy, kTrophyScale, 0.3f));
    co_await swell.End();

    // A copy flies, so that the trophy in the bar stays in place.
    Node& copy = Picture(TrophyArt(tier)).Named("FlyingTrophy").Size(kTrophySize).Scaled(kTrophyScale).BuildIn(stage);
    copy.SetWorldPosition(trophy.GetNode().WorldPosition());
    const Tween flight = Sequence(copy)
                             .Append(Tweens::Shake(copy, 0.5f, 3, 20))
                             .Append(Tweens::Move(copy, room->WorldPosition(), 0.8f))
                             .Join(Tweens::Scale(copy, 0.3f, 0.8f));
    co_await flight.End();
    copy.Destroy();

    const Tween wiggle = Wiggle(*room);
    co_await wiggle.End();
}

} // namespace Palwick
