/*
 * Answers the game's questions about remote values and test switches from the settings, which are
 * read anew on each call. The game passes a name and a default, and the type test chosen for each
 * method decides which of the two values it gets.
 */
#include "desktop/services/RemoteSettings.h"

#include "engine/core/Settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Desktop {

namespace {

// A JSON number may exceed what a float holds: 1e39 is above the limit of about 3.4e38, so the
// default is used.
bool FitsFloat(const Json& value)
{
    return value.IsNumber() && std::abs(*value.AsNumber()) <= std::numeric_limits<float>::max();
}

template <class Test>
auto RemoteValueIf(Test isUsable)
{
    return [isUsable](const Arguments& arguments) {
        const Json& value = Settings::S().At("remote")[arguments.Text(0)];
        // std::invoke lets the test be a member function of Json or a free function such as
        // FitsFloat.
        return std::invoke(isUsable, value) ? value : arguments.At(1);
    };
}

bool IsSwitchOn(const Arguments& arguments)
{
    const Json::Array& switches = Settings::S().At("switches").Items();
    return std::ranges::find(switches, arguments.At(0)) != switches.end();
}

} // namespace

void AnswerRemoteSettings(MethodTable& methods)
{
    methods.Add(Classes::kSettings, "getGameFunctionSettingString", RemoteValueIf(&Json::IsString));
    methods.Add(Classes::kSettings, "getGameFunctionSettingBool", RemoteValueIf(&Json::IsBool));
    methods.Add(Classes::kSettings, "getGameFunctionSettingFloat", RemoteValueIf(&FitsFloat));
    methods.Add(Classes::kBridge, "isTestOn", &IsSwitchOn);
}

} // namespace Desktop
