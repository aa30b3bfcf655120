#include "ui/popups/UIManager.h"

#include "engine/core/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Views.h"
#include "framework/events/EventSystem.h"
#include "ui/popups/BlockPanel.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {

namespace {

/// The first pop-up is drawn just above this.
constexpr int kBaseOrder = 2;

Sorting* StackedSorting(const Popup& popup)
{
    Sorting* sorting = popup.GetNode().Find<Sorting>();
    return sorting && sorting->IsEnabled() && sorting->GetLayer() == Layer::PopupLayer ? sorting : nullptr;
}

bool LiesUnderDialogs(const Ref<Popup>& popup)
{
    return popup->GetNode().Get<Sorting>().GetLayer() < Layer::PopupLayer;
}

} // namespace

void UIManager::OnAttach()
{
    m_popContainer = Box().Named("Popups").Fill().BuildIn(*this);
    Make<BlockPanel>().Bind(m_goBlockPanel).BuildIn(*this);
}

Ref<Popup> UIManager::ShowPopup(
    eUIPopupClassName number, const Args& inData, Popup::PopupClosed closed, std::optional<InputBlock> block)
{
    Ref<Popup> popup = GetPopup(number);
    if (!popup) m_dicOpenedPopups[number] = popup = Create(number);
    if (!popup || popup->GetState() != Popup::State::Hidden) return {};
    popup->m_openersBlock = std::move(block);
    return ShowingPopup(*popup, inData, std::move(closed), false);
}

void UIManager::ShowUnaskedPopup(eUIPopupClassName number, const Args& inData, Popup::PopupClosed closed, Action opened)
{
    WithdrawUnaskedPopup(number);
    // The player sees already what it would show.
    if (IsShowing(number)) return closed(true, {});
    Unasked unasked{number, inData, std::move(closed), std::move(opened), ShownScreen()};
    if (MayOpenUnasked(unasked))
        OpenUnasked(std::move(unasked));
    else
        m_waitingUnasked.push_back(std::move(unasked));
}

void UIManager::WithdrawUnaskedPopup(eUIPopupClassName number)
{
    const auto waiting = std::ranges::find(m_waitingUnasked, number, &Unasked::number);
    if (waiting == m_waitingUnasked.end()) return;
    const Popup::PopupClosed closed = std::move(waiting->closed);
    m_waitingUnasked.erase(waiting);
    closed(true, {});
}

bool UIManager::IsUnaskedPopupWaiting(eUIPopupClassName number) const
{
    return std::ranges::find(m_waitingUnasked, number, &Unasked::number) != m_waitingUnasked.end();
}

Ref<Popup> UIManager::ShowAutoClosePop(eUIPopupClassName number, const Args& inData, Popup::PopupClosed closed)
{
    const Ref<Popup> popup = Create(number);
    return popup ? ShowingPopup(*popup, inData, std::move(closed), true) : nullptr;
}

void UIManager::ShowMessage(const std::string& title, const std::string& text, Popup::PopupClosed closed)
{
    ShowPopup(eUIPopupClassName::Common, {title, text, 0}, std::move(closed));
}

void UIManager::HidePopup(eUIPopupClassName number, bool cancelled)
{
    if (const Ref<Popup> popup = GetPopup(number)) popup->Hide(cancelled);
}

void UIManager::ClosePopup(eUIPopupClassName number, bool cancelled)
{
    if (const Ref<Popup> popup = GetPopup(number)) popup->Close(cancelled);
}

bool UIManager::CloseLastActivePopup()
{
    if (m_listActivePopups.empty()) return false;
    const Ref<Popup> top = m_listActivePopups.back();
    if (!top->CanAndroidBackClosePopup()) return false;
    if (top != GetPopup(eUIPopupClassName::SelectLevel)) top->Close(true);
    return true;
}

void UIManager::OnUpdate()
{
    // Each opens over nothing, so one a tick is enough. One of a number that the player opened meanwhile has been seen.
    const auto isSettled = [this](
                               const Unasked& unasked) { return IsShowing(unasked.number) || MayOpenUnasked(unasked); };
    const auto next = std::ranges::find_if(m_waitingUnasked, isSettled);
    if (next == m_waitingUnasked.end()) return;
    Unasked unasked = std::move(*next);
    m_waitingUnasked.erase(next);
    if (IsShowing(unasked.number))
        unasked.closed(true, {});
    else
        OpenUnasked(std::move(unasked));
}

Ref<Popup> UIManager::GetPopup(eUIPopupClassName number) const
{
    const auto entry = m_dicOpenedPopups.find(number);
    return entry == m_dicOpenedPopups.end() ? nullptr : entry->second;
}

void UIManager::OnPopupHiding(const Popup& popup)
{
    const auto isIt = [&](const Ref<Popup>& open) { return open == &popup; };
    if (std::ranges::none_of(m_listActivePopups, isIt)) return;
    EventSystem::S().Send(eUICommonMessage::ClosePopup, {popup.ShowWithTopBar()});
    std::erase_if(m_listActivePopups, isIt);
}

void UIManager::ClosePopup(Popup& popup)
{
    std::erase_if(m_dicOpenedPopups, [&](const auto& entry) { return entry.second == &popup; });
    popup.GetNode().Destroy();
}

void UIManager::TriggerBlockPanel(bool open, Action callback)
{
    if (!m_goBlockPanel) return;
    m_nBlockTime = std::max(m_nBlockTime + (open ? 1 : -1), 0);
    if (!open && IsInputBlocked()) return;
    m_goBlockPanel->SetActive(open);
    m_goBlockPanel->SetClickCallback(open ? std::move(callback) : nullptr);
}

Canvas& UIManager::GetCanvas() const
{
    return GetNode().Get<Canvas>();
}

float UIManager::GetWidthScale() const
{
    return GetCanvasWidth() / kReferenceSize.x;
}

float UIManager::GetRatioScale() const
{
    const Vec2 screen = Device::S().ScreenSize().AsVec2();
    return std::min((screen.y / screen.x) / (kReferenceSize.y / kReferenceSize.x), 1.0f);
}

Ref<Popup> UIManager::Create(eUIPopupClassName number)
{
    const auto info = std::ranges::find(m_listPopups, number, &PopupInfo::enumName);
    if (info == m_listPopups.end()) return {};
    Popup& popup = info->prefab.BuildIn(m_popContainer).Get<Popup>();
    popup.Initialize();
    return popup;
}

Ref<Popup> UIManager::ShowingPopup(Popup& popup, const Args& inData, Popup::PopupClosed closed, bool overAll)
{
    // One that closed itself as it was shown has nothing left to announce.
    if (!popup.Show(inData, std::move(closed)) || !popup.IsOpen()) return {};
    if (Sorting* sorting = StackedSorting(popup)) sorting->SetOrder(TopOrder(overAll) + 1);
    // The home screen's bars may open later than a dialog, which still lies over them and must get the back key.
    const auto place = LiesUnderDialogs(popup) ? std::ranges::find_if_not(m_listActivePopups, LiesUnderDialogs)
                                               : m_listActivePopups.end();
    m_listActivePopups.emplace(place, popup);
    EventSystem::S().Send(eUICommonMessage::OpenPopup, {popup.ShowWithTopBar()});
    return popup;
}

bool UIManager::IsShowing(eUIPopupClassName number) const
{
    const Ref<Popup> popup = GetPopup(number);
    return popup && popup->IsOpen();
}

// One that is fading out has answered already: the next of a chain opens as it goes.
bool UIManager::MayOpenUnasked(const Unasked& unasked) const
{
    const auto isDialog = [](const Ref<Popup>& open) { return open->IsOpen() && !LiesUnderDialogs(open); };
    if (std::ranges::any_of(m_listActivePopups, isDialog) || unasked.screen != ShownScreen()) return false;
    const Ref<Popup> same = GetPopup(unasked.number);
    return !same || same->GetState() == Popup::State::Hidden;
}

void UIManager::OpenUnasked(Unasked unasked)
{
    // One that closes as it shows has called back by the time that it turns out not to be open.
    const auto pending = std::make_shared<Popup::PopupClosed>(std::move(unasked.closed));
    const auto once = [pending](bool cancelled, const Args& outData) {
        std::exchange(*pending, nullptr)(cancelled, outData);
    };
    if (ShowPopup(unasked.number, unasked.inData, {this, once}))
        unasked.opened();
    else
        once(true, {});
}

std::string UIManager::ShownScreen()
{
    const ScreenManager* screens = ScreenManager::Find();
    return screens ? screens->CurrentScreenId() : "";
}

int UIManager::TopOrder(bool overAll) const
{
    int order = kBaseOrder;
    for (const Ref<Popup>& open : m_listActivePopups) {
        const Sorting* sorting = StackedSorting(*open);
        if (sorting && (overAll || open->CountsForDrawingOrder())) order = std::max(order, sorting->Order());
    }
    return order;
}

} // namespace Palwick
