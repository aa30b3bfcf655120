/*
 * Draws one calendar cell, with the number and the crowns stacked in the same box. `Reload` sets
 * up the whole cell and stores whether it is playable, which `SetSelected` later needs for the
 * colour. To bring in a new crown, call `HideFace` before `AnimateCrown`, since the latter hides
 * nothing itself.
 */
#include "daily/challenge/ChallengeNewDayItem.h"

#include "daily/Flourishes.h"
#include "daily/challenge/ChallengeArt.h"
#include "engine/anim/Tweens.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/FlowingLight.h"

namespace Palwick {

namespace {

constexpr Color kUnplayable = Color::Hex(0xa5a4a8);
constexpr float kMarkSize = 62;

} // namespace

View ChallengeNewDayItem::Layout()
{
    // Bound in order, so the crown for state 1 is at index 0.
    const auto crown = [this](int i) {
        return Gleaming(CrownArt(i + 1), kCrownSize).As("Crown" + std::to_string(i + 1), m_flowingLights).Hidden();
    };
    // clang-format off
    return Box(
        Box(Shape(Colors::Accent, Corner::Round).Size(kMarkSize).As("ImgSelect", m_imgSelect),
            Strong("").As("TextDay", m_textDay).Fill(),
            Times(kCrownKinds, crown)).Fill().As("Root", m_goRoot)).BlocksTouches().With<Button>();
    // clang-format on
}

void ChallengeNewDayItem::Reload(std::optional<Date> date, bool isPlayable, int state)
{
    const std::string number = std::to_string(date ? date->day : 0);
    m_isPlayable = isPlayable;
    GetNode().SetName(number);
    GetNode().Get<Button>().SetInteractable(isPlayable);
    // Only the root is hidden; the cell's own node stays active and keeps its place in the row.
    m_goRoot->SetActive(date.has_value());
    m_textDay->SetText(number);
    HideFace();
    // A day that can't be played shows its number whatever its state. For a playable one `state`
    // may be at most `kCrownKinds`.
    if (isPlayable && state > 0)
        m_flowingLights[state - 1]->SetActive(true);
    else
        m_textDay->SetActive(true);
    // Comes after `m_isPlayable` is stored, because the number's resting colour depends on it.
    SetSelected(false);
}

void ChallengeNewDayItem::SetSelected(bool isSelected)
{
    m_imgSelect->SetActive(isSelected);
    const Color resting = m_isPlayable ? kBlack : kUnplayable;
    m_textDay->SetColor(isSelected ? kWhite : resting);
}

void ChallengeNewDayItem::HideFace()
{
    m_textDay->SetActive(false);
    for (const auto& crown : m_flowingLights)
        crown->SetActive(false);
}

Routine ChallengeNewDayItem::AnimateCrown(int newState, bool hasTrophy)
{
    // `at` throws unless `newState` is from 1 to `kCrownKinds`.
    FlowingLight& crown = *m_flowingLights.at(newState - 1);
    crown.SetActive(true);
    crown.Flowing();
    if (hasTrophy) co_await Seconds(crown.time);
}

Routine ChallengeNewDayItem::AnimateSelect()
{
    const Tween pulse = Sequence(*this).Append(Tweens::Scale(*this, 1.3f, 0.5f)).Append(Tweens::Scale(*this, 1, 0.5f));
    co_await pulse.End();
}

} // namespace Palwick
