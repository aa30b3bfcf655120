#pragma once

#include <span>
#include <string_view>

namespace Engine {

/// A language that the game speaks, as the table of languages beside the terms gives it: its English name, which the
/// terms' files, the stored choice and the downloaded translations go by, its locale, and its name in itself.
struct KnownLanguage {
    std::string_view name;
    std::string_view code;
    std::string_view ownName;
};

/// In the table's order, English first.
std::span<const KnownLanguage> KnownLanguages();

/// Null for a language that is not in the table.
const KnownLanguage* FindKnownLanguage(std::string_view name);

} // namespace Engine
