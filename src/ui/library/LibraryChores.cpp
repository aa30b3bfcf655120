/*
 * Runs the work behind the library screen: service start-up, the catalogue download, the pop-ups
 * shown on arrival and the preloading of promotions. StartServices adds the queue's listener, so
 * it has to come before the first arrival. Each arrival refills the queue, and a step is taken
 * from it at the end of a frame. That step's completion callback asks for the next one, so the
 * pop-ups follow one another instead of piling up.
 */
#include "ui/library/LibraryChores.h"

#include "content/caches/BackgroundCacheManager.h"
#include "content/catalogue/LevelManager.h"
#include "content/feed/CardPickVersionBManager.h"
#include "daily/tasks/UpdateTasks.h"
#include "framework/config/RynGameConfig.h"
#include "framework/diagnostics/Log.h"
#include "platform/ads/KelAd.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/KelCB.h"
#include "player/experiments/ABTestManager.h"
#include "player/state/PlayHistory.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

constexpr float kCatalogueTimeout = 120;

constexpr int kCheckUpdate = 1;
constexpr int kBackToHomeChain = 10;

/// Tells a tester, once, which variant the install is in.
void ShowABRecordOnce()
{
    constexpr StoredInt kWasShown{"AB_VERSION_POP", 0, Storage::Direct};
    if (kWasShown.IsOn()) return;
    if (const auto record = ABTestManager::GetABTestCacheData())
        UIManager::S().ShowMessage("",
            fmt::format("ABKey:{}\nABValue:{}\nABStartTime:{}\nABOverTime:{}\nABExpirtedTime:{}", record->ABKey,
                record->ABValue, record->ABStartTime, record->ABOverTime, record->ABExpirtedTime));
    kWasShown.Set(1);
}

} // namespace

void LibraryChores::StartServices()
{
    m_homeQueue.eventMessage.Add(this, &LibraryChores::OnHomeMessage);
    KelAd::Launch();
    StartRoutine(RefreshCatalogue());
    BackgroundCacheManager::S().StartCaching();
    if (NimJni::IsTestOn("test")) ShowABRecordOnce();
}

void LibraryChores::OnLibraryAppeared()
{
    // Steps left over from an earlier visit are dropped, so each is queued once per arrival.
    m_homeQueue.Clear();
    m_homeQueue.EnQueue({.id = kCheckUpdate, .priority = 999});
    m_homeQueue.EnQueue({.id = kBackToHomeChain, .priority = 101});
    RequestNextPopups();
    PreloadPromotions();
}

void LibraryChores::OnLibraryHiding()
{
    // Before the first win nothing is stopped, and the queued steps stay in place.
    if (PlayHistory::totalWinCount.Get() == 0) return;
    TasksMgr::S().StopShowAppLaunchNotification();
    m_homeQueue.Clear();
}

Routine LibraryChores::RefreshCatalogue()
{
    // This wait also separates the attempts: a failed refresh starts the routine again, and the
    // next request goes out no earlier than the end of a frame.
    co_await EndOfFrame();
    if (CardPickVersionBManager::S().IsInitLibrary()) co_return;
    LevelManager::S().RefreshServerDatas(kCatalogueTimeout, {this, &LibraryChores::OnCatalogueRefreshed});
}

void LibraryChores::OnCatalogueRefreshed(bool hasArrived)
{
    if (!hasArrived) {
        StartRoutine(RefreshCatalogue());
        return;
    }
    LevelManager::S().ResetLevels();
    LevelManager::S().PrepareCardFillData();
}

void LibraryChores::PreloadPromotions()
{
    const RynGameConfig& config = RynGameConfig::Current();
    const int firstDay = config.GetShowMoreGameDayLimit();
    // The current day counts too. With a first day of 3, a count of 1 gives 2 < 3 and stops here,
    // and a count of 2 passes. Zero or less lifts the day limit; an early return skips the banner
    // as well.
    if (firstDay > 0 && PlayHistory::GetPlayedDayCount() + 1 < firstDay) return;

    // A limit of zero or less turns that preload off, however many wins there are.
    const auto hasWon = [](int limit) { return limit > 0 && PlayHistory::totalWinCount.Get() >= limit; };
    // The exchange stands last so that the flag is set only once the wins suffice; the list is
    // then requested a single time, while the banner is requested on every arrival.
    if (hasWon(config.GetMoreGameStartCacheLevelLimit()) && !std::exchange(m_bStartCacheMoreGame, true)) {
        Log::i("Start Cache More Game List!");
        KelCB::CacheMoreGames();
    }
    if (hasWon(config.GetBannerStartCacheLevelLimit())) KelCB::CacheBanner();
}

void LibraryChores::RequestNextPopups()
{
    // Several requests within one frame share the routine that is waiting, so only one step is
    // taken.
    if (!m_corTaskQueue.IsRunning()) m_corTaskQueue = StartRoutine(DequeueAtEndOfFrame());
}

Routine LibraryChores::DequeueAtEndOfFrame()
{
    co_await EndOfFrame();
    // Forgotten first, since a step that has nothing to show asks for the next one at once.
    m_corTaskQueue = {};
    m_homeQueue.DeQueue();
}

void LibraryChores::OnHomeMessage(Kel::PQueue&, Kel::PQMessage& message)
{
    message.handled = true;
    // Handed to either step to be called when it has finished, which keeps the queue moving. A
    // step that never calls it holds up the rest until the next arrival.
    const Action done(this, &LibraryChores::RequestNextPopups);
    if (message.id == kCheckUpdate)
        TaskUpdateChecker::S().CheckUpdate(done);
    else
        TasksMgr::S().ShowBackToHomeNotification(done);
}

} // namespace Palwick
