/*
 * Parses SVG text with librsvg and draws it through Cairo straight into an Image's memory. Render
 * and RenderOnWhite differ only in size and ground, and share Draw, which ends by turning Cairo's
 * premultiplied words into straight-alpha pixels. The parsed handle lives as long as the document,
 * so a stylesheet set once applies to later drawings.
 */
#include "image/SvgDocument.h"

#include "support/Refusal.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>

namespace ContentTool {

namespace {

constexpr double kDotsPerInch = 96;
constexpr double kLargestSide = 4096;

// Takes over `error`, which may be null, and frees it before throwing, so the message is copied
// first. A message of nothing but blanks becomes empty, as `npos` + 1 is 0.
[[noreturn]] void Refuse(std::string_view what, GError* error)
{
    std::string reason = error ? error->message : "no reason given";
    g_clear_error(&error);
    reason.erase(reason.find_last_not_of(" \n") + 1);
    throw Refusal("{}: {}", what, reason);
}

/// Cairo draws premultiplied ARGB words; `drawn` is one of those in a pixel's place.
Pixel Straightened(Pixel drawn)
{
    const auto word = std::bit_cast<uint32_t>(drawn);
    const uint32_t alpha = word >> 24;
    // Avoids a division by 0 below; a fully transparent pixel has no colour to recover.
    if (alpha == 0) return {};
    const auto channel = [word, alpha](int shift) {
        const uint32_t value = word >> shift & 0xff;
        // Undoes the premultiplication, rounding to the nearest: 64 at alpha 128 gives (64 * 255 +
        // 64) / 128 = 128.
        return static_cast<uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

struct SvgDocument::Handle {
    RsvgHandle* svg = nullptr;

    // Also runs when the constructor throws after making the Handle; a null `svg` is left alone.
    ~Handle() { g_clear_object(&svg); }
};

SvgDocument::SvgDocument(std::string_view text) : m_handle(std::make_unique<Handle>())
{
    if (text.empty()) throw Refusal("not an SVG: the file is empty");
    GError* error = nullptr;
    m_handle->svg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!m_handle->svg) Refuse("not an SVG", error);
    rsvg_handle_set_dpi(m_handle->svg, kDotsPerInch);
}

// Defined here because the unique_ptr needs the complete Handle to delete it, and the header only
// declares it.
SvgDocument::~SvgDocument() = default;

Image SvgDocument::Render() const
{
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(m_handle->svg, &width, &height))
        throw Refusal("the SVG states no width and height");
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        throw Refusal("the SVG is {} x {} pixels, and a side must be from 1 to {}", width, height, kLargestSide);
    return Draw(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)), {});
}

Image SvgDocument::RenderOnWhite(int width, int height) const
{
    return Draw(width, height, kWhitePixel);
}

void SvgDocument::UseCrispEdges()
{
    // `!important` lets these rules win over the drawing's own styles.
    constexpr std::string_view kStyle =
        "* { shape-rendering: crispEdges !important; text-rendering: optimizeSpeed !important; }";
    GError* error = nullptr;
    if (!rsvg_handle_set_stylesheet(
            m_handle->svg, reinterpret_cast<const guint8*>(kStyle.data()), kStyle.size(), &error))
        Refuse("cannot style the SVG", error);
}

Image SvgDocument::Draw(int width, int height, Pixel ground) const
{
    // Cairo takes this ground as premultiplied. Clear and opaque white read the same either way,
    // but a half-transparent ground would need converting first.
    Image image(width, height, ground);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.values.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);

    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(m_handle->svg, canvas, &viewport, &error);
    // Both must go before the pixels are read or the error is thrown: the surface only borrows the
    // image's memory, and pending drawing is flushed into it.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) Refuse("cannot draw the SVG", error);

    for (Pixel& pixel : image.values)
        pixel = Straightened(pixel);
    return image;
}

} // namespace ContentTool
