#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

struct ZipEntry {
    std::string name;
    std::string bytes;
    /// A lie for the headers to tell.
    std::optional<uint32_t> claimedSize;
};

/// An uncompressed ZIP file, made by hand so that it can be wrong.
std::string ZipOf(const std::vector<ZipEntry>& entries);
/// A WAV file that holds a square wave.
std::string WavOf(float seconds);
uint32_t Crc32(const std::string& bytes);

/// Sets an environment variable for as long as it exists.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* m_name;
    std::optional<std::string> m_before;
};

} // namespace Testing
