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
constexpr std::array kTargetUpdateTime = {1, 120, 180, 300};

} // namespace

void TAData::Event::app_launch(bool is_first_launch)
{
    Track("app_launch", {{"is_first_launch", is_first_launch}});
}

void TAData::Event::game_start(int stage_id)
{
    Track("game_start", {{"stage_id", stage_id}});
}

void TAData::Event::game_finish(int stage_id, bool is_clear)
{
    Track("game_finish", {{"stage_id", stage_id}, {"is_clear", is_clear}});
}

void TAData::Event::level_end(int use_bucket_count)
{
    Track("level_end", {{"use_bucket_count", use_bucket_count}});
}

void TAData::Event::bucket_change(const std::string& used_pic_name)
{
    Track("bucket_change", {{"used_pic_name", used_pic_name}});
}

void TAData::Event::coin_change(const std::string& bought_pic_name, int bought_position)
{
    Track("coin_change", {{"bought_pic_name", bought_pic_name}, {"bought_position", bought_position}});
}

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

void TAData::Track(std::string_view eventName, Json::Members properties)
{
    if (IsTrigger()) SdkTA::Track(eventName, Json::MakeObject(std::move(properties)).Text());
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
    if (kIsFirstLogin.IsOn())
        LoginForTheFirstTime();
    else if (Player::account_id.Get().empty())
        DataManager::S().GetPlayer().LoadAccountId();
    Player::total_login.Add();
}

void TAData::OnUpdateTime()
{
    if (++m_timer < kTargetUpdateTime[m_targetUpdateIndex]) return;
    m_timer = 0;
    m_targetUpdateIndex = std::min(m_targetUpdateIndex + 1, kTargetUpdateTime.size() - 1);
    Upload();
}

void TAData::SetSuperProperty(std::string key, Json value)
{
    if (IsTrigger()) SdkTA::SetSuperProperties(Json::MakeObject({{std::move(key), std::move(value)}}).Text());
}

void TAData::LoginForTheFirstTime()
{
    kIsFirstLogin.Set(0);
    DataManager::S().GetPlayer().LoadAccountId();
    SetSuperProperty("install_version", NimJni::GetAppVersion());
    m_set.Set("ab_info_history", ABTestManager::history.Get());
    if (const auto record = ABTestManager::GetABTestCacheData()) {
        m_set.Set("ab_info", record->RecordDesc);
        m_setOnce.Set("ab_version", record->RecordDesc);
    }
}

void TAData::Upload()
{
    const Json setOnce = std::exchange(m_setOnce, {});
    const Json set = std::exchange(m_set, {});
    if (!IsTrigger()) return;
    if (!setOnce.IsNull()) SdkTA::UserSetOnce(setOnce.Text());
    if (!set.IsNull()) SdkTA::UserSet(set.Text());
}

} // namespace Palwick
