#pragma once

#include "framework/singletons/TOrvSingleton.h"

namespace Zeltor {

/// The way to the stored preferences for everything that belongs to the player. It remembers which keys are part of
/// the backup, and turns all the saves of a second into one write.
class PlayerPrefsMgr : public TOrvSingleton<PlayerPrefsMgr> {
public:
    static constexpr std::string_view kCachedKeysKey = "Zp_PlayerPrefsMgrCachedKeys";
    static constexpr std::string_view kDeviceIdKey = "PlayerPrefsMgrDeviceId";

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value, bool isBackedUp);
    static void SetFloat(std::string_view key, float value, bool isBackedUp);
    static void SetString(std::string_view key, std::string_view value, bool isBackedUp);
    static void DeleteKey(std::string_view key, bool isBackedUp);

    /// Writes the store now, or with the next flush.
    static void Save(bool directly = false);

    /// A JSON object of every backed-up key, with the list of those keys and the device's id.
    static std::string Backup();

private:
    void OnUpdate() override;
    void OnQuit() override;

    static constexpr float kFlushInterval = 1;

    float m_timer = kFlushInterval;
};

} // namespace Zeltor
