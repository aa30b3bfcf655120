#include "content/level/ColouringArt.h"

#include "engine/render/Texture.h"
#include "framework/diagnostics/Log.h"

#include <optional>

namespace Palwick {

namespace {

/// A little-endian 32-bit integer, which the rest of the bytes may not hold.
std::optional<uint32_t> TakeInt(std::string_view& bytes)
{
    if (bytes.size() < 4) return std::nullopt;
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[shift / 8])) << shift;
    bytes.remove_prefix(4);
    return value;
}

} // namespace

std::shared_ptr<ColouringArt> ColouringArt::Read(std::string_view bytes, Texture& art, std::string_view picture)
{
    if (bytes.empty()) return nullptr;
    const auto refuse = [&](std::string_view why) {
        Log::w("The colouring art of {} {}; it is coloured on its art as drawn", picture, why);
        return nullptr;
    };
    // The width, the height and the count; then a gap before each pixel, and last the pixels' red, green and blue.
    const std::optional<uint32_t> width = TakeInt(bytes);
    const std::optional<uint32_t> height = TakeInt(bytes);
    const std::optional<uint32_t> count = TakeInt(bytes);
    if (!count) return refuse("is cut short");
    if (*width != static_cast<uint32_t>(art.Width()) || *height != static_cast<uint32_t>(art.Height()))
        return refuse("is for art of another size");
    if (bytes.size() != static_cast<uint64_t>(*count) * 7) return refuse("does not hold the pixels that it counts");

    auto found = std::make_shared<ColouringArt>();
    found->m_art = Ref<Texture>(art);
    found->m_places.reserve(*count);
    found->m_colours.reserve(*count);
    const std::string_view colours = bytes.substr(static_cast<size_t>(*count) * 4);
    const uint64_t area = static_cast<uint64_t>(*width) * *height;
    uint64_t place = 0;
    for (uint32_t index = 0; index < *count; ++index) {
        place += *TakeInt(bytes) + (index == 0 ? 0 : 1);
        if (place >= area) return refuse("lies outside the art");
        // The file counts rows from the top, as the art's image does; a bitmap holds them from the bottom.
        const uint64_t fromBottom = *height - 1 - place / *width;
        found->m_places.push_back(static_cast<uint32_t>(fromBottom * *width + place % *width));
        const auto channel = [&](int offset) { return static_cast<uint8_t>(colours[index * 3 + offset]); };
        found->m_colours.push_back({channel(0), channel(1), channel(2), 255});
    }
    return found;
}

void ColouringArt::Show(bool isColouring)
{
    Texture* art = m_art.Get();
    const bool isShown = !m_drawn.empty();
    if (!art || m_places.empty() || isShown == isColouring) return;
    if (isColouring) {
        m_drawn = art->SwapPixels(m_places, m_colours);
    } else {
        art->SwapPixels(m_places, m_drawn);
        m_drawn.clear();
    }
}

} // namespace Palwick
