#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;
struct zip_file;

namespace Engine {

/// A ZIP file, in memory or read from its file as its entries are asked for, readable from any thread. A bundle shares
/// it with the threads that decode its assets. Failures throw `Error`.
class ZipArchive {
public:
    struct Entry {
        std::string name;
        uint64_t size = 0;
    };

    /// One entry, read a piece at a time. It keeps its archive open.
    class Reader {
    public:
        Reader(std::shared_ptr<const ZipArchive> archive, size_t index);
        Reader(const Reader&) = delete;
        ~Reader();

        uint64_t Size() const { return m_size; }
        uint64_t Position() const { return m_position; }
        /// Fewer bytes than asked for only at the end.
        size_t Read(void* into, size_t size);
        /// Beyond the end is the end.
        void Seek(uint64_t position);

    private:
        void Reopen();

        std::shared_ptr<const ZipArchive> m_archive;
        size_t m_index;
        uint64_t m_size;
        uint64_t m_position = 0;
        zip_file* m_file = nullptr;
    };

    /// What the entries of any archive may come to, inflated.
    static constexpr uint64_t kLargestContents = 256 << 20;

    /// Refuses one whose entries claim more than `largestContents` bytes in all, before any is inflated.
    explicit ZipArchive(std::string bytes, uint64_t largestContents = kLargestContents);
    /// The file is read as entries are asked for, so it must be replaced rather than rewritten while it is open.
    static std::shared_ptr<ZipArchive> FromFile(const std::string& path, uint64_t largestContents = kLargestContents);

    /// Empty for one that is read from its file.
    const std::string& Bytes() const { return m_bytes; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    std::string Read(size_t index) const;
    /// Reads every entry, for the sake of its checksum.
    void Verify() const;

private:
    ZipArchive(std::string bytes, zip* archive, uint64_t largestContents);

    std::string m_bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_zip;
    std::vector<Entry> m_entries;
    mutable std::mutex m_mutex;
};

} // namespace Engine
