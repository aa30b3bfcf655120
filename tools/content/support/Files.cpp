/*
 * Reads, writes and links whole files, and lists folders. New content is first put under a
 * temporary name in the target's folder and then renamed over the target, so a reader meets the
 * old file or the new one, not half of either. The fallback of a failed link goes through the same
 * write.
 */
#include "support/Files.h"

#include "support/Refusal.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace ContentTool {

namespace fs = std::filesystem;

namespace {

bool Holds(const Path& file, std::string_view bytes)
{
    std::error_code missing;
    // For a missing file the size comes back as the largest value instead of an exception, so the
    // comparison stops before ReadFile could refuse.
    return fs::file_size(file, missing) == bytes.size() && ReadFile(file) == bytes;
}

void MakeFolderFor(const Path& file)
{
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

} // namespace

std::string ReadFile(const Path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw Refusal("cannot read {}: {}", file.string(), error.message());

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw Refusal("cannot read {}", file.string());
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes)
{
    if (Holds(file, bytes)) return;
    MakeFolderFor(file);

    const Path temporary = TemporaryBeside(file);
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    stream.close();

    std::error_code error;
    if (stream) fs::rename(temporary, file, error);
    if (stream && !error) return;
    fs::remove(temporary, error);
    throw Refusal("cannot write {}", file.string());
}

void LinkFile(const Path& source, const Path& file)
{
    std::error_code error;
    // Needed for the rename below: POSIX does nothing when both names are links to one file, which
    // would leave the temporary behind.
    if (fs::equivalent(source, file, error)) return;
    MakeFolderFor(file);

    const Path temporary = TemporaryBeside(file);
    // A link cannot be made over an existing file, so it too starts under the temporary name.
    fs::create_hard_link(source, temporary, error);
    if (error)
        WriteFile(file, ReadFile(source));
    else
        fs::rename(temporary, file);
}

Path TemporaryBeside(const Path& path)
{
    return fmt::format("{}.{}.part", path.string(), gettid());
}

std::vector<Path> FilesUnder(const Path& folder)
{
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace ContentTool
