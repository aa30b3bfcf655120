/*
 * Shows the wait for a picture as a bar that is part timer and part real progress. Loader messages
 * enter through OnDownloadMessage and fan out to the handlers for progress, end, error and fake
 * load, while two routines started in OnShowing watch for a stall. The two sides meet in
 * m_percent, which the handlers write and WatchProgress compares. The popup goes away by the back
 * button or an error, which also leave the screen behind it, or by a fake load, which closes the
 * popup alone.
 */
#include "content/popups/LevelResDownload.h"

#include "content/level/LevelInfo.h"
#include "content/loading/LevelResDownloadState.h"
#include "content/updates/UpdateMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/config/RynGameConfig.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "platform/ads/ADMgr.h"
#include "platform/records/RynStaRecord.h"
#include "play/controller/GameManager.h"
#include "player/analytics/Player.h"
#include "player/experiments/ABTestManager.h"
#include "ui/kit/Kit.h"
#include "ui/screens/ScreenManager.h"

namespace Palwick {

namespace {

constexpr int kEnteringPlacement = 4;
/// Up to here the bar climbs steadily, whatever the download does; above, it shows the truth.
constexpr float kClimbTarget = 0.8f;
// Eight seconds for the first 0.8 of the bar, about a tenth of it per second.
constexpr float kClimbSeconds = 8;
constexpr float kFinishSeconds = 0.5f;
constexpr float kFakeLoadSeconds = 0.8f;
constexpr float kFakeLoadLinger = 0.5f;
// How long the error text stays readable before the popup leaves by itself.
constexpr float kErrorSeconds = 2;
constexpr int kProgressCheckSeconds = 5;
constexpr int kTimeCheckSeconds = 15;

constexpr int kErrorRecord = 2001;
constexpr int kSlowRecord = 2002;
constexpr const char* kRecordKey = "LevelMessage";
constexpr int kDrawingOrder = 10;

int Percent(float progress)
{
    // Cuts the fraction off, so 0.456 gives 45; progress of less than a whole percent between two
    // checks can count as none.
    return TruncateToInt(progress * 100);
}

std::string RandomTip()
{
    std::vector<std::string> tips = {"tips1", "tips3"};
    // This tip joins the draw only for players who have the brush.
    if (ABTestManager::HasBrush()) tips.emplace_back("tips5");
    return Term("Tips") + Term(tips[Random::S().Range(0, static_cast<int>(tips.size()))]);
}

} // namespace

// The Android back key must not close the popup, since that would bypass the cancelling and
// reporting in OnClickBack.
LevelResDownload::LevelResDownload() : Popup({.canAndroidBackClosePopup = false}) {}

View LevelResDownload::Layout()
{
    // clang-format off
    return Dialog(Term("GettingPictureReady"),
        Column(Space::Large,
            ProgressBar().As("Slider", m_slider),
            Body("").As("TextInfo", m_textInfo),
            SecondaryButton(Term("GoBack")).As("ButtonBack", m_buttonBack)
                .OnClick({this, &LevelResDownload::OnClickBack}).Hidden()),
        "palette");
    // clang-format on
}

void LevelResDownload::Initialize()
{
    Popup::Initialize();
    EventSystem::S().Register(eGameMessage::LevelDownloadingEvent, this, &LevelResDownload::OnDownloadMessage);
    EventSystem::S().Register(eUICommonMessage::OpenPopup, this, &LevelResDownload::KeepDrawingOrder);
}

void LevelResDownload::OnShowing(const Args& inData)
{
    // Without exactly one argument there is no picture, and End and Error messages are then
    // ignored.
    m_level = inData.Size() == 1 ? inData.GetOr<LevelInfoPtr>(0) : nullptr;
    m_hasReportedError = false;
    m_hasReportedSlow = false;
    m_textInfo->SetText(RandomTip());
    StartRoutine(WatchProgress());
    StartRoutine(WatchTime());
}

std::string LevelResDownload::DownloadLevelUniqueName() const
{
    return m_level ? m_level->UniqueName() : "";
}

void LevelResDownload::KeepDrawingOrder()
{
    // Runs at each OpenPopup event, so that the order is set again whenever a popup opens.
    GetNode().Get<Sorting>().SetOrder(kDrawingOrder);
}

void LevelResDownload::OnClickBack()
{
    if (!IsOpen()) return;
    // Both bundles of the picture are cancelled here, the game bundle and the finished thumbnail.
    if (m_level && RynGameConfig::Current().IsUnloadAllBundleUpdate()) {
        UpdateMgr::S().CancelBundleUpdate(m_level->configData.AssetGameBundleName());
        UpdateMgr::S().CancelBundleUpdate(m_level->configData.AssetFinishIconName());
    }
    ReportStartFailed(StartFailure::GaveUp);
    Leave();
    // Also ends a pending CloseAfterError, which would otherwise go back a second screen.
    StopRoutines();
}

void LevelResDownload::Leave()
{
    ScreenManager::S().Back();
    Close(false);
}

void LevelResDownload::OnDownloadMessage(const Args& message)
{
    // The download that the back button cancels ends in an error, which is no news to a player who has left.
    if (!IsOpen()) return;

    // A message without a state counts as Start and does nothing. Process carries its progress at
    // index 1, where End and Error carry the picture's name, so only those two can be matched to
    // our picture.
    switch (message.GetOr(0, LevelResDownloadState::Start)) {
    case LevelResDownloadState::Start: break;
    case LevelResDownloadState::Process: OnProgress(message.Get<float>(1)); break;
    case LevelResDownloadState::FakeLoad: OnFakeLoad(); break;
    case LevelResDownloadState::End:
        if (IsAboutOurPicture(message)) OnEnd();
        break;
    case LevelResDownloadState::Error:
        if (IsAboutOurPicture(message)) OnError(message.GetOr<std::string>(2));
        break;
    }
}

bool LevelResDownload::IsAboutOurPicture(const Args& message) const
{
    return m_level && message.GetOr<std::string>(1) == m_level->UniqueName();
}

void LevelResDownload::OnProgress(float progress)
{
    // The first low report only starts the timed climb. Later ones update m_percent but not the
    // bar: at 0.3 the bar climbs on while m_percent becomes 30.
    if (progress <= kClimbTarget && !m_hasStartedClimb) {
        m_hasStartedClimb = true;
        SlideBar(kClimbTarget, kClimbSeconds).Then(this, [this] { m_percent = Percent(kClimbTarget); });
        return;
    }
    // Moves the bar only forward, and only past the climb's range. With the bar at 0.5, a report
    // of 0.9 ends the climb and jumps to 0.9; a report of 0.7 leaves the bar alone.
    if (progress > std::max(kClimbTarget, m_slider->Value())) {
        m_barTween.Kill();
        m_slider->SetValue(progress);
    }
    m_percent = Percent(progress);
}

void LevelResDownload::OnEnd()
{
    SlideBar(1, kFinishSeconds).Then(this, [this] {
        m_percent = Percent(1);
        // Without this WatchProgress would find 100 at two checks in a row and call a finished
        // download slow.
        StopRoutines();
    });
}

void LevelResDownload::OnError(const std::string& error)
{
    const bool isOnline = Device::S().NetworkReachability() != Reachability::NotReachable;
    m_textInfo->SetText(Term(isOnline ? "FileError" : "NoNetwork"));
    m_buttonBack->SetActive(true);
    // An error overrides a fake load that is about to close the popup.
    m_fakeLoadClose.Stop();
    // A repeated error keeps the first countdown. StopRoutines has to come before the new routine
    // starts, or it would stop that one too; it also ends the watchers, whose slow notice would
    // replace the error text.
    if (!m_errorClose.IsRunning()) {
        StopRoutines();
        m_errorClose = StartRoutine(CloseAfterError());
    }

    // Later errors still refresh the text above, but only the first of a showing is recorded.
    // m_level is not null below, because OnDownloadMessage lets an error through only when it
    // matches our picture.
    if (std::exchange(m_hasReportedError, true)) return;
    RynStaRecord::ReportEvent(kErrorRecord, kRecordKey, m_level->UniqueName() + ":" + error);
    Log::e("{} LevelDownloadError {}", m_level->UniqueName(), error);
}

void LevelResDownload::OnFakeLoad()
{
    // Starts the bar again from zero, whatever the real download had reached.
    m_percent = 0;
    m_slider->SetValue(0);
    m_textInfo->SetText(RandomTip());
    SlideBar(1, kFakeLoadSeconds);
    // A second fake load restarts the countdown, so that only one close is pending.
    m_fakeLoadClose.Stop();
    m_fakeLoadClose = StartRoutine(CloseAfterFakeLoad());
}

Tween LevelResDownload::SlideBar(float to, float seconds)
{
    // Two slides at once would both write the slider, so the earlier one goes first. The returned
    // tween lets callers chain what follows.
    m_barTween.Kill();
    m_barTween = Tweens::Slide(*m_slider, to, seconds);
    return m_barTween;
}

Routine LevelResDownload::WatchProgress()
{
    // Equals the initial m_percent, so a download that has reported nothing by the first check is
    // already slow.
    int lastPercent = -1;
    for (;;) {
        co_await Seconds(kProgressCheckSeconds);
        // Stores the new value and compares the old one with it: 30 and then 30 is a stall, 30 and
        // then 31 is not.
        if (std::exchange(lastPercent, m_percent) == m_percent) NoteSlow(kProgressCheckSeconds);
    }
}

Routine LevelResDownload::WatchTime()
{
    co_await Seconds(kTimeCheckSeconds);
    // A visible back button means that the player already has a way out, after a stall or an
    // error.
    if (!m_buttonBack->IsActive()) NoteSlow(kTimeCheckSeconds);
}

void LevelResDownload::NoteSlow(int seconds)
{
    m_textInfo->SetText(Term("SlowSpeed"));
    m_buttonBack->SetActive(true);
    // The player gets the text and the button at each stall, but the record and the updater's
    // notice come once per showing, and not at all without a picture.
    if (!m_level || std::exchange(m_hasReportedSlow, true)) return;
    RynStaRecord::ReportEvent(kSlowRecord, kRecordKey, fmt::format("{}:{}", m_level->UniqueName(), seconds));
    UpdateMgr::S().SpeedSlow();
}

Routine LevelResDownload::CloseAfterError()
{
    // Reported before the wait, so that a player who presses back meanwhile is not counted as
    // giving up.
    ReportStartFailed(StartFailure::Error);
    co_await Seconds(kErrorSeconds);
    Leave();
    if (GameManager::Exists()) GameManager::S().LevelDownloadError(m_level);
}

Routine LevelResDownload::CloseAfterFakeLoad()
{
    // Lets the bar fill before an ad may appear. With the linger below, the popup closes about 1.3
    // seconds after the message.
    co_await Seconds(kFakeLoadSeconds);
    if (GameManager::Exists() && !GameManager::S().isEnterLevelPlayUnlockVideo)
        ADMgr::S().ShowInterstitialAD(kEnteringPlacement);
    co_await Seconds(kFakeLoadLinger);
    // Closes without going back, unlike Leave, so the screen underneath stays.
    Close(false);
}

void LevelResDownload::ReportStartFailed(StartFailure failure)
{
    // The first reason wins: an error followed by the back button sends only Error, which is 2.
    if (!std::exchange(m_hasReportedStartFailed, true)) Player::LevelStartFailed(m_level, static_cast<int>(failure));
}

} // namespace Palwick
