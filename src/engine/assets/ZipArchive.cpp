/*
 * Reads ZIP entries through libzip, with one handle and one mutex for each archive. Construction
 * lists the entries and holds their claimed sizes to a limit; after that `Read` inflates an entry
 * whole, and a `Reader` hands it out in pieces. Both lock the archive for each call rather than
 * for their lifetime, so several readers can take turns on it.
 */
#include "engine/assets/ZipArchive.h"

#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <cstdio>
#include <utility>

namespace Engine {

namespace {

[[noreturn]] void Refuse(const std::string& reason)
{
    throw Error("BundleError", reason);
}

/// Takes the source, whether or not the archive opens.
zip_t* OpenZip(zip_source_t* source, zip_error_t& error)
{
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // Copied first, because `zip_error_fini` frees the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (archive) return archive;
    // Only a successful open hands the source to the archive; after a failure it is still ours to
    // free. A null source is ignored.
    zip_source_free(source);
    Refuse(reason);
}

// libzip reads straight from `bytes` without copying them, so they must outlive the archive. That
// is why `m_bytes` is declared before `m_zip`: it is built first and destroyed last.
zip_t* OpenZip(const std::string& bytes)
{
    // libzip takes no bytes at all for a new archive.
    if (bytes.empty()) Refuse("the file is empty");
    zip_error_t error;
    zip_error_init(&error);
    return OpenZip(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error), error);
}

} // namespace

ZipArchive::ZipArchive(std::string bytes, uint64_t largestContents)
    : ZipArchive(std::move(bytes), nullptr, largestContents)
{}

/// The sizes are only claims, but reading an entry checks its own.
ZipArchive::ZipArchive(std::string bytes, zip* archive, uint64_t largestContents)
    : m_bytes(std::move(bytes)), m_zip(archive ? archive : OpenZip(m_bytes), &zip_discard)
{
    // Counts down instead of adding up, so that huge claims cannot overflow a sum. With a limit of
    // 100, entries of 60 and 50 leave room for 40 after the first, and the second is refused.
    uint64_t room = largestContents;
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_zip.get(), 0); ++index) {
        zip_stat_t facts;
        if (zip_stat_index(m_zip.get(), index, 0, &facts) != 0) Refuse(zip_strerror(m_zip.get()));
        if (facts.size > room)
            Refuse(fmt::format(
                "{} claims {} bytes, which takes the contents past {} bytes", facts.name, facts.size, largestContents));
        room -= facts.size;
        // None is skipped, so a position in `m_entries` is also libzip's index.
        m_entries.push_back({facts.name, facts.size});
    }
}

std::shared_ptr<ZipArchive> ZipArchive::FromFile(const std::string& path, uint64_t largestContents)
{
    const FileDescriptor descriptor = Files::OpenToRead(path);
    if (!descriptor.IsOpen()) throw StorageError(StorageError::kFileNotFound, "there is no " + path);
    // The stream closes a copy of its own.
    const int copy = fcntl(descriptor.Number(), F_DUPFD_CLOEXEC, 0);
    FILE* file = copy >= 0 ? fdopen(copy, "rb") : nullptr;
    if (!file) {
        // `fdopen` takes the descriptor over only when it succeeds.
        if (copy >= 0) close(copy);
        throw StorageError(StorageError::kInputOutput, "cannot read " + path);
    }
    zip_error_t error;
    zip_error_init(&error);
    // From offset 0 to the end of the file, which is what -1 asks for. On success the source owns
    // the stream and closes it.
    zip_source_t* source = zip_source_filep_create(file, 0, -1, &error);
    if (!source) {
        fclose(file);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Refuse(fmt::format("cannot read {}: {}", path, reason));
    }
    return std::shared_ptr<ZipArchive>(new ZipArchive({}, OpenZip(source, error), largestContents));
}

std::string ZipArchive::Read(size_t index) const
{
    const Entry& entry = m_entries.at(index);
    // Asking for a byte too many reaches the end, where the checksum is compared, and shows up a false size.
    std::string bytes(entry.size + 1, '\0');
    const std::scoped_lock lock(m_mutex);
    // Declared after the lock, so it is closed before the mutex is released.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_zip.get(), index, 0), &zip_fclose);
    // For an entry that claims 10 bytes, the first call asks for 11 and must get 10, and the next
    // must get 0: more means a false size, and -1 an error met at the end.
    if (!file || std::cmp_not_equal(zip_fread(file.get(), bytes.data(), bytes.size()), entry.size) ||
        zip_fread(file.get(), &bytes.back(), 1) != 0)
        Refuse(entry.name + " is damaged");
    bytes.pop_back();
    return bytes;
}

void ZipArchive::Verify() const
{
    for (size_t index = 0; index < m_entries.size(); ++index)
        Read(index);
}

ZipArchive::Reader::Reader(std::shared_ptr<const ZipArchive> archive, size_t index)
    : m_archive(std::move(archive)), m_index(index), m_size(m_archive->m_entries.at(index).size)
{
    const std::scoped_lock lock(m_archive->m_mutex);
    Reopen();
}

ZipArchive::Reader::~Reader()
{
    const std::scoped_lock lock(m_archive->m_mutex);
    if (m_file) zip_fclose(m_file);
}

size_t ZipArchive::Reader::Read(void* into, size_t size)
{
    // With 100 bytes in all and 90 read, asking for 64 gives 10.
    size = static_cast<size_t>(std::min<uint64_t>(size, m_size - m_position));
    if (size == 0) return 0;
    const std::scoped_lock lock(m_archive->m_mutex);
    if (std::cmp_not_equal(zip_fread(m_file, into, size), size))
        Refuse(m_archive->m_entries[m_index].name + " is damaged");
    m_position += size;
    return size;
}

void ZipArchive::Reader::Seek(uint64_t position)
{
    position = std::min(position, m_size);
    {
        const std::scoped_lock lock(m_archive->m_mutex);
        // Only a stored entry can seek; a compressed one is read again from the start, or on to the place.
        if (zip_fseek(m_file, static_cast<zip_int64_t>(position), SEEK_SET) == 0) {
            m_position = position;
            return;
        }
        // Going back from 50000 to 20000 in a compressed entry reopens it, then reads 16384 and
        // 3616 bytes to get there. The lock ends with this block because `Read` takes it again,
        // and the mutex is not recursive.
        if (position < m_position) Reopen();
    }
    std::array<char, 16 << 10> skipped;
    while (m_position < position)
        Read(skipped.data(), static_cast<size_t>(std::min<uint64_t>(skipped.size(), position - m_position)));
}

// The caller must hold the archive's mutex.
void ZipArchive::Reader::Reopen()
{
    // Cleared as it is closed, so that if the opening below fails the destructor does not close it
    // twice.
    if (m_file) zip_fclose(std::exchange(m_file, nullptr));
    m_position = 0;
    m_file = zip_fopen_index(m_archive->m_zip.get(), m_index, 0);
    if (!m_file) Refuse(m_archive->m_entries[m_index].name + " is damaged");
}

} // namespace Engine
