/*
 * Decodes, measures, encodes and shrinks images held as RGBA pixels. Rows are stored bottom first,
 * while PNG and JPEG run from the top, so the row loops of the codecs turn `y` over. Inside, a
 * failure is thrown as an `Error`; `Guarded` turns it into an empty result for `Decode` and
 * `Measure`, while the encoders let it through. JPEG calls go through `JpegFailures::Run`, which
 * brings libjpeg's errors back by a long jump before throwing. Shrinking averages the source
 * pixels under each new pixel, one axis after the other.
 */
#include "engine/assets/Bitmap.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <spng.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

// At four bytes a pixel, the largest square image takes 256 MiB.
constexpr uint32_t kLongestSide = 8192;
constexpr size_t kLargestPngChunk = 8 << 20;

[[noreturn]] void Refuse(const std::string& reason)
{
    throw Error("ImageError", reason);
}

/// Fresh memory comes a page at a time, which for a large image can take longer than decoding it. This is only advice.
void PreferHugePages(void* memory, size_t bytes)
{
    constexpr size_t kHugePage = 2 << 20;
    // `std::align` moves `memory` up to a huge page boundary and takes what it skipped off
    // `bytes`, or returns null if no whole huge page fits. A block of 5 MiB that starts 1 MiB past
    // a boundary has its last 4 MiB advised.
    if (std::align(kHugePage, kHugePage, memory, bytes)) madvise(memory, bytes - bytes % kHugePage, MADV_HUGEPAGE);
}

PixelSize CheckedSize(uint32_t width, uint32_t height)
{
    // Compared while still unsigned, so the conversions to `int` below cannot overflow.
    if (width > kLongestSide || height > kLongestSide) Refuse(fmt::format("{} x {} is too large", width, height));
    return {static_cast<int>(width), static_cast<int>(height)};
}

Bitmap BitmapToDecodeInto(uint32_t width, uint32_t height)
{
    Bitmap bitmap;
    bitmap.size = CheckedSize(width, height);
    const size_t count = size_t{width} * height;
    // `reserve` gets the memory without writing to it, and `resize` then fills it. The advice has
    // to come between the two, since it matters when pages are first touched.
    bitmap.pixels.reserve(count);
    PreferHugePages(bitmap.pixels.data(), count * sizeof(Color32));
    bitmap.pixels.resize(count);
    return bitmap;
}

size_t RowBytes(const Bitmap& bitmap)
{
    return bitmap.size.width * sizeof(Color32);
}

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void CheckPng(int result)
{
    // spng returns `SPNG_EOI` with the last row of an image, so it counts as success.
    if (result != SPNG_OK && result != SPNG_EOI) Refuse(fmt::format("PNG: {}", spng_strerror(result)));
}

// The context reads straight from `bytes`, which must outlive it.
PngContext ReadPngHeader(std::string_view bytes, spng_ihdr& header)
{
    PngContext png(spng_ctx_new(0), &spng_ctx_free);
    CheckPng(spng_set_chunk_limits(png.get(), kLargestPngChunk, kLargestPngChunk));
    CheckPng(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
    CheckPng(spng_get_ihdr(png.get(), &header));
    return png;
}

Bitmap DecodePng(std::string_view bytes)
{
    spng_ihdr header{};
    const PngContext png = ReadPngHeader(bytes, header);
    Bitmap bitmap = BitmapToDecodeInto(header.width, header.height);

    // With the progressive flag this call only prepares the decoding, so it needs no output
    // buffer; the rows follow in the loop.
    CheckPng(spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));
    // An interlaced image brings the same row several times, each time with more of its pixels, so
    // the row number must come from spng and not from a counter. The loop ends when spng has no
    // further row to report.
    for (spng_row_info row{}; spng_get_row_info(png.get(), &row) == SPNG_OK;) {
        const int y = bitmap.size.height - 1 - static_cast<int>(row.row_num);
        CheckPng(spng_decode_row(png.get(), &bitmap.At(0, y), RowBytes(bitmap)));
    }
    return bitmap;
}

/// libjpeg reports a failure by calling a function that must not return, and an exception cannot safely cross it.
struct JpegFailures : jpeg_error_mgr {
    JpegFailures() : jpeg_error_mgr()
    {
        // This fills in the whole table of handlers, so the two replacements must come after it.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr jpeg) {
            // `err` points to the base part of this very object, which makes the downcast valid.
            // The text is formatted before the jump, while libjpeg's error details are at hand.
            auto& self = *static_cast<JpegFailures*>(jpeg->err);
            self.format_message(jpeg, self.message.data());
            std::longjmp(self.escape, 1);
        };
        // A warning means damage, such as a file that was cut short.
        emit_message = [](j_common_ptr jpeg, int level) {
            if (level < 0) jpeg->err->error_exit(jpeg);
        };
    }

    /// `calls` must have no local with a destructor.
    template <class Calls>
    void Run(Calls calls)
    {
        // `setjmp` returns a second time, with 1, when a handler jumps, and the exception is then
        // thrown from here with no libjpeg frame in between. The jump is valid only while this
        // `Run` is active, so libjpeg calls that can fail belong inside one.
        if (setjmp(escape)) Refuse(fmt::format("JPEG: {}", message.data()));
        calls();
    }

    std::jmp_buf escape{};
    std::array<char, JMSG_LENGTH_MAX> message{};
};

JSAMPROW JpegRow(const Bitmap& bitmap, JDIMENSION fromTop)
{
    const int y = bitmap.size.height - 1 - static_cast<int>(fromTop);
    // libjpeg takes rows as non-const in both directions; when encoding, it only reads them.
    return reinterpret_cast<JSAMPROW>(const_cast<Color32*>(&bitmap.At(0, y)));
}

/// Reads as far as the size; the rest is read if `decode` is given it.
template <class Decode>
auto ReadJpeg(std::string_view bytes, Decode decode)
{
    JpegFailures failures;
    jpeg_decompress_struct jpeg{.err = &failures};
    // The struct starts zeroed, so destroying it is valid even if creating it failed. It is
    // declared after `failures`, and so is destroyed while its error handlers still exist.
    const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> cleanUp(
        &jpeg, &jpeg_destroy_decompress);
    failures.Run([&] {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, TRUE);
    });
    return decode(jpeg, failures);
}

Bitmap DecodeJpeg(std::string_view bytes)
{
    return ReadJpeg(bytes, [](jpeg_decompress_struct& jpeg, JpegFailures& failures) {
        // Made outside `Run`, because a long jump past the bitmap would skip its destructor.
        Bitmap bitmap = BitmapToDecodeInto(jpeg.image_width, jpeg.image_height);
        failures.Run([&] {
            // Reading the header chooses a default colour space, so this must come after it and
            // before decompression starts. JPEG has no alpha, and libjpeg-turbo fills it in as
            // opaque.
            jpeg.out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(&jpeg);
            while (jpeg.output_scanline < jpeg.output_height) {
                JSAMPROW row = JpegRow(bitmap, jpeg.output_scanline);
                jpeg_read_scanlines(&jpeg, &row, 1);
            }
        });
        return bitmap;
    });
}

// The first bytes choose the format. Only an `Error` becomes an empty result; other exceptions,
// such as running out of memory, pass through.
template <class Read>
auto Guarded(std::string_view bytes, std::string* error, Read read) -> std::optional<decltype(read(bytes, true))>
{
    try {
        if (bytes.starts_with("\x89PNG")) return read(bytes, true);
        if (bytes.starts_with("\xff\xd8")) return read(bytes, false);
        Refuse("neither PNG nor JPEG");
    } catch (const Error& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::string* error)
{
    return Guarded(
        bytes, error, [](std::string_view image, bool isPng) { return isPng ? DecodePng(image) : DecodeJpeg(image); });
}

// Stops after the header, so an image that is damaged further on can still be measured although
// `Decode` refuses it.
std::optional<PixelSize> Bitmap::Measure(std::string_view bytes, std::string* error)
{
    return Guarded(bytes, error, [](std::string_view image, bool isPng) {
        if (isPng) {
            spng_ihdr header{};
            ReadPngHeader(image, header);
            return CheckedSize(header.width, header.height);
        }
        return ReadJpeg(image, [](const jpeg_decompress_struct& jpeg, JpegFailures&) {
            return CheckedSize(jpeg.image_width, jpeg.image_height);
        });
    });
}

std::string Bitmap::EncodePng() const
{
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    std::string bytes;
    const auto append = [](spng_ctx*, void* result, void* data, size_t length) {
        static_cast<std::string*>(result)->append(static_cast<const char*>(data), length);
        return 0;
    };
    CheckPng(spng_set_png_stream(png.get(), append, &bytes));
    // On flat art this is five times as fast as the defaults, and no larger.
    CheckPng(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 1));
    CheckPng(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));
    spng_ihdr header{.width = static_cast<uint32_t>(size.width),
        .height = static_cast<uint32_t>(size.height),
        .bit_depth = 8,
        .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    CheckPng(spng_set_ihdr(png.get(), &header));
    CheckPng(spng_encode_image(png.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
    // The top row is the last one stored, so the loop counts down. Finalizing was asked for above,
    // so the last row also writes the end of the file.
    for (int y = size.height - 1; y >= 0; --y)
        CheckPng(spng_encode_row(png.get(), &At(0, y), RowBytes(*this)));
    return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const
{
    JpegFailures failures;
    jpeg_compress_struct jpeg{.err = &failures};
    const std::unique_ptr<jpeg_compress_struct, decltype(&jpeg_destroy_compress)> cleanUp(
        &jpeg, &jpeg_destroy_compress);
    // Given a null buffer, libjpeg allocates one with `malloc` and replaces it as the output
    // grows. The final address and length are set when compression finishes, and the buffer is
    // then the caller's to free.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    failures.Run([&] {
        jpeg_create_compress(&jpeg);
        jpeg.image_width = size.width;
        jpeg.image_height = size.height;
        jpeg.input_components = sizeof(Color32);
        jpeg.in_color_space = JCS_EXT_RGBA;
        // The defaults depend on the input colour space and overwrite the quality tables, so they
        // go after the one and before the other.
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, quality, TRUE);
        jpeg_mem_dest(&jpeg, &buffer, &length);
        jpeg_start_compress(&jpeg, TRUE);
        while (jpeg.next_scanline < jpeg.image_height) {
            JSAMPROW row = JpegRow(*this, jpeg.next_scanline);
            jpeg_write_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_compress(&jpeg);
    });
    // Takes ownership before the string is built, so the buffer is freed even if that throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
    return {reinterpret_cast<const char*>(buffer), length};
}

namespace {

/// For each pixel of a row of `to`, the pixels of a row of `from` that it covers, and how much of each.
struct Cover {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Cover> CoversOf(int from, int to)
{
    // Going from 5 to 2, the step is 2.5: the first new pixel takes shares of 0.4, 0.4 and 0.2
    // from pixels 0 to 2, and the second 0.2, 0.4 and 0.4 from pixels 2 to 4. The shares of a
    // pixel add up to 1, apart from rounding.
    const double step = static_cast<double>(from) / to;
    std::vector<Cover> covers(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = (i + 1) * step;
        Cover& cover = covers[static_cast<size_t>(i)];
        cover.first = static_cast<int>(start);
        for (int source = cover.first; source < from && source < end; ++source)
            cover.shares.push_back(
                static_cast<float>((std::min<double>(source + 1, end) - std::max<double>(source, start)) / step));
    }
    return covers;
}

/// Four premultiplied channels from their sums, in which each colour is weighed by its alpha.
Color32 Unweighed(const float* sums)
{
    const float alpha = sums[3];
    // Such an alpha would round to 0 anyway, and leaving here avoids a division by zero. Half
    // opaque red and half clear sum to 32512.5 and 127.5, which gives red 255 at alpha 128.
    if (alpha < 0.5f) return {0, 0, 0, 0};
    const auto channel = [](float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    return {channel(sums[0] / alpha), channel(sums[1] / alpha), channel(sums[2] / alpha), channel(alpha)};
}

} // namespace

Bitmap Bitmap::FittedWithin(int side) const
{
    const int longer = std::max(size.width, size.height);
    // An image is never enlarged; one that fits already, or a side of zero or less, yields a plain
    // copy.
    if (side <= 0 || longer <= side) return *this;
    const double scale = static_cast<double>(side) / longer;
    // A very thin image keeps at least one pixel: 1000 x 2 within 100 would otherwise round to a
    // height of 0.
    const PixelSize fitted{std::max(1, static_cast<int>(std::lround(size.width * scale))),
        std::max(1, static_cast<int>(std::lround(size.height * scale)))};
    const std::vector<Cover> columns = CoversOf(size.width, fitted.width);
    const std::vector<Cover> rows = CoversOf(size.height, fitted.height);

    // Rows first, then columns of the narrowed rows, in channels weighed by alpha so that clear pixels leave no fringe.
    const size_t narrowWidth = static_cast<size_t>(fitted.width) * 4;
    // Already as narrow as the result but still of full height, so the second stage has fewer
    // pixels to add up.
    std::vector<float> narrowed(narrowWidth * size.height);
    std::vector<float> weighed(static_cast<size_t>(size.width) * 4);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Color32 pixel = At(x, y);
            const float alpha = pixel.a;
            float* channels = &weighed[static_cast<size_t>(x) * 4];
            channels[0] = pixel.r * alpha;
            channels[1] = pixel.g * alpha;
            channels[2] = pixel.b * alpha;
            channels[3] = alpha;
        }
        float* narrow = &narrowed[y * narrowWidth];
        for (const Cover& cover : columns) {
            const float* source = &weighed[static_cast<size_t>(cover.first) * 4];
            std::array<float, 4> sums{};
            for (const float share : cover.shares) {
                for (size_t channel = 0; channel < 4; ++channel)
                    sums[channel] += source[channel] * share;
                source += 4;
            }
            narrow = std::copy(sums.begin(), sums.end(), narrow);
        }
    }
    Bitmap result(fitted);
    std::vector<float> sums(narrowWidth);
    for (int y = 0; y < fitted.height; ++y) {
        const Cover& cover = rows[static_cast<size_t>(y)];
        std::ranges::fill(sums, 0.0f);
        for (size_t i = 0; i < cover.shares.size(); ++i) {
            // `__restrict` promises that the two do not overlap, which holds as they lie in
            // separate vectors, and helps the compiler to vectorise the inner loop.
            const float* __restrict source = &narrowed[(static_cast<size_t>(cover.first) + i) * narrowWidth];
            float* __restrict sum = sums.data();
            const float share = cover.shares[i];
            for (size_t k = 0; k < narrowWidth; ++k)
                sum[k] += source[k] * share;
        }
        for (int x = 0; x < fitted.width; ++x)
            result.At(x, y) = Unweighed(&sums[static_cast<size_t>(x) * 4]);
    }
    return result;
}

Bitmap Bitmap::HalvedFor(int side) const
{
    const int longer = std::max(size.width, size.height);
    int held = longer;
    // Stops before the longer side would fall below `side`: 1000 for 200 goes to 500 and then 250,
    // as 125 would be too small. An image that cannot be halved even once is returned as a copy.
    while (side > 0 && held / 2 >= side)
        held /= 2;
    return held == longer ? *this : FittedWithin(held);
}

} // namespace Engine
