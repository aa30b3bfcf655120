/*
 * Flies a heap of tokens from a start point to a target. OnShowing fills in whatever the flight
 * leaves out and trims the heap, ShowTokensAnimated fades the tokens in, and FlyTokensAnimated
 * sends them off one by one. The first landing runs the flight's arrived callback with the time
 * until the last one; the last landing goes to Finish, which runs the finished callback and
 * closes.
 */
#include "rewards/tokens/FlyPopup.h"

#include "engine/anim/Tweens.h"
#include "ui/kit/Kit.h"

#include <cmath>

namespace Palwick {

namespace {

constexpr Vec2 kDefaultStart{0, 0.6f};
constexpr float kFadeTime = 0.3f;
constexpr float kFadeInterval = 0.02f;
constexpr float kPauseBeforeFlight = 0.01f;
constexpr float kFlyTime = 0.4f;
constexpr float kFlyInterval = 0.035f;
constexpr float kNumberTime = 0.3f;
constexpr float kNumberInDelay = 0.05f;
constexpr float kNumberOutDelay = 0.1f;
constexpr Vec2 kNumberOffset{0, 132};

/// Like the seeds of a sunflower, with the pool's last token in the middle, so that any number make a neat heap.
Vec2 PlaceInHeap(int index)
{
    constexpr float kGoldenAngle = 2.4f;
    constexpr float kSpread = 26;
    // The last index gives 0 and so the centre; the ones before it lie at radii of 26, about 37,
    // and so on outwards.
    const auto turn = static_cast<float>(FlyPopup::kPoolSize - 1 - index);
    return Vec2{std::cos(turn * kGoldenAngle), std::sin(turn * kGoldenAngle)} * (kSpread * std::sqrt(turn));
}

} // namespace

FlyPopup::FlyPopup(Kind kind) : Popup({.canAndroidBackClosePopup = false, .animType = AnimType::Fade}), m_kind(kind) {}

View FlyPopup::Layout()
{
    const auto token = [this](int index) {
        return CurrencyIcon(m_kind.currency).As("Token", m_tokenObjs).At(Anchor::Center, PlaceInHeap(index)).Hidden();
    };
    // clang-format off
    return Box(
        Box().As("DefaultTarget", m_defaultTarget).At(Anchor::TopRight, m_kind.defaultTarget),
        Box(Times(kPoolSize, token),
            Display("").Tint(Colors::Gold).As("TokensNumText", m_tokensNumText).At(Anchor::Center, kNumberOffset)
                .Hidden())
            .As("Content", m_contentObj).At(Anchor::Center));
    // clang-format on
}

void FlyPopup::OnShowing(const Args& inData)
{
    m_flight = TokenFlight::FromArgs(inData);
    // Nothing flies for such an amount, so finished runs but arrived does not.
    if (m_flight.amount <= 0) return Finish();

    // The layout must be resolved before the default target's world position is read.
    ResolveLayout(GetNode());
    // A zero vector counts as not given, for the target here as for the start and the end size.
    if (m_flight.target == Vec2()) m_flight.target = m_defaultTarget->WorldPosition();
    m_contentObj->SetWorldPosition(m_flight.start == Vec2() ? kDefaultStart : m_flight.start);
    // Drops tokens from the front, which are the outer ones: an amount of 3 keeps the three
    // nearest the middle. Those dropped were never shown.
    if (m_kind.isCounted && m_flight.amount < kPoolSize)
        m_tokenObjs.erase(m_tokenObjs.begin(), m_tokenObjs.end() - m_flight.amount);
    ShowTokensAnimated();
}

void FlyPopup::ShowTokensAnimated()
{
    const Sequence fades(*this);
    float delay = 0;
    for (const Ref<Image>& token : m_tokenObjs) {
        if (m_flight.sprite) token->SetTexture(m_flight.sprite);
        token->SetAlpha(0);
        token->SetActive(true);
        // Fades overlap, as each starts 0.02 s after the one before and lasts 0.3 s.
        fades.Insert(delay, Tweens::Fade(*token, 1, kFadeTime));
        delay += kFadeInterval;
    }
    fades.Wait(kPauseBeforeFlight).Then(this, &FlyPopup::FlyTokensAnimated);

    m_tokensNumText->SetText(Gain(m_flight.amount));
    // A single counted token speaks for itself, so it gets no number.
    if (!m_kind.isCounted || m_flight.amount > 1) PopIn(m_tokensNumText, kNumberTime, kNumberInDelay);
}

void FlyPopup::FlyTokensAnimated()
{
    const int last = static_cast<int>(m_tokenObjs.size()) - 1;
    for (int turn = 0; turn <= last; ++turn) {
        // Goes from the back of the list, so the middle token leaves first and the outer ones
        // follow.
        Node& token = m_tokenObjs[last - turn]->GetNode();
        Fly(token).After(kFlyInterval * turn).Then(this, [this, &token, turn, last] {
            token.SetActive(false);
            // Tokens land 0.035 s apart, so ten of them give 0.035 * 9 = 0.315 s. A lone token is
            // both first and last, and arrived still runs before Finish.
            if (turn == 0) m_flight.arrived(kFlyInterval * last);
            if (turn == last) Finish();
        });
    }
    Tweens::Scale(m_tokensNumText, 0, kNumberTime).With(Ease::InBack).After(kNumberOutDelay);
}

Tween FlyPopup::Fly(Node& token)
{
    const Vec2 from = token.WorldPosition();
    const Vec2 way = m_flight.target - from;
    const Vec2 size = token.Size();
    const Vec2 growth = m_flight.endSize == Vec2() ? Vec2() : m_flight.endSize - size;
    const auto pose = [&token, from, way, size, growth](float share) {
        // InBack takes the share below zero at first, so a token draws back before it darts off.
        token.SetWorldPosition(from + way * share);
        // Growing from 40 to 60 wide gives a scale of 1.25 halfway and 1.5 at the end; without an
        // end size the scale stays 1.
        token.SetScale({1 + growth.x * share / size.x, 1 + growth.y * share / size.y});
    };
    return Tweens::Value(token, 0, 1, kFlyTime, pose).With(Ease::InBack);
}

void FlyPopup::Finish()
{
    // The callback is taken out of the flight before it runs, and it runs before the popup closes.
    std::exchange(m_flight.finished, {})();
    Close(false);
}

} // namespace Palwick
