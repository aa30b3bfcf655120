#include "image/Png.h"

#include "support/Refusal.h"

#include <spng.h>

#include <algorithm>
#include <memory>

namespace ContentTool {

namespace {

/// On flat art the quick levels with no filter give the smallest files, and five times sooner.
constexpr int kCompressionLevel = 2;

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void Check(int status)
{
    if (status != SPNG_OK) throw Refusal("PNG: {}", spng_strerror(status));
}

std::vector<uint8_t> Packed(const Image& image, bool colour, bool alpha)
{
    std::vector<uint8_t> samples(image.values.size() * ((colour ? 3 : 1) + (alpha ? 1 : 0)));
    uint8_t* sample = samples.data();
    for (const Pixel pixel : image.values) {
        *sample++ = pixel.r;
        if (colour) {
            *sample++ = pixel.g;
            *sample++ = pixel.b;
        }
        if (alpha) *sample++ = pixel.a;
    }
    return samples;
}

uint8_t ColourType(bool colour, bool alpha)
{
    if (colour) return alpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    return alpha ? SPNG_COLOR_TYPE_GRAYSCALE_ALPHA : SPNG_COLOR_TYPE_GRAYSCALE;
}

} // namespace

std::string EncodePng(const Image& image)
{
    const bool colour = std::ranges::any_of(image.values, [](Pixel p) { return p.r != p.g || p.r != p.b; });
    const bool alpha = std::ranges::any_of(image.values, [](Pixel p) { return p.a != 255; });
    const std::vector<uint8_t> samples = Packed(image, colour, alpha);

    const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<uint32_t>(image.width),
        .height = static_cast<uint32_t>(image.height),
        .bit_depth = 8,
        .color_type = ColourType(colour, alpha)};
    Check(spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1));
    Check(spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel));
    Check(spng_set_option(codec.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));
    Check(spng_set_ihdr(codec.get(), &header));
    Check(spng_encode_image(codec.get(), samples.data(), samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));

    size_t size = 0;
    int status = SPNG_OK;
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

    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    Check(spng_decode_image(
        codec.get(), image.values.data(), image.values.size() * sizeof(Pixel), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    return image;
}

} // namespace ContentTool
