#include "engine/text/Languages.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// Written from assets/languages/languages.table when the build is configured.
constexpr auto kLanguages = std::to_array<KnownLanguage>({
#include "engine/text/Languages.inc"
});

} // namespace

std::span<const KnownLanguage> KnownLanguages()
{
    return kLanguages;
}

const KnownLanguage* FindKnownLanguage(std::string_view name)
{
    const auto* language = std::ranges::find(kLanguages, name, &KnownLanguage::name);
    return language == kLanguages.end() ? nullptr : language;
}

} // namespace Engine
