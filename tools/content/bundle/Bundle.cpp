/*
 * Packs named byte strings into a ZIP archive and unpacks them again, wholly in memory, through
 * libzip. Packing opens an archive over an empty buffer, adds the entries in the map's order of
 * names, closes the archive and only then reads the buffer back. Check turns a failed libzip call
 * into a Refusal with the archive's own message, so the archive must still be open when it runs.
 */
#include "bundle/Bundle.h"

#include "support/Refusal.h"

#include <zip.h>

#include <memory>

namespace ContentTool {

namespace {

/// 1 January 1980, the first day that a ZIP file can name.
constexpr zip_uint16_t kEntryDate = 1 << 5 | 1;
constexpr zip_uint32_t kDeflateLevel = 6;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOf(std::string_view bytes)
{
    // The 0 leaves the buffer with the caller: libzip only borrows the bytes, so they must outlive
    // the archive that reads them.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive shares the source, which so outlives it.
Archive Open(const Source& source, int flags)
{
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) throw Refusal("not a bundle");
    // A successful open takes over one reference, and the unique_ptr will free another. After a
    // failed open there is just the one, hence the order.
    zip_source_keep(source.get());
    return archive;
}

void Check(const Archive& archive, bool succeeded)
{
    if (!succeeded) throw Refusal("ZIP: {}", zip_strerror(archive.get()));
}

void Add(const Archive& archive, const std::string& name, std::string_view bytes)
{
    const Source source = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(archive, index >= 0);
    // As in Open, the extra reference is due only once the archive has accepted the source.
    zip_source_keep(source.get());

    // Deflating images and sounds gains next to nothing, and the game would pay for it at every load.
    const bool stored = name.ends_with(".png") || name.ends_with(".wav");
    Check(archive,
        zip_set_file_compression(archive.get(), index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDeflateLevel) == 0);
    // Without a fixed date libzip would stamp the current time, and equal entries would give
    // different bytes.
    Check(archive, zip_file_set_dostime(archive.get(), index, 0, kEntryDate, 0) == 0);
}

std::string Contents(const Source& source)
{
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0)
        throw Refusal("ZIP: cannot read the bundle back");
    std::string bytes(status.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

} // namespace

std::string PackBundle(const FileSet& entries)
{
    // libzip writes no archive when it closes one without entries, so there would be nothing to
    // read back.
    if (entries.empty()) throw Refusal("the bundle is empty");
    const Source target = SourceOf({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries)
        Add(archive, name, bytes);

    // The entries are read and compressed here, not in Add. If closing fails the archive stays
    // open, for Check to ask and the unique_ptr to discard.
    Check(archive, zip_close(archive.get()) == 0);
    std::ignore = archive.release(); // Closing has freed it.
    return Contents(target);
}

FileSet UnpackBundle(std::string_view bytes)
{
    const Source source = SourceOf(bytes);
    const Archive archive = Open(source, ZIP_RDONLY);
    FileSet entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t status;
        Check(archive, zip_stat_index(archive.get(), index, 0, &status) == 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(archive.get(), index, 0), zip_fclose);
        std::string& entry = entries[status.name];
        entry.resize(status.size);
        Check(archive, file && zip_fread(file.get(), entry.data(), entry.size()) == std::ssize(entry));
    }
    return entries;
}

} // namespace ContentTool
