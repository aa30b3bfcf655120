/*
 * Turns JSON text into Json values and back. Reading runs the nlohmann parser in event mode: the
 * builder keeps one container for each open bracket and puts a finished value into the one around
 * it, so no second document tree is built. Items of an outermost array can go to a callback
 * instead, one at a time. A failure comes back as a line number and a short reason. Writing walks
 * the value recursively and appends to one string.
 */
#include "engine/core/Json.h"
#include "engine/core/JsonItems.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Engine {

namespace {

/// Copying, writing and destroying a value all recurse.
constexpr size_t kDeepestNesting = 200;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(const JsonItemReader& readItem) : m_readItem(readItem) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override
    {
        // 9223372036854775807 is still passed on as an integer; one more becomes a double, which
        // may round it.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    /// A repeated key keeps its first place and takes its last value.
    bool key(std::string& name) override
    {
        Container& object = m_open.back();
        // The map copies the name, so it can still be moved into the members below. For
        // {"a":1,"b":2,"a":3}, the third key finds place 0 again, and the result is a=3, b=2.
        const auto [place, isNew] = object.places.try_emplace(name, object.members.size());
        if (isNew) object.members.emplace_back(std::move(name), nullptr);
        object.awaited = place->second;
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception& failure) override
    {
        // The parser's text starts with its own code for the error and, mostly, the place.
        const std::string_view text = failure.what();
        const size_t colon = text.find(": ");
        // Cuts off everything up to the first ": " or, without one, the code up to the first
        // space, and keeps at most 200 bytes.
        reason = text.substr(colon == text.npos ? text.find(' ') + 1 : colon + 2, 200);
        failedAt = position;
        return false;
    }

    Json result;
    // Stays as it is when Open refuses a level, since the parser then stops without a parse_error
    // event.
    std::string reason = "nested too deeply";
    size_t failedAt = 1;

private:
    struct Container {
        bool isObject = false;
        Json::Array items;
        Json::Members members;
        std::unordered_map<std::string, size_t> places;
        size_t awaited = 0;
    };

    bool Add(Json value)
    {
        // Objects are tested before the reader, so an outermost object is stored whole even when
        // there is a reader. Items directly inside an outermost array go to the reader and are not
        // stored, which leaves that array empty in the result.
        if (m_open.empty())
            result = std::move(value);
        else if (Container& parent = m_open.back(); parent.isObject)
            parent.members[parent.awaited].second = std::move(value);
        else if (m_readItem && m_open.size() == 1)
            m_readItem(value);
        else
            parent.items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject)
    {
        m_open.emplace_back().isObject = isObject;
        // Counted after the push: 200 open levels pass, and the 201st stops the parser.
        return m_open.size() <= kDeepestNesting;
    }

    bool Close()
    {
        Container& last = m_open.back();
        // Built before the pop, which destroys the container, and added after it, so that Add sees
        // the enclosing one.
        Json value = last.isObject ? Json::MakeObject(std::move(last.members)) : Json::MakeArray(std::move(last.items));
        m_open.pop_back();
        return Add(std::move(value));
    }

    const JsonItemReader& m_readItem;
    std::vector<Container> m_open;
};

std::string Quoted(std::string text)
{
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) return '"' + text + '"';
    // Invalid UTF-8 becomes the replacement character; with the default handler, dump would throw.
    return nlohmann::json(std::move(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Never looks like an integer, so that it is read back as what it is.
std::string FractionText(double value)
{
    if (!std::isfinite(value)) return "null";
    const std::string text = fmt::to_string(value);
    return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

std::string ScalarText(const Json& value)
{
    if (auto text = value.AsString()) return Quoted(std::move(*text));
    // Asked before AsNumber, so that a value which answers to both is written as 3 and not as 3.0.
    if (const auto integer = value.AsInteger()) return fmt::to_string(*integer);
    if (const auto fraction = value.AsNumber()) return FractionText(*fraction);
    if (const auto truth = value.AsBool()) return *truth ? "true" : "false";
    return "null";
}

void Write(const Json& value, std::string& text)
{
    const char* separator = "";
    if (value.IsObject()) {
        text += '{';
        for (const auto& [key, member] : value.Entries()) {
            text.append(std::exchange(separator, ",")).append(Quoted(key)).append(":");
            Write(member, text);
        }
        text += '}';
    } else if (value.IsArray()) {
        text += '[';
        for (const Json& item : value.Items())
            Write(item, text.append(std::exchange(separator, ",")));
        text += ']';
    } else {
        text += ScalarText(value);
    }
}

} // namespace

std::optional<Json> Json::Parse(std::string_view text, ParseError* error)
{
    return ParseJsonItems(text, {}, error);
}

// Items that the reader has already received are not taken back when the text fails further on.
std::optional<Json> ParseJsonItems(std::string_view text, const JsonItemReader& read, Json::ParseError* error)
{
    Builder builder(read);
    if (nlohmann::json::sax_parse(text, &builder)) {
        // The parser takes a zero byte for the end of the text.
        const size_t zero = text.find('\0');
        if (zero == text.npos) return std::move(builder.result);
        builder.reason = "a zero byte follows the value";
        builder.failedAt = zero + 1;
    }
    if (error) {
        // failedAt counts from 1, and only newlines before it matter: for a brace, a newline and
        // an x, it is 3, the part before it holds one newline, and the line is 2.
        const std::string_view understood = text.substr(0, builder.failedAt - 1);
        *error = {1 + static_cast<int>(std::ranges::count(understood, '\n')), builder.reason};
    }
    return std::nullopt;
}

std::string Json::Text() const
{
    std::string text;
    Write(*this, text);
    return text;
}

} // namespace Engine
