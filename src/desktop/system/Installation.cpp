/*
 * Keeps a small JSON record with the id of this installation and its days of play. Record loads
 * the file on first use and then serves it from memory; Id and CountToday change that copy and
 * write it back with Save. Storage errors end as warnings in the log, so callers get an answer
 * even if the disk fails.
 */
#include "desktop/system/Installation.h"

#include "engine/core/Application.h"
#include "engine/core/Calendar.h"
#include "engine/core/Device.h"
#include "engine/core/LogStream.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <random>

namespace Desktop {

using namespace Engine;

namespace {

constexpr std::string_view kFileName = "installation.json";
constexpr int64_t kMostDays = 1'000'000;

/// From a source of its own, so that a seeded game draws the same numbers on its first start as on any other.
std::string NewId()
{
    // With a seed in the options the id is the same on every new installation; without one it
    // comes from the system's random source.
    Random random(App().Options().seed.value_or(std::random_device()()));
    std::string id(32, '0');
    for (char& digit : id)
        digit = "0123456789abcdef"[random.Range(0, 16)];
    return id;
}

void Warn(const StorageError& error)
{
    LogStream::S().Write(LogKind::Warning, error.what());
}

} // namespace

std::string Installation::Country()
{
    const std::string& locale = Device::S().locale;
    const size_t separator = locale.find('_');
    // The two letters after the underscore: "de_DE.UTF-8" gives "DE", while "C" has no underscore
    // and gives nothing.
    const std::string ofLocale = separator == locale.npos ? "" : locale.substr(separator + 1, 2);
    const std::string country = Settings::S().TextOr("country", ofLocale);
    return country.empty() ? "ZZ" : ToUpper(country);
}

std::string Installation::Id()
{
    if (Record()["id"].AsString().value_or("").empty()) {
        Record().Set("id", NewId());
        Save();
    }
    return *Record()["id"].AsString();
}

void Installation::CountToday()
{
    const Date today = Calendar::Today();
    const std::optional<Date> last = Date::Parse(Record()["lastOpenDay"].AsString().value_or(""));
    // Makes further calls on the same day harmless.
    if (last == today) return;

    Record().Set("lastOpenDay", today.Text());
    Record().Set("openDays", Count("openDays") + 1);
    // The row grows only if the last day was yesterday. After five days in a row, opening the game
    // the next day gives 6; after a gap, or with a clock set back, it starts again at 1.
    Record().Set("openDaysInARow", last && today - *last == 1 ? Count("openDaysInARow") + 1 : 1);
    Save();
}

int Installation::OpenDays()
{
    // Counts first, so the answer does not depend on whether the game has called start.
    CountToday();
    return Count("openDays");
}

int Installation::OpenDaysInARow()
{
    CountToday();
    return Count("openDaysInARow");
}

Json& Installation::Record()
{
    if (m_record) return *m_record;
    // Set before the read, so that a failed read leaves an empty record and is not tried again.
    m_record = Json();
    try {
        m_record = Json::Parse(Files::Read(Files::DataPath(kFileName)).value_or("")).value_or(Json());
    } catch (const StorageError& error) {
        Warn(error);
    }
    return *m_record;
}

int Installation::Count(std::string_view key)
{
    // The file can hold any number. The limits keep it within an int and leave room for adding 1.
    return static_cast<int>(std::clamp<int64_t>(Record()[key].AsInteger().value_or(0), 0, kMostDays));
}

void Installation::Save()
{
    try {
        Files::Write(Files::DataPath(kFileName), Record().Text());
    } catch (const StorageError& error) {
        Warn(error);
    }
}

} // namespace Desktop
