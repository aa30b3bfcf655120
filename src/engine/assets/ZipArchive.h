#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace Engine {

/// A ZIP file in memory, readable from any thread. A bundle shares it with the threads that decode its assets.
/// Failures throw `Error`.
class ZipArchive {
public:
    struct Entry {
        std::string name;
        uint64_t size = 0;
    };

    /// Refuses one whose entries claim an absurd size.
    explicit ZipArchive(std::string bytes);
    static std::shared_ptr<ZipArchive> FromFile(const std::string& path);

    const std::string& Bytes() const { return m_bytes; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    std::string Read(size_t index) const;
    /// Reads every entry, for the sake of its checksum.
    void Verify() const;

private:
    std::string m_bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_zip;
    std::vector<Entry> m_entries;
    mutable std::mutex m_mutex;
};

} // namespace Engine
