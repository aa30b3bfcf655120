/*
 * Makes small ZIP and WAV files byte by byte, with the checksum taken from the engine's own gzip,
 * and sets environment variables for a while. The file makers append header fields of fixed width
 * through one helper, so a wrong width shifts all that follows.
 */
#include "support/Samples.h"

#include "engine/storage/Compression.h"

#include <cstdlib>

namespace Testing {

namespace {

/// Little-endian.
std::string Number(size_t value, int width)
{
    // Number(20, 2) gives the bytes 20 and 0. Higher bytes that do not fit the width are dropped,
    // and a zero of width 10 serves as a run of empty fields.
    std::string bytes;
    for (int i = 0; i < width; ++i, value >>= 8)
        bytes += static_cast<char>(value);
    return bytes;
}

} // namespace

uint32_t Crc32(const std::string& bytes)
{
    // A gzip file ends with the checksum and the length.
    const std::string gzip = Engine::Gzip(bytes);
    uint32_t crc = 0;
    // The checksum is the first four of the last eight bytes, lowest byte first. Counting from 5
    // to 8 from the end reads its highest byte first.
    for (size_t i = 5; i <= 8; ++i)
        crc = crc << 8 | static_cast<uint8_t>(gzip[gzip.size() - i]);
    return crc;
}

std::string ZipOf(const std::vector<ZipEntry>& entries)
{
    std::string files;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        // The 26 bytes that both headers of an entry share. The entry is stored as it is, so the
        // packed size is the true one; a claimed size replaces only the unpacked size.
        const std::string facts = Number(20, 2) + Number(0, 8) + Number(Crc32(entry.bytes), 4) +
            Number(entry.bytes.size(), 4) + Number(entry.claimedSize.value_or(entry.bytes.size()), 4) +
            Number(entry.name.size(), 2) + Number(0, 2);
        // Must come before `files` grows, as its size is where this entry's local header begins.
        // After an entry "a" with 3 bytes, the next begins at 30 + 1 + 3 = 34.
        directory += "PK\1\2" + Number(20, 2) + facts + Number(0, 10) + Number(files.size(), 4) + entry.name;
        files += "PK\3\4" + facts + entry.name + entry.bytes;
    }
    const std::string count = Number(entries.size(), 2);
    return files + directory + "PK\5\6" + Number(0, 4) + count + count + Number(directory.size(), 4) +
        Number(files.size(), 4) + Number(0, 2);
}

std::string WavOf(float seconds)
{
    constexpr size_t kRate = 22'050;
    std::string samples;
    // The sign changes every 25 samples, so a wave takes 50, which is 441 Hz at this rate. 0xe000
    // is -8192 as a signed sample, and 0x2000 is 8192.
    for (size_t i = 0; i < static_cast<size_t>(seconds * kRate); ++i)
        samples += Number(i / 25 % 2 ? 0x2000 : 0xe000, 2);
    return "RIFF" + Number(36 + samples.size(), 4) + "WAVEfmt " + Number(16, 4) + Number(1, 2) + Number(1, 2) +
        Number(kRate, 4) + Number(kRate * 2, 4) + Number(2, 2) + Number(16, 2) + "data" + Number(samples.size(), 4) +
        samples;
}

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : m_name(name)
{
    // Copied before the change, which may overwrite the old text. An empty optional means that the
    // variable was not set, which is not the same as set to "".
    if (const char* before = std::getenv(name)) m_before = before;
    setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable()
{
    m_before ? setenv(m_name, m_before->c_str(), 1) : unsetenv(m_name);
}

} // namespace Testing
