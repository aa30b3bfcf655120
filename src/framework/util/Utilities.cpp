#include "framework/util/Utilities.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace Palwick::Utilities {

std::string ConvertToJsonString(const Json& value, bool addsQuoteEscapes)
{
    const std::string text = value.Text();
    return addsQuoteEscapes ? ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") : text;
}

} // namespace Palwick::Utilities
