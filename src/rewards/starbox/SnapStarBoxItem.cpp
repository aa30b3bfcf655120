/*
 * Shows the small chest with its progress and runs the opening from the home screen. A tap first
 * goes through TryOpenStarBox; if that pays a box, a routine rattles a full chest in place of the
 * small one and then hands it to the reward popup as the starting point.
 */
#include "rewards/starbox/SnapStarBoxItem.h"

#include "engine/ui/Sorting.h"
#include "framework/events/EventSystem.h"
#include "rewards/starbox/BonusChestBehaviour.h"
#include "rewards/starbox/StarBoxDisplayPopup.h"
#include "rewards/starbox/StarBoxOpening.h"
#include "ui/kit/Kit.h"
#include "ui/popups/InputBlock.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {

namespace {

constexpr float kShakeTime = 0.5f;
constexpr int kShakeOrder = 2;

} // namespace

View SnapStarBoxItem::Layout()
{
    // clang-format off
    return Tappable(
        Column(Space::Tight,
            Box(BonusChestBehaviour::Closed(kTouchSize).Bind(m_goBox),
                Box().Bind(m_tranBoxContainer).Scaled(BonusChestBehaviour::kIconScale))
                .Size(kTouchSize),
            ProgressBar(BarFill(Colors::Gold)).Bind(m_slider),
            Caption("").As("Text", m_text)))
        .OnClick(this, &SnapStarBoxItem::OpenStarBox);
    // clang-format on
}

void SnapStarBoxItem::OnStart()
{
    EventSystem::S().Register(eGameMessage::RefreshMainUIStarBox, this, &SnapStarBoxItem::OnRefreshStar);
    RefreshStarBox();
}

void SnapStarBoxItem::RefreshStarBox()
{
    ShowStarProgress(*m_slider, *m_text);
}

void SnapStarBoxItem::OpenStarBox()
{
    // The screen is checked first, because TryOpenStarBox already pays or shows a popup.
    if (ScreenManager::S().IsInMainScreen() && TryOpenStarBox()) StartRoutine(ShakeAndPresent());
}

Routine SnapStarBoxItem::ShakeAndPresent()
{
    // Lives until the routine ends, by which time PresentStarBox has created a block of its own,
    // so input stays blocked across the handover.
    const InputBlock block;
    Node& copy = Make<BonusChestBehaviour>()
                     .Named("CloneBox")
                     .At(Anchor::Center, BonusChestBehaviour::RestingPlace())
                     .Sorted(Layer::UILayer, kShakeOrder)
                     .BuildIn(m_tranBoxContainer);
    copy.Get<BonusChestBehaviour>().Open();
    m_goBox->SetActive(false);
    // At 0.5 s the clip has only rattled; its lid opens at 1.3 s, so the copy is gone before
    // either cue.
    co_await Seconds(kShakeTime);

    // The copy must still exist here, since the popup starts its own chest from that node's
    // position.
    PresentStarBox(copy);
    copy.Destroy();
    m_goBox->SetActive(true);
}

} // namespace Palwick
