/*
 * Runs the bonus box as a chain of animation clips that drive the code through cues. SetData plays
 * the appearing clip, whose cue starts a turn; the turn's cues raise the number shown, and its
 * last one starts the endless bobbing and tells the owner that the box is ready. The clips are
 * built in code, so the length of a turn and its cues follow from the multiple it has to reach.
 */
#include "rewards/complete/ResultBonusBoxBehaviour.h"

#include "engine/anim/Animator.h"
#include "play/controller/Completion.h"
#include "ui/kit/Kit.h"

namespace Palwick {
namespace {

using Property = Clip::Property;

constexpr const char* kAppear = "ResultBonusBoxAppear";
constexpr const char* kShortTurn = "ResultBonusBox1Turn4";
constexpr const char* kLongTurn = "ResultBonusBox1Turn6";
constexpr const char* kShortWait = "ResultBonusBoxWaiting1";
constexpr const char* kLongWait = "ResultBonusBoxWaiting2";
constexpr const char* kAppearOver = "AppearOverCallBack";
constexpr const char* kScaleNumber = "ScaleNumberCallBack";

constexpr int kShortMultiples = 7;
constexpr int kLongMultiples = 10;
// Travels in the same cue as the multiples, so it must stay outside their range, which starts at
// 2.
constexpr int kTurnOver = -1;
constexpr float kStepTime = 0.15f;
constexpr float kBoxSize = 250;
constexpr float kRewardY = 210;

Clip Appearing()
{
    return {
        kAppear, 0.5f, false, {{"Gift", Property::Scale, {{0, 0}, {0.5f, 1, Ease::OutBack}}}}, {{0.5f, kAppearOver}}};
}

// One step of 0.15 s for each multiple and one more to rest on the last. For 7 that is 0.15 * 8 =
// 1.2 s, with x2 at 0.3 s, x7 at 1.05 s and the closing cue at 1.2 s. Four half turns make 720
// degrees, so the gift ends facing front; an odd number would leave it turned away.
Clip Turning(std::string name, float halfTurns, int multiples)
{
    const float duration = kStepTime * static_cast<float>(multiples + 1);
    Clip clip{std::move(name), duration, false,
        {{"Gift", Property::RotationY, {{0, 0}, {duration, 180 * halfTurns}}},
            {"Reward", Property::Scale, {{0, 1}, {duration, 1.4f}}}},
        {}};
    for (int step = 2; step <= multiples; ++step)
        clip.cues.push_back({kStepTime * static_cast<float>(step), kScaleNumber, step});
    clip.cues.push_back({duration, kScaleNumber, kTurnOver});
    return clip;
}

Clip Waiting(std::string name, float tilt)
{
    // The swing dies out by 0.7 s, and the rest of the 1.6 s loop is a pause.
    return {std::move(name), 1.6f, true,
        {{"Gift", Property::Rotation, {{0, 0}, {0.15f, tilt}, {0.35f, -tilt}, {0.55f, tilt / 2}, {0.7f, 0}}}}, {}};
}

} // namespace

View ResultBonusBoxBehaviour::Layout()
{
    // The tracks find their nodes by the names "Gift" and "Reward", so those must match the names
    // given in the layout below.
    const std::vector clips{Appearing(), Turning(kShortTurn, 4, kShortMultiples), Turning(kLongTurn, 6, kLongMultiples),
        Waiting(kShortWait, 5), Waiting(kLongWait, 8)};
    // clang-format off
    return Box(
        Prize(Motif("gift", kBoxSize).Named("Gift"), kBoxSize),
        RewardRow("coin", Strong(std::to_string(kCoinsPerPicture)).Named("TextBaseCount"), IconSize::Small)
            .Padding({Space::Medium, Space::Small}).Backed(Colors::Card, Corner::Round).At(Anchor::Center, {0, -kBoxSize / 2}),
        RewardRow("coin", Display(Gain(kCoinsPerPicture)).Tint(kWhite).As("TextRewardCount", m_textRewardCount))
            .Named("Reward").At(Anchor::Center, {0, kRewardY}))
        .With<Animator>(clips);
    // clang-format on
}

void ResultBonusBoxBehaviour::SetData(int nMultiples, Action onAnimatorOver)
{
    m_nMultiples = nMultiples;
    m_callBackkOnAnimatorOver = std::move(onAnimatorOver);
    auto& animator = GetNode().Get<Animator>();
    animator.cued.Add(this, [this](const std::string& cue, int argument) {
        // The clips send just two kinds of cue, so whatever is not the end of the appearing is a
        // number from a turn.
        if (cue == kAppearOver)
            AppearOverCallBack();
        else
            ScaleNumberCallBack(argument);
    });
    animator.Play(kAppear);
}

void ResultBonusBoxBehaviour::AppearOverCallBack()
{
    // Any multiple other than 7 gets the long turn, which counts up to 10 whatever m_nMultiples
    // says.
    GetNode().Get<Animator>().Play(m_nMultiples == kShortMultiples ? kShortTurn : kLongTurn);
}

void ResultBonusBoxBehaviour::ScaleNumberCallBack(int nScaleTime)
{
    // Until the first cue, for x2, the text keeps the plain gain from the layout.
    if (nScaleTime != kTurnOver) return m_textRewardCount->SetText(Gain(kCoinsPerPicture * nScaleTime));
    GetNode().Get<Animator>().Play(m_nMultiples == kShortMultiples ? kShortWait : kLongWait);
    m_callBackkOnAnimatorOver();
}

} // namespace Palwick
