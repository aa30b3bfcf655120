#pragma once

#include "engine/core/Json.h"

#include <type_traits>

/// A class of the native plugin, known by its full name. Every `_Android` twin makes its calls through one of these,
/// and every facade inherits from its twin whatever it only forwards. What the plugin throws reaches the caller.
class NativeClass {
public:
    explicit constexpr NativeClass(std::string_view name) : m_name(name) {}

    /// An answer of another kind than `Result`, null included, reads as false, 0 or "".
    template <class Result = void, class... Values>
    Result Call(std::string_view method, const Values&... arguments) const
    {
        [[maybe_unused]] const Engine::Json answer = Invoke(method, Engine::Json::Array{Engine::Json(arguments)...});
        if constexpr (!std::is_void_v<Result>) return Read(answer, std::type_identity<Result>());
    }

private:
    Engine::Json Invoke(std::string_view method, const Engine::Json::Array& arguments) const;

    static bool Read(const Engine::Json& answer, std::type_identity<bool>);
    static int Read(const Engine::Json& answer, std::type_identity<int>);
    static float Read(const Engine::Json& answer, std::type_identity<float>);
    static double Read(const Engine::Json& answer, std::type_identity<double>);
    static std::string Read(const Engine::Json& answer, std::type_identity<std::string>);

    std::string_view m_name;
};

/// The plugin's classes.
namespace NativeClasses {
inline constexpr NativeClass kBridge{"com.Vesk.Vantrel.template.NimJni"};
inline constexpr NativeClass kSocial{"com.Vesk.Vantrel.template.VeskFB"};
inline constexpr NativeClass kAnalyticsLog{"com.Vesk.Vantrel.template.VeskFirebase"};
inline constexpr NativeClass kShare{"com.Vesk.Vantrel.template.VeskShare"};
inline constexpr NativeClass kGame{"com.Vesk.Vantrel.VeskGame"};
inline constexpr NativeClass kPermissions{"com.Vesk.Vantrel.Permissions"};
inline constexpr NativeClass kAttribution{"com.Vesk.Vantrel.VeskAdjust"};
inline constexpr NativeClass kPromotion{"com.Brimlo.vantrelgameshow.VantrelGameShow"};
inline constexpr NativeClass kStatistics{"com.Brimlo.vantrelgameshow.VantrelSta"};
inline constexpr NativeClass kCloud{"com.Brimlo.vantrelgameshow.VantrelCloud"};
inline constexpr NativeClass kTracking{"com.Vantrel.sdk.TrackingUtils"};
inline constexpr NativeClass kAnalytics{"com.Vantrel.sdk.TA"};
} // namespace NativeClasses
