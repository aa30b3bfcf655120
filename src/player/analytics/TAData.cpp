/*
 * Gates and shapes what goes to the analytics service. Events and super properties are turned into
 * JSON and sent at once, while user properties gather in m_users until OnUpdateTime finds an
 * upload due. The sends and the login with an account id pass through IsTrigger, so an install
 * whose flag is not 1 sends none of them. Prepare settles that flag and has to run before the
 * first of them.
 */
#include "player/analytics/TAData.h"

#include "engine/storage/Preferences.h"
#include "platform/bridge/NimJni.h"
#include "platform/services/SdkTA.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "player/experiments/ABTestManager.h"

namespace Palwick {

namespace {

constexpr StoredInt kIsTrigger{"QV_TA_IS_TRIGGER", 1, Storage::Direct};
constexpr StoredInt kIsFirstLogin{"QV_TA_IS_FIRST_LOGIN", 1};
// Counted in calls of OnUpdateTime; each is the gap before the next upload, and the last one
// repeats.
constexpr std::array kTargetUpdateTime = {1, 120, 180, 300};

void SetSuperProperty(std::string key, Json value)
{
    TAData::SetSuperProperties(Json::MakeObject({{std::move(key), std::move(value)}}).Text());
}

} // namespace

void TAData::Event::app_launch(bool is_first_launch)
{
    Send("app_launch", {{"is_first_launch", is_first_launch}});
}

void TAData::Event::game_start(int stage_id)
{
    Send("game_start", {{"stage_id", stage_id}});
}

void TAData::Event::game_finish(int stage_id, bool is_clear)
{
    Send("game_finish", {{"stage_id", stage_id}, {"is_clear", is_clear}});
}

void TAData::Event::level_end(int use_bucket_count)
{
    Send("level_end", {{"use_bucket_count", use_bucket_count}});
}

void TAData::Event::bucket_change(const std::string& used_pic_name)
{
    Send("bucket_change", {{"used_pic_name", used_pic_name}});
}

void TAData::Event::coin_change(const std::string& bought_pic_name, int bought_position)
{
    Send("coin_change", {{"bought_pic_name", bought_pic_name}, {"bought_position", bought_position}});
}

void TAData::Event::Send(std::string_view eventName, Json::Members properties)
{
    Track(eventName, Json::MakeObject(std::move(properties)).Text());
}

void TAData::User::Upload()
{
    // The exchange empties the store as it hands the values over, so each is passed on once. They
    // are dropped, not kept for later, when IsTrigger is false.
    if (!m_setOnce.IsNull()) UserSetOnce(std::exchange(m_setOnce, {}).Text());
    if (!m_set.IsNull()) UserSet(std::exchange(m_set, {}).Text());
}

// Writes the flag only if it is absent, so the first decision holds for good. It has to run before
// the tasks note their version, or a new install would look like an old one and get 0.
void TAData::Prepare()
{
    // The tasks note the version at every start, so an install that has none is new.
    if (!Preferences::HasKey(kIsTrigger.key)) kIsTrigger.Set(Preferences::HasKey("Public_Task_LastVersion") ? 0 : 1);
    SdkTA::Enable(true);
}

bool TAData::IsTrigger()
{
    return kIsTrigger.Get() == 1;
}

void TAData::Login(const std::string& accountId)
{
    if (IsTrigger()) SdkTA::Login(accountId);
}

void TAData::Track(std::string_view eventName, const std::string& properties)
{
    if (IsTrigger()) SdkTA::Track(eventName, properties);
}

void TAData::SetSuperProperties(const std::string& properties)
{
    if (IsTrigger()) SdkTA::SetSuperProperties(properties);
}

void TAData::UserSet(const std::string& properties)
{
    if (IsTrigger()) SdkTA::UserSet(properties);
}

void TAData::UserSetOnce(const std::string& properties)
{
    if (IsTrigger()) SdkTA::UserSetOnce(properties);
}

void TAData::SetStage(int stage)
{
    SetSuperProperty("stage", stage);
}

void TAData::Init()
{
    SetSuperProperty("ab_test", "");
}

void TAData::Login()
{
    // Later logins ask for an account id only while none is stored. The total below counts each
    // call, whichever way it goes.
    if (kIsFirstLogin.IsOn())
        LoginForTheFirstTime();
    else if (Player::account_id.Get().empty())
        DataManager::S().GetPlayer().LoadAccountId();
    Player::total_login.Add();
}

void TAData::OnUpdateTime()
{
    // Uploads fall on calls 1, 121, 301 and 601, then on every 300th after that.
    if (++m_timer < kTargetUpdateTime[m_targetUpdateIndex]) return;
    m_timer = 0;
    // Stops at the last entry, so the index never leaves the array.
    m_targetUpdateIndex = std::min(m_targetUpdateIndex + 1, kTargetUpdateTime.size() - 1);
    m_users.Upload();
}

void TAData::LoginForTheFirstTime()
{
    // Cleared before the id is asked for, so the steps below are not repeated at the next start
    // even if no id arrives now.
    kIsFirstLogin.Set(0);
    DataManager::S().GetPlayer().LoadAccountId();
    SetSuperProperty("install_version", NimJni::GetAppVersion());
    // The experiment values are only gathered here and leave with the next Upload, unlike the
    // install version above, which goes out directly.
    m_users.Set("ab_info_history", ABTestManager::history.Get());
    if (const auto record = ABTestManager::GetABTestCacheData()) {
        m_users.Set("ab_info", record->RecordDesc);
        m_users.SetOnce("ab_version", record->RecordDesc);
    }
}

} // namespace Palwick
