#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ContentTool {

/// The set of vector motifs that pictures and icons are made from, read from an Iconify "icons.json".
/// It never changes once read, so threads may share it.
class Motifs {
public:
    /// Every motif is drawn in a square of this side, from its top left corner.
    static constexpr double kSide = 128;

    /// Throws `std::runtime_error` when the file is missing or is not a motif set.
    explicit Motifs(const std::filesystem::path& iconsJson);

    bool Has(std::string_view name) const;

    /// The motif as SVG elements whose ids all begin with `idPrefix`, so that several can share a document.
    /// Throws `std::runtime_error` for an unknown name.
    std::string Fragment(std::string_view name, std::string_view idPrefix) const;

    /// The motif alone, as a whole SVG document.
    std::string Document(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_bodies;
};

} // namespace ContentTool
