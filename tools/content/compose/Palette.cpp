/*
 * Turns one line of words into a palette, reading the colours as hexadecimal numbers up to ffffff.
 */
#include "compose/Palette.h"

#include "compose/Words.h"

#include <stdexcept>

namespace ContentTool {

Palette ParsePalette(std::string_view line)
{
    Words words(line);
    const auto colour = [&] {
        return Compose::Colour{static_cast<uint32_t>(words.NextNumber("colour", 0, 0xffffff, 16))};
    };
    // Braces evaluate their items from left to right, so the words must come in field order: name,
    // eight colours, five accents.
    Palette palette{words.Next("name"), colour(), colour(), colour(), colour(), colour(), colour(), colour(), colour(),
        {colour(), colour(), colour(), colour(), colour()}};
    if (!words.AtEnd()) throw std::runtime_error("there are too many colours");
    return palette;
}

} // namespace ContentTool
