/*
 * Runs the sign-in dialog. Each refresh draws the signed days as awards and the others as boxes,
 * then either offers the doubling video or starts the routine that signs the day, pays it and
 * opens its box. While an award is being shown, a flag holds back the refresh of a new day; the
 * closing of the reward pop-up clears it and refreshes the dialog. Steps that may cross midnight
 * carry along the date they belong to.
 */
#include "daily/signin/SevenDayCheckInPopup.h"

#include "daily/DailyAward.h"
#include "daily/signin/SevenDayCheckInCell.h"
#include "engine/anim/Tweens.h"
#include "framework/events/EventSystem.h"
#include "platform/ads/ADMgr.h"
#include "platform/ads/RewardedVideo.h"
#include "player/state/SignIn.h"
#include "ui/kit/Kit.h"
#include "ui/popups/UIManager.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

constexpr int kAdId = 47;

/// A video may end after midnight, when the streak's latest day is no longer the one that it was offered for.
void MarkDoubled(const Date& signedOn)
{
    if (SignIn::sevenDayCheckInTime.Get() == signedOn.Text()) SignIn::SevenDayCheckInDouble();
}

} // namespace

// The video and done buttons fill the same place, so whatever shows one must hide the other.
View SevenDayCheckInPopup::Layout()
{
    const auto cell = [this](int day) {
        return Make<SevenDayCheckInCell>(day).As("Day" + std::to_string(day), m_cells).Grow();
    };
    // The boxes are bound as they are built, which is in the order of their days.
    // clang-format off
    return Dialog(Term("DailySignIn"), CloseButton().Named("ButtonClose").OnClick(this, &SevenDayCheckInPopup::OnClickClose),
        Column(Space::Medium,
            Row(Space::Medium, cell(1), cell(2), cell(3)),
            Row(Space::Medium, cell(4), cell(5), cell(6)),
            Row(0, cell(7)),
            Strong("").As("TextNextRefreshTime", m_textNextRefreshTime),
            Box(VideoButton(Term("Rewards") + " x2").As("ButtonWatchVideo", m_btnWatchVideo).Fill().OnClick(this, &SevenDayCheckInPopup::OnWatchVideo),
                PrimaryButton(Term("Done")).As("ButtonDone", m_btnDone).Fill().OnClick(this, &SevenDayCheckInPopup::OnClickClose)).Height(kTouchSize + Space::Small)),
        "gift");
    // clang-format on
}

void SevenDayCheckInPopup::Initialize()
{
    Popup::Initialize();
    EventSystem::S().Register(eGameMessage::NewDayRefresh, this, &SevenDayCheckInPopup::OnNewDayRefresh);
}

void SevenDayCheckInPopup::OnShowing(const Args&)
{
    RefreshUI();
}

void SevenDayCheckInPopup::OnHiding(bool cancelled)
{
    Popup::OnHiding(cancelled);
    CancelTimer();
    // Stopped during the first wait, the day stays unsigned; stopped later, it is already signed
    // and paid, and only the animation is lost.
    m_opening.Stop();
    EventSystem::S().Send(eGameMessage::RefreshMainUIDailySign);
    // Closed while a box opens, it has paid coins that no reward pop-up will announce.
    if (m_isShowingAward) EventSystem::S().Send(ePropertyMessage::ChangeCoin);
}

void SevenDayCheckInPopup::OnNewDayRefresh()
{
    // A refresh now would stop the box that is opening. OnAwardClosed makes up for it.
    if (IsOpen() && !m_isShowingAward) RefreshUI();
}

void SevenDayCheckInPopup::RefreshUI()
{
    // The old timer is ended before its handle is overwritten, as this runs again after awards and
    // at midnight.
    CancelTimer();
    m_timer = Tweens::Repeat(*this, 1, 1, [this] { RefreshDailyCountDown(); });
    RefreshDailyCountDown();
    m_btnWatchVideo->SetActive(false);
    m_btnDone->SetActive(false);

    // With three days signed, cells 0 to 2 show awards and cells 3 to 6 show boxes.
    const int days = SignIn::GetSevenDayCheckInDays();
    for (int i = 0; i < SignIn::kStreakDays; ++i) {
        if (i < days)
            m_cells[i]->ShowAward();
        else
            m_cells[i]->ShowBox();
    }
    m_opening.Stop();
    if (SignIn::IsSevenDayTodayCheckIn())
        TryCheckInTodayDouble();
    else
        m_opening = StartRoutine(OpenNextBox());
}

void SevenDayCheckInPopup::RefreshDailyCountDown()
{
    // At 22:58:30 there are 86400 - 82710 = 3690 seconds left, shown as 01:01:30.
    const int left = 24 * 3600 - Calendar::Now().SecondOfDay();
    m_textNextRefreshTime->SetText(fmt::format("{}<color=#ff6666ff> {:02}:{:02}:{:02}</color>",
        Term("NextRefreshDailyTime"), left / 3600, left / 60 % 60, left % 60));
}

Routine SevenDayCheckInPopup::OpenNextBox()
{
    const InputBlock block;
    co_await Seconds(0.8f);
    // Midnight may have come during the wait, so the box is picked only now.
    if (SignIn::IsSevenDayTodayCheckIn()) co_return;
    // Taken together with the sign-in, so that a later doubling is tied to this day even if the
    // animation crosses midnight.
    const Date today = Calendar::Today();
    SignIn::SevenDayCheckInToday();
    // Counted after signing in, so it is the number of the day just signed; day 3 is cell 2.
    const int day = SignIn::GetSevenDayCheckInDays();
    m_isShowingAward = true;

    // The cells were drawn before the wait, so this one and those after it are closed again to
    // match the streak as it is now.
    for (int i = day - 1; i < SignIn::kStreakDays; ++i)
        m_cells[i]->ShowBox();
    SevenDayCheckInCell& cell = *m_cells[day - 1];
    // Paid before the animation is awaited, so closing the dialog while the box opens cannot leave
    // a signed day unpaid.
    cell.GetAward();
    co_await cell.OpenBox();
    EventSystem::S().Send(eUICommonMessage::RefreshCheckInData);
    co_await cell.ShowAwardItem();

    const auto onDoubled = [today] { MarkDoubled(today); };
    PresentAward(SignInAward(day).PopupInputs(cell.GetNode().WorldPosition(), kAdId, onDoubled), today);
}

void SevenDayCheckInPopup::PresentAward(const Args& inputs, const Date& signedOn)
{
    m_isShowingAward = true;
    const auto closed = [this, signedOn](bool, const Args&) { OnAwardClosed(signedOn); };
    // A pop-up that did not open will not report its closing either. Without this call the flag
    // would stay set and hold back the next new day.
    if (!UIManager::S().ShowPopup(eUIPopupClassName::CommonReward, inputs, {this, closed})) OnAwardClosed(signedOn);
}

void SevenDayCheckInPopup::OnAwardClosed(const Date& signedOn)
{
    m_isShowingAward = false;
    // The reward pop-up may close after this dialog has; the flag is cleared all the same, but
    // nothing is redrawn.
    if (!IsOpen()) return;
    RefreshUI();
    // Done appears only when the refresh has offered no video. If the award was for an earlier
    // day, the refresh has turned to the new day, whose box comes first.
    if (signedOn == Calendar::Today() && !m_btnWatchVideo->IsActive()) ShowDoneButton();
}

void SevenDayCheckInPopup::ShowDoneButton()
{
    m_btnWatchVideo->SetActive(false);
    m_btnDone->SetActive(true);
}

void SevenDayCheckInPopup::TryCheckInTodayDouble()
{
    // Returning here leaves both buttons hidden, as RefreshUI set them.
    if (SignIn::SevenDayCheckIsDouble(SignIn::GetSevenDayCheckInDays()) || !ADMgr::S().AskForAVideo(kAdId)) return;
    m_btnWatchVideo->SetActive(true);
    m_btnDone->SetActive(false);
}

void SevenDayCheckInPopup::OnWatchVideo()
{
    const int day = SignIn::GetSevenDayCheckInDays();
    // Asked again at the click, since the day may have changed after the button appeared.
    if (!SignIn::IsSevenDayTodayCheckIn() || SignIn::SevenDayCheckIsDouble(day)) return;
    const Date today = Calendar::Today();
    // Pays the same award a second time, which makes the double. It holds the day and date by
    // value and not the dialog, so it does not depend on the dialog being open.
    const auto pay = [day, today] {
        // The streak may have ended while the video played.
        if (SignIn::GetSevenDayCheckInDays() == 0) return;
        SignInAward(day).Pay(false);
        MarkDoubled(today);
        EventSystem::S().Send(eGameMessage::RefreshMainUIDailyTask);
    };
    // Relies on the mark that pay sets: the second award is presented only when the day counts as
    // doubled.
    const auto ended = [this, day, today](bool isWatched) {
        if (isWatched && SignIn::SevenDayCheckIsDouble(day)) ShowDoubled(day, today);
    };
    RewardedVideo{.adId = kAdId, .pay = pay, .ended = {this, ended}}.Show();
}

void SevenDayCheckInPopup::ShowDoubled(int day, const Date& signedOn)
{
    // After a midnight during the video, the next box waits its turn.
    m_opening.Stop();
    ShowDoneButton();
    // Neither the ad id nor a doubling callback is passed, since this award is already the second
    // half.
    PresentAward(SignInAward(day).PopupInputs(m_cells[day - 1]->GetNode().WorldPosition()), signedOn);
}

} // namespace Palwick
