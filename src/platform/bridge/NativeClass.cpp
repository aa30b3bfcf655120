/*
 * Passes calls to the plugin by class and method name and turns its JSON answers into C++ values.
 * The type_identity argument picks the Read overload, since functions cannot be overloaded by
 * return type alone.
 */
#include "platform/bridge/NativeClass.h"

#include "engine/core/Strings.h"
#include "engine/native/Native.h"

#include <algorithm>
#include <limits>

using namespace Engine;

Json NativeClass::Invoke(std::string_view method, const Json::Array& arguments) const
{
    return Native::S().Call(m_name, method, arguments);
}

bool NativeClass::Read(const Json& answer, std::type_identity<bool>)
{
    return answer.AsBool().value_or(false);
}

int NativeClass::Read(const Json& answer, std::type_identity<int>)
{
    return TruncateToInt(answer.AsNumber().value_or(0));
}

float NativeClass::Read(const Json& answer, std::type_identity<float>)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double outside float's range is undefined, so 1e39 is first brought down to
    // about 3.4e38.
    return static_cast<float>(std::clamp(answer.AsNumber().value_or(0), -kLargest, kLargest));
}

double NativeClass::Read(const Json& answer, std::type_identity<double>)
{
    return answer.AsNumber().value_or(0);
}

std::string NativeClass::Read(const Json& answer, std::type_identity<std::string>)
{
    return answer.AsString().value_or("");
}
