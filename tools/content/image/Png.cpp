/*
 * Turns images into PNG bytes in memory and back through libspng. Encoding first tries a palette
 * with one byte per pixel and falls back to direct colour when there are too many colours. The
 * header, the palette and the sample bytes all come from the same Samples, so they must agree. Any
 * error status from the library becomes a Refusal by way of Check.
 */
#include "image/Png.h"

#include "support/Refusal.h"

#include <spng.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <unordered_map>

namespace ContentTool {

namespace {

constexpr int kCompressionLevel = 6;
constexpr size_t kLargestPalette = 256;

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void Check(int status)
{
    if (status != SPNG_OK) throw Refusal("PNG: {}", spng_strerror(status));
}

/// An image's pixels in the form that they are stored in.
struct Samples {
    uint8_t colourType;
    std::vector<uint8_t> bytes;
    std::vector<Pixel> palette;
};

// Gives each distinct pixel, alpha included, the next free index, or returns nothing once there
// are more than 256. Equal neighbours are handled as one run, with a single lookup for all of
// them.
std::optional<Samples> Indexed(const Image& image)
{
    Samples samples{SPNG_COLOR_TYPE_INDEXED, std::vector<uint8_t>(image.values.size())};
    std::unordered_map<uint32_t, uint8_t> indices;
    auto sample = samples.bytes.begin();
    for (auto run = image.values.begin(), end = run; run != image.values.end(); run = end) {
        end = std::find_if(run, image.values.end(), [colour = *run](Pixel pixel) { return pixel != colour; });
        const auto [index, isNew] = indices.try_emplace(std::bit_cast<uint32_t>(*run), samples.palette.size());
        if (isNew) samples.palette.push_back(*run);
        // Must come before the fill: for the 257th colour the index 256 has wrapped to 0 in its
        // byte, and would stand for the wrong colour.
        if (samples.palette.size() > kLargestPalette) return std::nullopt;
        sample = std::fill_n(sample, end - run, index->second);
    }
    return samples;
}

// One pixel that is not opaque is enough to store alpha for all of them, at 4 bytes a pixel
// instead of 3.
Samples Direct(const Image& image)
{
    const bool alpha = std::ranges::any_of(image.values, [](Pixel pixel) { return pixel.a != 255; });
    Samples samples{static_cast<uint8_t>(alpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR),
        std::vector<uint8_t>(image.values.size() * (alpha ? 4 : 3))};
    uint8_t* sample = samples.bytes.data();
    for (const Pixel pixel : image.values) {
        *sample++ = pixel.r;
        *sample++ = pixel.g;
        *sample++ = pixel.b;
        if (alpha) *sample++ = pixel.a;
    }
    return samples;
}

void SetPalette(const Codec& codec, const std::vector<Pixel>& palette)
{
    spng_plte colours{.n_entries = static_cast<uint32_t>(palette.size())};
    spng_trns alphas{.n_type3_entries = colours.n_entries};
    // Colours and alphas keep the order in which Indexed found them, since the samples refer to
    // them by position.
    for (size_t index = 0; index < palette.size(); ++index) {
        colours.entries[index] = {palette[index].r, palette[index].g, palette[index].b};
        alphas.type3_alpha[index] = palette[index].a;
    }
    Check(spng_set_plte(codec.get(), &colours));
    Check(spng_set_trns(codec.get(), &alphas));
}

} // namespace

std::string EncodePng(const Image& image)
{
    std::optional<Samples> indexed = Indexed(image);
    const Samples samples = indexed ? std::move(*indexed) : Direct(image);

    const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<uint32_t>(image.width),
        .height = static_cast<uint32_t>(image.height),
        .bit_depth = 8,
        .color_type = samples.colourType};
    Check(spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1));
    Check(spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel));
    // Flat art comes out smaller with no filter, and several times sooner.
    Check(spng_set_option(codec.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));
    Check(spng_set_ihdr(codec.get(), &header));
    // Only indexed samples have a palette; Direct leaves it empty.
    if (!samples.palette.empty()) SetPalette(codec, samples.palette);
    Check(
        spng_encode_image(codec.get(), samples.bytes.data(), samples.bytes.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));

    size_t size = 0;
    int status = SPNG_OK;
    // The library hands this buffer over to the caller, who must release it with `free`. The
    // string returned below is a copy, made before that happens.
    const std::unique_ptr<void, decltype(&free)> bytes(spng_get_png_buffer(codec.get(), &size, &status), free);
    Check(status);
    return {static_cast<const char*>(bytes.get()), size};
}

Image DecodePng(std::string_view bytes)
{
    const Codec codec(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header{};
    Check(spng_set_png_buffer(codec.get(), bytes.data(), bytes.size()));
    Check(spng_get_ihdr(codec.get(), &header));

    // The size is known only once the header has been read, and the decoder needs the whole buffer
    // ready beforehand.
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    // RGBA8 matches the four bytes of a Pixel, whatever form the file uses. SPNG_DECODE_TRNS
    // applies stored transparency, without which the alphas that SetPalette writes would be lost.
    Check(spng_decode_image(
        codec.get(), image.values.data(), image.values.size() * sizeof(Pixel), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    return image;
}

} // namespace ContentTool
