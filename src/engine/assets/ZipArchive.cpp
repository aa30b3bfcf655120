#include "engine/assets/ZipArchive.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <zip.h>

#include <utility>

namespace Engine {

namespace {

constexpr uint64_t kLargestContents = 256 << 20;

[[noreturn]] void Refuse(const std::string& reason)
{
    throw Error("BundleError", reason);
}

zip_t* OpenZip(const std::string& bytes)
{
    // libzip takes no bytes at all for a new archive.
    if (bytes.empty()) Refuse("the file is empty");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (archive) return archive;
    zip_source_free(source);
    Refuse(reason);
}

} // namespace

ZipArchive::ZipArchive(std::string bytes) : m_bytes(std::move(bytes)), m_zip(OpenZip(m_bytes), &zip_discard)
{
    uint64_t room = kLargestContents;
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_zip.get(), 0); ++index) {
        zip_stat_t facts;
        if (zip_stat_index(m_zip.get(), index, 0, &facts) != 0) Refuse(zip_strerror(m_zip.get()));
        if (facts.size > room) Refuse(fmt::format("{} claims {} bytes, which is too large", facts.name, facts.size));
        room -= facts.size;
        m_entries.push_back({facts.name, facts.size});
    }
}

std::shared_ptr<ZipArchive> ZipArchive::FromFile(const std::string& path)
{
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw StorageError(StorageError::kFileNotFound, "there is no " + path);
    return std::make_shared<ZipArchive>(std::move(*bytes));
}

std::string ZipArchive::Read(size_t index) const
{
    const Entry& entry = m_entries.at(index);
    // Asking for a byte too many reaches the end, where the checksum is compared, and shows up a false size.
    std::string bytes(entry.size + 1, '\0');
    const std::scoped_lock lock(m_mutex);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_zip.get(), index, 0), &zip_fclose);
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

} // namespace Engine
