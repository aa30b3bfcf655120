#pragma once

#include "engine/core/Service.h"

#include <string>
#include <string_view>

namespace Engine {

/// The key-value store, `preferences.json` in the data folder. A value asked for as another type reads as absent.
/// It writes itself on request, a second after any other change, at pause, and after the last quit hook; a failed write
/// is logged as an exception and tried again later. A file that cannot be understood is set aside, and the store starts
/// from the file's last good copy.
class Preferences : public Service<Preferences> {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// False when the file could not be written.
    static bool Save();
    /// True once, when neither the file nor its good copy could be read at the start and the store began empty.
    static bool TakeLoss();

private:
    class Store;
    static Store& Values();
};

} // namespace Engine
