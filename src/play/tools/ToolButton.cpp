/*
 * Shows how many of one tool the player holds and plays the flight of newly gained ones into the
 * button. A ChangeHint message either rewrites the number at once or starts AddToolAnimation, in
 * which case the number waits until the icon has landed and the bounce is over. The count kept by
 * DataManager decides number and add badge; the message's change only picks the path and labels
 * the flying icon.
 */
#include "play/tools/ToolButton.h"

#include "content/art/ResMgr.h"
#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "player/DataManager.h"
#include "ui/guide/GuideMgr.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr int kGuideMaskAlpha = 100;
constexpr float kGuideDelay = 0.5f;
constexpr float kButtonSize = 80;
constexpr float kAddBadgeSize = 36;

constexpr float kSmallScale = 0.2f;
constexpr float kRiseTo = 100;
constexpr float kRiseTime = 0.8f;
constexpr float kAppearTime = 0.4f;
constexpr float kHoverTime = 0.2f;
constexpr float kFlyTime = 0.3f;
constexpr float kBounce = 0.1f;
constexpr float kBounceTime = 0.6f;

View GainedTool(ConstData::eCurrencyId tool, int count)
{
    View icon = Picture(ResMgr::S().GetToolSprite(tool)).Set<Image>([](Image& image) { image.SetNativeSize(); });
    if (count > 1) icon = icon.Holding(Badge(Gain(count)).Scaled(2).At(Anchor::BottomRight));
    // Starts at a fifth of its size and fully transparent; AddToolAnimation grows it and fades it
    // in.
    return icon.Named("GainedTool").At(Anchor::Center).Scaled(kSmallScale).Alpha(0);
}

} // namespace

View ToolButton::Layout()
{
    // clang-format off
    return RoundButton(m_face, kButtonSize).Holding(
        CountBadge().As("TextToolCount", m_textToolCount),
        IconBadge("add", Colors::Green, kAddBadgeSize).As("ImageAddTool", m_imageAddTool)
            .At(Anchor::TopRight, {-Space::Small, -Space::Small}).Hidden());
    // clang-format on
}

void ToolButton::OnAttach()
{
    Widget::OnAttach();
    EventSystem::S().Register(ePropertyMessage::ChangeHint, this, &ToolButton::recvChangeHint);
}

void ToolButton::ShowCount()
{
    m_textToolCount->SetNumber(DataManager::S().GetCurrencyCount(m_tool));
}

void ToolButton::Settle()
{
    // Running tweens are completed before the scale is set, so none of them can move it away from
    // 1 afterwards.
    Tweens::Complete(GetNode());
    GetNode().SetScale(1);
}

void ToolButton::recvChangeHint(const Args& message)
{
    if (message.GetOr<ConstData::eCurrencyId>(0) != m_tool) return;
    const int change = message.GetOr<int>(1);
    // {Brush} or {Brush, -1, true} shows the stored count at once, {Brush, 3, true} sends three
    // flying, and {Brush, 3, false} leaves the number as it is.
    if (message.Size() < 3 || change < 1)
        ShowCount();
    else if (message.GetOr<bool>(2))
        AddToolAnimation(change);

    // Runs on each path above, so the add badge can vanish while the gain is still in the air.
    const bool isHeld = DataManager::S().GetCurrencyCount(m_tool) > 0;
    m_imageAddTool->SetActive(!isHeld);
    if (isHeld && m_tool == ConstData::eCurrencyId::Brush)
        GuideMgr::S().ProcessForceGuides(
            ConstData::eForceGuides::GameUseBrush, GetNode(), true, kGuideMaskAlpha, kGuideDelay);
}

void ToolButton::AddToolAnimation(int count, Action callBack)
{
    // The icon is built beside the button, in its parent, so the button's own bounce does not
    // scale it. It lands after 1.3: a rise of 0.8, a hover of 0.2 and a flight of 0.3.
    Node& icon = GainedTool(m_tool, count).BuildIn(*GetNode().Parent());
    Sequence(icon)
        .Append(Tweens::MoveLocalY(icon, kRiseTo, kRiseTime).With(Ease::OutBack))
        .Join(Tweens::ScaleX(icon, 1, kAppearTime))
        .Join(Tweens::ScaleY(icon, 1, kRiseTime).With(Ease::OutBack))
        .Join(Tweens::Fade(icon.Get<Group>(), 1, kAppearTime))
        .Call(std::move(callBack))
        .Wait(kHoverTime)
        .Append(Tweens::Move(icon, GetNode().ToWorld(GetNode().LocalRect().Center()), kFlyTime))
        .Join(Tweens::Scale(icon, kSmallScale, kFlyTime))
        .Then(this, [this, &icon] {
            icon.Destroy();
            OnGainLanded();
        });
}

void ToolButton::OnGainLanded()
{
    gained();
    // Ends the bounce of an earlier gain, so that the new punch starts from scale 1.
    Settle();
    Tweens::PunchScale(*this, kBounce, kBounceTime, 1, 0).Then(this, &ToolButton::ShowCount);
}

} // namespace Palwick
