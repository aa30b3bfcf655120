/*
 * Keeps the player's history under stored keys. Picture progress is also held in memory:
 * LoadPlayHistory fills m_listPlayedPicProgress, SetPlayedPicProgress changes that copy and writes
 * it back whole, and the two threshold checks add it up. The load therefore has to come first, or
 * the first write would replace the stored list with a single item.
 */
#include "player/state/PlayHistory.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/storage/PlayerPrefsMgr.h"
#include "player/state/ChallengeCalendar.h"

namespace Palwick {

namespace {

constexpr StoredText kFirstPlayDate{"QV_FIRSTPLAYDATE"};
constexpr StoredText kLastMessengerShareDay{"QV_LASTMESSENGERSHAREDAY"};
constexpr StoredList kDailyOpens{"QV_DAILY_APP_OPEN_TIME", ',', Storage::Direct};
// Each item joins a picture's id and its progress with a dash, such as "12-0.5".
constexpr StoredList kPlayedProgress{"QV_PLAYED_PIC_PROGRESS"};
constexpr StoredList kFinishedGuides{"QV_ADGUIDELIST"};

bool IsProgressOf(const std::string& item, int configId)
{
    const auto parts = Split(item, '-');
    if (parts.size() != 2) return false;
    const std::optional<int> id = ParseInt(parts[0]);
    if (!id) Log::e("GetPlayedPicProgress 无法转换 Config！");
    // An id that could not be read is an empty optional, which equals no int, so such an item ends
    // here as no match.
    if (id != configId) return false;
    // An item with the right id but unreadable progress is no match either, so
    // SetPlayedPicProgress adds a new item beside it.
    const bool isReadable = ParseDouble(parts[1]).has_value();
    if (!isReadable) Log::e("GetPlayedPicProgress 无法转换 Progress！");
    return isReadable;
}

} // namespace

void PlayHistory::LoadPlayHistory()
{
    m_listPlayedPicProgress = kPlayedProgress.Get();
}

Date PlayHistory::FirstPlayDate()
{
    if (const auto date = Date::Parse(kFirstPlayDate.Get())) return *date;
    kFirstPlayDate.Set(Calendar::Today().Text());
    return Calendar::Today();
}

void PlayHistory::RecordDailyAppOpenTime()
{
    const std::string today = Calendar::Today().Text();
    const auto parts = kDailyOpens.Get();
    // The list holds a day and its count. A stored 3 becomes 4 on the same day, while another day
    // or a damaged list starts again at 1.
    const int earlier = parts.size() == 2 && parts[0] == today ? GetDailyAppOpenTime() : 0;
    kDailyOpens.Set({today, std::to_string(SaturatingAdd(earlier, 1))});
}

int PlayHistory::GetDailyAppOpenTime()
{
    const auto parts = kDailyOpens.Get();
    return parts.size() == 2 ? ParseInt(parts[1]).value_or(0) : 0;
}

void PlayHistory::SetLastMessengerShareDay(const Date& day)
{
    kLastMessengerShareDay.Set(day.Text());
    EventSystem::S().Send(eUICommonMessage::RefreshFBMessengerIcon);
}

float PlayHistory::GetWinGameExceedRate(int count)
{
    constexpr std::array kRates = {0, 32, 48, 55, 62, 67, 71, 75, 78, 80, 83, 85, 87, 89, 90, 92, 94, 96, 98};
    if (count <= 0) return 0;
    // Counts 1 to 18 read the table, and from 19 on the top is fixed. Count 3 gives 55 plus a
    // random part, say 1.234, rounded to 56.23, so two calls may differ.
    if (count >= std::ssize(kRates)) return 99.99f;
    return std::round((static_cast<float>(kRates[count]) + Random::S().Range(0.0f, 2.0f)) * 100) / 100;
}

void PlayHistory::SetPlayedPicProgress(int configId, float progress)
{
    const std::string item = fmt::format("{}-{}", configId, progress);
    const auto earlier =
        std::ranges::find_if(m_listPlayedPicProgress, [&](const auto& other) { return IsProgressOf(other, configId); });
    // The newest progress replaces the earlier one, even when it is lower, so a picture adds to
    // the sum once.
    if (earlier == m_listPlayedPicProgress.end())
        m_listPlayedPicProgress.push_back(item);
    else
        *earlier = item;
    kPlayedProgress.Set(m_listPlayedPicProgress);
    if (!ChallengeCalendar::hasEnterChallenge.IsOn()) EventSystem::S().Send(eGameMessage::RefreshChallengeRedPoint);
}

bool PlayHistory::IsOverDefaultPlayFullScreenProgress() const
{
    return HasPlayedTwoPictures("IsOverDefaultPlayFullScreenProgress");
}

bool PlayHistory::IsOverChallengeRedDotProgress() const
{
    return HasPlayedTwoPictures("IsOverChallengeRedDotProgress");
}

void PlayHistory::FinishForceGuide(ConstData::eForceGuides guide)
{
    std::vector<std::string> finished = kFinishedGuides.Get();
    const std::string id = std::to_string(static_cast<int>(guide));
    if (std::ranges::count(finished, id) == 0) finished.push_back(id);
    kFinishedGuides.Set(finished);
}

void PlayHistory::ClearForceGuides()
{
    PlayerPrefsMgr::DeleteKey(kFinishedGuides.key, true);
    PlayerPrefsMgr::Save();
}

bool PlayHistory::HasPlayedTwoPictures(std::string_view asker) const
{
    // Shares that add up to two on paper may fall just short in binary.
    constexpr double kTwoPictures = 2 - 1e-6;
    double sum = 0;
    for (const std::string& item : m_listPlayedPicProgress) {
        const auto parts = Split(item, '-');
        if (parts.size() != 2) continue;
        const std::optional<double> progress = ParseDouble(parts[1]);
        if (!progress) Log::e("{} 无法转换 Progress！", asker);
        // Unreadable progress counts as 0 instead of ending the sum. Pictures at 1, 0.7 and 0.3
        // together reach the two.
        sum += progress.value_or(0);
    }
    return sum >= kTwoPictures;
}

} // namespace Palwick
