#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "platform/bridge/NativeClass.h"

#include <map>

class KelPermissions_Android {
    static constexpr NativeClass kNative = NativeClasses::kPermissions;

public:
    /// Opens the application's page of the system settings, whatever the permission.
    static void OpenSetting(std::string_view /*permission*/) { kNative.Call("goSettings"); }

protected:
    static bool HasPermission(std::string_view permission) { return kNative.Call<bool>("hasPermission", permission); }
    static void RequestPermissions(std::string_view permissions) { kNative.Call("requestPermissions", permissions); }
};

/// Permissions that the player grants while the game runs.
class KelPermissions : public KelPermissions_Android, public Engine::Service<KelPermissions> {
public:
    /// By permission: `kGranted`, or anything else.
    using Statuses = std::map<std::string, int>;

    static constexpr int kGranted = 0;
    static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    static bool HasPermission(std::string_view permission);
    static bool ShouldRequestPermission(std::string_view permission);
    static void RequestPermissions(std::string_view permissions);

    /// The receiver's part.
    static void OnRequestPermissionsResult(const std::string& message);

    Engine::Event<const Statuses&> eventResult;
};
