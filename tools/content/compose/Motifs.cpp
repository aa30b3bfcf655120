/*
 * Loads an icon set into a map from names to SVG bodies, then hands out copies as prefixed
 * fragments or whole documents. The constructor fills the map, and later calls only read it.
 * Document goes through Fragment with an empty prefix, so both throw alike for an unknown name.
 */
#include "compose/Motifs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace ContentTool {
namespace {

void InsertAfterEach(std::string& text, std::string_view marker, std::string_view insert)
{
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        // The next search starts at the inserted text, so the insert must not contain the marker.
        at += marker.size();
        text.insert(at, insert);
    }
}

} // namespace

Motifs::Motifs(const std::filesystem::path& iconsJson)
{
    std::ifstream file(iconsJson);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot read the motifs", iconsJson.string()));
    try {
        const auto set = nlohmann::json::parse(file);
        for (const auto& icon : set.at("icons").items())
            m_bodies.emplace(icon.key(), icon.value().at("body").get<std::string>());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", iconsJson.string(), error.what()));
    }
}

bool Motifs::Has(std::string_view name) const
{
    return m_bodies.contains(name);
}

std::string Motifs::Fragment(std::string_view name, std::string_view idPrefix) const
{
    const auto found = m_bodies.find(name);
    if (found == m_bodies.end()) throw std::runtime_error(fmt::format("there is no motif \"{}\"", name));

    std::string body = found->second;
    // Ids and the references to them need the same prefix, or links inside the motif would break:
    // with "a-", url(#x) becomes url(#a-x) and must find an id of a-x.
    for (const char* marker : {" id=\"", "url(#", "href=\"#"})
        InsertAfterEach(body, marker, idPrefix);
    return body;
}

std::string Motifs::Document(std::string_view name) const
{
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">{1}</svg>)", kSide, Fragment(name, ""));
}

} // namespace ContentTool
