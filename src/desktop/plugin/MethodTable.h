#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <map>

namespace Desktop {

using namespace Engine;

namespace Classes {
inline constexpr std::string_view kBridge = "com.Vesk.Vantrel.template.NimJni";
inline constexpr std::string_view kSocial = "com.Vesk.Vantrel.template.VeskFB";
inline constexpr std::string_view kAnalyticsLog = "com.Vesk.Vantrel.template.VeskFirebase";
inline constexpr std::string_view kShare = "com.Vesk.Vantrel.template.VeskShare";
inline constexpr std::string_view kGame = "com.Vesk.Vantrel.VeskGame";
inline constexpr std::string_view kPermissions = "com.Vesk.Vantrel.Permissions";
inline constexpr std::string_view kAttribution = "com.Vesk.Vantrel.VeskAdjust";
inline constexpr std::string_view kPromotion = "com.Brimlo.vantrelgameshow.VantrelGameShow";
inline constexpr std::string_view kStatistics = "com.Brimlo.vantrelgameshow.VantrelSta";
inline constexpr std::string_view kCloud = "com.Brimlo.vantrelgameshow.VantrelCloud";
inline constexpr std::string_view kSettings = "com.Brimlo.vantrelgameshow.AppConfig";
inline constexpr std::string_view kTracking = "com.Vantrel.sdk.TrackingUtils";
inline constexpr std::string_view kAnalytics = "com.Vantrel.sdk.TA";
} // namespace Classes

/// The arguments of one call. One that is missing or of another kind reads as "", 0 or false.
class Arguments {
public:
    explicit Arguments(const Json::Array& values) : m_values(values) {}

    const Json& At(size_t index) const;
    std::string Text(size_t index) const { return At(index).AsString().value_or(""); }
    int64_t Integer(size_t index) const { return At(index).AsInteger().value_or(0); }
    double Number(size_t index) const { return At(index).AsNumber().value_or(0); }
    bool Flag(size_t index) const { return At(index).AsBool().value_or(false); }

private:
    const Json::Array& m_values;
};

/// Who answers which method of which native class. Each of the plugin's services enters its own.
class MethodTable {
public:
    /// The handler takes the `Arguments` or nothing, and gives whatever `Json` can hold or nothing.
    template <class Handler>
    void Add(std::string_view className, std::string_view method, Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler>)
            Add(className, method, [handler](const Arguments&) { return handler(); });
        else if constexpr (std::is_void_v<std::invoke_result_t<Handler, const Arguments&>>)
            Add(className, method, [handler](const Arguments& arguments) {
                handler(arguments);
                return Json();
            });
        else
            m_handlers.emplace(FullName(className, method), std::move(handler));
    }

    /// A question whose answer on a desktop is always the same.
    void AddFact(std::string_view className, std::string_view method, Json answer);
    /// Reports and hints that nothing on this machine wants: they end in the call log.
    void Accept(std::string_view className, std::initializer_list<std::string_view> methods);

    /// Throws for a method that nobody has entered.
    Json Call(std::string_view className, std::string_view method, const Json::Array& arguments) const;

private:
    static std::string FullName(std::string_view className, std::string_view method);

    std::map<std::string, std::function<Json(const Arguments&)>> m_handlers;
};

} // namespace Desktop
