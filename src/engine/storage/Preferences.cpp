#include "engine/storage/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/LogStream.h"
#include "engine/core/Time.h"
#include "engine/storage/KeptFile.h"

#include <algorithm>
#include <cfloat>
#include <list>
#include <unordered_map>

namespace Engine {

namespace {

constexpr double kSaveDelay = 1;
constexpr double kRetryDelay = 10;

} // namespace

/// The values, in the order in which their keys first came, and the file that keeps them.
class Preferences::Store : public Object {
public:
    Store()
    {
        Load();
        App().polling.Add(this, [this] {
            if (m_saveAt && Time::Real() >= *m_saveAt) Save();
        });
        App().pauseChanged.Add(this, [this](bool isPaused) {
            if (isPaused) Save();
        });
        App().stopped.Add(this, [this] {
            Save();
            m_saveAt.reset();
        });
    }

    /// A service may still change a value as it is destroyed.
    ~Store() override { Save(); }

    const Json& Get(std::string_view key) const
    {
        static const Json kAbsent;
        const auto place = m_places.find(key);
        return place == m_places.end() ? kAbsent : place->second->second;
    }

    void Set(std::string_view key, Json value)
    {
        if (Get(key) == value) return;
        Put(key, std::move(value));
        NoteChange();
    }

    void Erase(std::string_view key)
    {
        const auto place = m_places.extract(key);
        if (!place) return;
        m_entries.erase(place.mapped());
        NoteChange();
    }

    void Clear()
    {
        m_places.clear();
        m_entries.clear();
        NoteChange();
    }

    bool Save()
    {
        if (!m_saveAt) return true;
        if (m_isReporting) return false;
        try {
            m_file.Write(Json::MakeObject(Json::Members(m_entries.begin(), m_entries.end())).Text());
            m_saveAt.reset();
            return true;
        } catch (const StorageError& failure) {
            m_saveAt = Time::Real() + kRetryDelay;
            // Whoever hears of the failure may ask for another save.
            m_isReporting = true;
            LogStream::S().WriteException(failure);
            m_isReporting = false;
            return false;
        }
    }

    bool TakeLoss() { return std::exchange(m_isLost, false); }

private:
    using Entries = std::list<std::pair<std::string, Json>>;

    void Put(std::string_view key, Json value)
    {
        if (const auto place = m_places.find(key); place != m_places.end()) {
            place->second->second = std::move(value);
            return;
        }
        const auto entry = m_entries.emplace(m_entries.end(), key, std::move(value));
        m_places.emplace(entry->first, entry);
    }

    void NoteChange()
    {
        if (!m_saveAt) m_saveAt = Time::Real() + kSaveDelay;
    }

    void Load()
    {
        const KeptFile::Loaded loaded = m_file.Load(&Store::IsSound);
        m_isLost = loaded.source == KeptFile::Source::Lost;
        // Until it is written again, the file itself is missing or set aside.
        if (loaded.source == KeptFile::Source::GoodCopy) NoteChange();
        if (!loaded.text) return;
        const Json stored = Json::Parse(*loaded.text).value();
        for (const auto& [key, value] : stored.Entries())
            Put(key, value);
    }

    /// As the store writes it: an object of numbers and strings, or nulls where a number was not finite. It is never
    /// empty, since the game keeps keys of its own from its first second, so an empty object is a file wiped, not a
    /// new player.
    static bool IsSound(const std::string& text)
    {
        const std::optional<Json> stored = Json::Parse(text);
        if (!stored || !stored->IsObject() || stored->Entries().empty()) return false;
        return std::ranges::all_of(stored->Entries(), [](const auto& entry) {
            const Json& value = entry.second;
            return value.IsNumber() || value.IsString() || value.IsNull();
        });
    }

    KeptFile m_file{Files::DataPath("preferences.json")};
    Entries m_entries;
    /// Its keys point into the entries.
    std::unordered_map<std::string_view, Entries::iterator> m_places;
    /// Set while there are changes that the file lacks.
    std::optional<double> m_saveAt;
    /// Nothing could be read at the start, and nobody has been told yet.
    bool m_isLost = false;
    bool m_isReporting = false;
};

Preferences::Store& Preferences::Values()
{
    return App().Service<Store>();
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const std::optional<int64_t> value = Values().Get(key).AsInteger();
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const Json& value = Values().Get(key);
    const std::optional<double> number = value.IsInteger() ? std::nullopt : value.AsNumber();
    return number ? static_cast<float>(std::clamp<double>(*number, -FLT_MAX, FLT_MAX)) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Values().Get(key).AsString().value_or(std::string(fallback));
}

bool Preferences::HasKey(std::string_view key)
{
    return !Values().Get(key).IsNull();
}

void Preferences::SetInt(std::string_view key, int value)
{
    Values().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Values().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Values().Set(key, value);
}

void Preferences::DeleteKey(std::string_view key)
{
    Values().Erase(key);
}

void Preferences::DeleteAll()
{
    Values().Clear();
}

bool Preferences::Save()
{
    return Values().Save();
}

bool Preferences::TakeLoss()
{
    return Values().TakeLoss();
}

} // namespace Engine
