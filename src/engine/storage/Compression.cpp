/*
 * Converts byte strings held in memory to and from gzip, through zlib, and to and from Base64
 * text. The two pairs share no state beyond constants. Both decoders answer with nullopt for input
 * they refuse, while Gzip throws when zlib cannot be set up.
 */
#include "engine/storage/Compression.h"

#include <array>
#include <cstdint>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace Engine {

namespace {

constexpr size_t kLargestInflated = 64 << 20;
/// The largest window, with a gzip header in place of zlib's own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Points into the bytes without copying them, so they must outlive the stream. The fields left out
// are zero, which makes zlib use its own allocator.
z_stream StreamOver(std::string_view bytes)
{
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

} // namespace

std::string Gzip(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // deflateBound gives the worst case, so a single call with Z_FINISH has room for everything;
    // the surplus is cut off afterwards.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    std::string plain;
    std::array<char, 16'384> chunk{};
    int state = inflateInit2(&stream, kGzipWindow);
    // Input that is cut short ends the loop too, as inflate then reports Z_BUF_ERROR. The limit is
    // checked between chunks, so plain can pass it by one chunk at most.
    while (state == Z_OK && plain.size() <= kLargestInflated) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        state = inflate(&stream, Z_NO_FLUSH);
        plain.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (state != Z_STREAM_END || plain.size() > kLargestInflated) return std::nullopt;
    return plain;
}

std::string Base64Encode(std::string_view bytes)
{
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // The cast keeps bytes from 128 up from spreading their sign over the earlier bits.
        bits = bits << 8 | static_cast<uint8_t>(byte);
        for (count += 8; count >= 6; count -= 6)
            text += kBase64[bits >> (count - 6) & 63];
    }
    // Fills the last digit with zero bits: "M" is 77, giving 19 and then 16, so "TQ", which is
    // padded to "TQ==".
    if (count > 0) text += kBase64[bits << (6 - count) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // Takes off two signs at most; one that remains is not in the alphabet and fails the lookup
    // below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding)
        digits.pop_back();

    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char digit : digits) {
        const size_t value = kBase64.find(digit);
        if (value == kBase64.npos) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        // "TQ" gathers 12 bits, 1232; shifted right by 4 that is 77, "M", and the last four bits
        // are dropped.
        for (count += 6; count >= 8; count -= 8)
            bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

} // namespace Engine
