#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value. Objects keep their members in order, and integers and fractions are kept apart. Reading never throws:
/// what is missing is null, and what is of another kind is empty.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    struct ParseError {
        int line = 0;
        std::string reason;
    };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : m_value(value) {}
    Json(std::integral auto value) : m_value(static_cast<int64_t>(value)) {}
    Json(double value) : m_value(value) {}
    /// Written as its shortest decimal: 0.1f is "0.1".
    Json(float value);
    Json(const char* value) : m_value(std::string(value)) {}
    Json(std::string value) : m_value(std::move(value)) {}
    Json(std::string_view value) : m_value(std::string(value)) {}

    /// `Json::MakeObject({{"id", 3}, {"name", name}})`.
    static Json MakeObject(Members members = {});
    static Json MakeArray(Array items = {});

    /// Nothing when the text is malformed or nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text, ParseError* error = nullptr);
    /// Compact. NaN and infinities become null, and broken UTF-8 is replaced.
    std::string Text() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_value); }
    bool IsObject() const { return std::holds_alternative<Members>(m_value); }

    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsInteger() const;
    /// An integer too.
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;
    const Array& Items() const;
    const Members& Entries() const;

    bool Contains(std::string_view key) const;
    const Json& operator[](std::string_view key) const;

    /// Replaces the member or appends it; whatever is not an object becomes one first.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    /// Whatever is not an array becomes one first.
    Json& Append(Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> m_value;
};

} // namespace Engine
