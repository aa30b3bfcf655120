/*
 * Reads a label once from front to back and cuts it into spans wherever the look changes. Each tag
 * name has its own stack of open values, and a new span takes the innermost of both, so colour and
 * size tags may overlap without nesting. A tag that neither stack takes falls through to the plain
 * text.
 */
#include "engine/text/Markup.h"

#include "engine/core/Strings.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view kCoin = "#coin#";
constexpr std::string_view kObjectPlaceholder = "\uFFFC";
constexpr double kLargestSize = 1000;

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12g456" is refused here.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    // With eight digits the last two are the opacity: "#ff000080" gives the colour ff0000 at 128 /
    // 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

std::optional<float> ParseSize(std::string_view text)
{
    const std::optional<double> size = ParseDouble(text);
    if (!size || *size < 1 || *size > kLargestSize) return {};
    return static_cast<float>(*size);
}

/// The values of the open tags of one name, innermost last.
template <class Value>
struct OpenTags {
    /// `tag` is what stands between the brackets. False when it is not one of these.
    bool Take(std::string_view tag)
    {
        if (tag.starts_with('/') && tag.substr(1) == name && !values.empty()) {
            values.pop_back();
            return true;
        }
        if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return false;
        const std::optional<Value> value = parse(tag.substr(name.size() + 1));
        if (value) values.push_back(*value);
        return value.has_value();
    }

    std::optional<Value> Innermost() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

    std::string_view name;
    std::optional<Value> (*parse)(std::string_view);
    std::vector<Value> values;
};

} // namespace

std::vector<Span> ParseMarkup(std::string_view text)
{
    OpenTags<Color> colors{"color", ParseColor};
    OpenTags<float> sizes{"size", ParseSize};
    std::vector<Span> spans(1);
    const auto startSpan = [&] { spans.push_back({"", colors.Innermost(), sizes.Innermost()}); };

    while (!text.empty()) {
        const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        const std::string_view tag = close == text.npos ? "" : text.substr(1, close - 1);
        if (colors.Take(tag) || sizes.Take(tag)) {
            startSpan();
            text.remove_prefix(close + 1);
        } else if (text.starts_with(kCoin)) {
            // The coin keeps the size in force but takes no colour. The span started after it
            // keeps later text from joining the placeholder.
            spans.push_back({std::string(kObjectPlaceholder), {}, sizes.Innermost(), true});
            startSpan();
            text.remove_prefix(kCoin.size());
        } else {
            // Going byte by byte does not part a multi-byte character, since tags and the coin
            // begin with an ASCII character.
            spans.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    // Tags side by side or at either end leave empty spans. A text of nothing but valid tags gives
    // an empty result.
    std::erase_if(spans, [](const Span& span) { return span.text.empty(); });
    return spans;
}

} // namespace Engine
