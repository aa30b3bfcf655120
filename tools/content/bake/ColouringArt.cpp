/*
 * Packs the pixels in which two equally large images differ into a string, and patches them back
 * into the first image. Encoding gathers gaps and colours side by side in one pass, then writes
 * header, gaps and colours one after the other. Decoding therefore walks two places in the same
 * bytes at once, and refuses data whose size, length or positions do not match the image.
 */
#include "bake/ColouringArt.h"

#include "support/Refusal.h"

namespace ContentTool::Baking {

namespace {

void PutInt(std::string& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

uint32_t TakeInt(std::string_view& bytes)
{
    if (bytes.size() < 4) throw Refusal("the colouring art is cut short");
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[shift / 8])) << shift;
    bytes.remove_prefix(4);
    return value;
}

} // namespace

std::string EncodeColouringArt(const Image& drawn, const Image& shown)
{
    std::vector<uint32_t> gaps;
    std::string colours;
    // One before the first pixel, so that the first gap is simply its index: changes at 5, 6 and 9
    // give gaps of 5, 0 and 2.
    int64_t last = -1;
    for (int64_t index = 0; index < std::ssize(drawn.values); ++index) {
        const Pixel& pixel = shown.values[index];
        if (pixel == drawn.values[index]) continue;
        gaps.push_back(static_cast<uint32_t>(index - last - 1));
        colours += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b)};
        last = index;
    }
    std::string bytes;
    PutInt(bytes, static_cast<uint32_t>(drawn.width));
    PutInt(bytes, static_cast<uint32_t>(drawn.height));
    PutInt(bytes, static_cast<uint32_t>(gaps.size()));
    for (const uint32_t gap : gaps)
        PutInt(bytes, gap);
    return bytes + colours;
}

Image WithColouringArt(Image drawn, std::string_view bytes)
{
    const uint32_t width = TakeInt(bytes);
    const uint32_t height = TakeInt(bytes);
    const uint32_t count = TakeInt(bytes);
    // Seven bytes a pixel: four of gap, three of colour. An exact match also means that neither
    // loop read below can run past the end.
    if (width != static_cast<uint32_t>(drawn.width) || height != static_cast<uint32_t>(drawn.height) ||
        bytes.size() != static_cast<size_t>(count) * 7)
        throw Refusal("the colouring art does not fit the art");
    std::string_view colours = bytes.substr(static_cast<size_t>(count) * 4);
    uint64_t index = 0;
    for (uint32_t pixel = 0; pixel < count; ++pixel) {
        // Undoes the encoder's subtraction: gaps of 5, 0 and 2 lead to 5, then 5 + 0 + 1 = 6, then
        // 6 + 2 + 1 = 9.
        index += TakeInt(bytes) + (pixel == 0 ? 0 : 1);
        if (index >= drawn.values.size()) throw Refusal("the colouring art lies outside the art");
        const auto channel = [&](int offset) { return static_cast<uint8_t>(colours[pixel * 3 + offset]); };
        drawn.values[index] = {channel(0), channel(1), channel(2), 255};
    }
    return drawn;
}

} // namespace ContentTool::Baking
