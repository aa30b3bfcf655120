/*
 * Builds, reads and edits JSON values held in a variant. Readers go through `CopyOf` and
 * `HeldOrEmpty`, which turn a value of another kind into nothing or into a shared empty one, while
 * `Set` and `Append` convert the value first. Objects are plain lists searched from the front, so
 * a lookup takes time in proportion to the members.
 */
#include "engine/core/Json.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

template <class T, class Variant>
std::optional<T> CopyOf(const Variant& value)
{
    const T* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value)
{
    // Lives as long as the program, so that callers can be given a reference even when nothing is
    // held.
    static const T kEmpty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : kEmpty;
}

// Finds the first match. `MakeObject` does not remove duplicate keys, so a later one stays hidden.
template <class Members>
auto FindMember(Members& members, std::string_view key)
{
    return std::ranges::find_if(members, [&](const auto& member) { return member.first == key; });
}

} // namespace

// Going through the shortest text keeps 0.1f as 0.1; widening it directly would give
// 0.10000000149.
Json::Json(float value) : m_value(ParseDouble(fmt::to_string(value)).value_or(value)) {}

Json Json::MakeObject(Members members)
{
    Json object;
    object.m_value = std::move(members);
    return object;
}

Json Json::MakeArray(Array items)
{
    Json array;
    array.m_value = std::move(items);
    return array;
}

std::optional<bool> Json::AsBool() const
{
    return CopyOf<bool>(m_value);
}

// A fraction is never converted, so 3.0 held as a double gives nothing here, while `AsNumber`
// takes both kinds.
std::optional<int64_t> Json::AsInteger() const
{
    return CopyOf<int64_t>(m_value);
}

std::optional<double> Json::AsNumber() const
{
    if (const auto integer = AsInteger()) return static_cast<double>(*integer);
    return CopyOf<double>(m_value);
}

std::optional<std::string> Json::AsString() const
{
    return CopyOf<std::string>(m_value);
}

const Json::Array& Json::Items() const
{
    return HeldOrEmpty<Array>(m_value);
}

const Json::Members& Json::Entries() const
{
    return HeldOrEmpty<Members>(m_value);
}

bool Json::Contains(std::string_view key) const
{
    return FindMember(Entries(), key) != Entries().end();
}

const Json& Json::operator[](std::string_view key) const
{
    // Returning a null value instead of failing lets lookups be chained through members that do
    // not exist.
    static const Json kNull;
    const auto member = FindMember(Entries(), key);
    return member == Entries().end() ? kNull : member->second;
}

Json& Json::Set(std::string_view key, Json value)
{
    // The earlier content is lost here, be it a number, a text or an array.
    if (!IsObject()) m_value = Members();
    auto& members = std::get<Members>(m_value);
    if (const auto member = FindMember(members, key); member != members.end())
        member->second = std::move(value);
    else
        members.emplace_back(key, std::move(value));
    return *this;
}

void Json::Erase(std::string_view key)
{
    auto* members = std::get_if<Members>(&m_value);
    if (!members) return;
    if (const auto member = FindMember(*members, key); member != members->end()) members->erase(member);
}

Json& Json::Append(Json value)
{
    if (!IsArray()) m_value = Array();
    std::get<Array>(m_value).push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const
{
    // Kind and order count: the integer 1 differs from the double 1.0, and so do two objects with
    // the same members in another order.
    return m_value == other.m_value;
}

} // namespace Engine
