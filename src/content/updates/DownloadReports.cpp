/*
 * Sends statistics events, each behind a gate kept in the preferences. A stored date lets the two
 * daily reports through, and a flag closes the thumbnail report once it is sent. The names of
 * failed thumbnails gather only in memory, so their count starts anew with each run.
 */
#include "content/updates/DownloadReports.h"

#include "content/tables/LevelResData.h"
#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "platform/records/RynStaRecord.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

constexpr int kDailyRecord = 2022;
constexpr int kIconFailureRecord = 2026;
constexpr const char* kRecordKey = "colorData";
constexpr const char* kIconFailureSentKey = "QV_ICON_DOWNLOAD_TRY_TWICE";
constexpr size_t kIconFailuresToReport = 3;

void ReportOnceADay(const char* dateKey, const char* subject, bool isSuccess)
{
    const std::string today = Calendar::Today().Text();
    if (Preferences::GetString(dateKey) == today) return;
    // The date is stored whatever the outcome, so a success after the day's first failure is not
    // sent.
    Preferences::SetString(dateKey, today);
    // `:d` prints the bool as a digit: a failed hash list gives "version:0".
    RynStaRecord::ReportEvent(kDailyRecord, kRecordKey, fmt::format("{}:{:d}", subject, isSuccess));
}

} // namespace

void DownloadReports::HashListEnded(bool isSuccess)
{
    ReportOnceADay("QV_REFRESH_VERSION_DATE", "version", isSuccess);
}

void DownloadReports::ConfigBundleEnded(bool isSuccess)
{
    ReportOnceADay("QV_REFRESH_UPDATE_CONFIG_DATE", "level", isSuccess);
}

void DownloadReports::ThumbnailGivenUp(const std::string& bundleName)
{
    if (!bundleName.ends_with(LevelResData::kIconSuffix) || Preferences::GetInt(kIconFailureSentKey) != 0) return;

    const std::string picture = ReplaceAll(bundleName, LevelResData::kIconSuffix, "");
    // A picture given up on again in a later round counts once.
    if (std::ranges::count(m_picturesWithoutIcon, picture) == 0) m_picturesWithoutIcon.push_back(picture);
    if (m_picturesWithoutIcon.size() < kIconFailuresToReport) return;

    RynStaRecord::ReportEvent(kIconFailureRecord, kRecordKey, fmt::to_string(fmt::join(m_picturesWithoutIcon, ",")));
    Preferences::SetInt(kIconFailureSentKey, 1);
}

} // namespace Palwick
