#include "engine/storage/Files.h"

#include "engine/core/Application.h"
#include "engine/core/FileDescriptor.h"
#include "engine/core/LogStream.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

namespace Engine {

namespace {

namespace fs = std::filesystem;

/// The service, if this thread has made it. Other threads have no faults to ask for, and need no application.
thread_local Files* t_files = nullptr;

const char* KindOf(int code, FileStep step)
{
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS: return StorageError::kAccessDenied;
    case ENOTDIR: return StorageError::kDirectoryNotFound;
    case ENOENT: return step == FileStep::Read ? StorageError::kFileNotFound : StorageError::kDirectoryNotFound;
    default: return StorageError::kInputOutput;
    }
}

[[noreturn]] void Fail(FileStep step, const std::string& path, int code)
{
    constexpr std::array kVerbs = {
        "read", "make the folder", "open", "write", "sync", "close", "rename", "sync the folder of", "remove"};
    const std::string reason = std::generic_category().message(code);
    throw StorageError(KindOf(code, step), fmt::format("cannot {} {}: {}", kVerbs[size_t(step)], path, reason));
}

/// Takes one step; `call` answers as a system call does.
template <class Call>
void Take(FileStep step, const std::string& path, Call call)
{
    if (const int fault = t_files && t_files->faults ? t_files->faults(step, path) : 0) Fail(step, path, fault);
    if (call() < 0) Fail(step, path, errno);
}

bool IsAbsence(int code)
{
    return code == ENOENT || code == ENOTDIR;
}

int ReadAll(const std::string& path, std::optional<std::string>& contents)
{
    // Without O_NONBLOCK a named pipe in the file's place would hold the game up for ever.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.IsOpen()) return IsAbsence(errno) ? 0 : -1;
    struct stat facts {};
    if (fstat(file.Number(), &facts) != 0) return -1;
    std::string& bytes = contents.emplace(static_cast<size_t>(facts.st_size), '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t size = TEMP_FAILURE_RETRY(read(file.Number(), &bytes[filled], bytes.size() - filled));
        if (size < 0) return -1;
        if (size == 0) bytes.resize(filled);
        filled += static_cast<size_t>(size);
    }
    return 0;
}

int WriteAll(const FileDescriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t size = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
        if (size < 0) return -1;
        bytes.remove_prefix(static_cast<size_t>(size));
    }
    return 0;
}

int SyncFolder(const std::string& path)
{
    const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) return -1;
    // Some file systems have no way to sync a folder.
    return fsync(folder.Number()) == 0 || errno == EINVAL ? 0 : -1;
}

bool IsUnchanged(const std::string& path, std::string_view contents, mode_t mode)
{
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0 || std::cmp_not_equal(facts.st_size, contents.size())) return false;
    if (facts.st_mode & ACCESSPERMS & ~mode) return false;
    std::optional<std::string> present;
    return ReadAll(path, present) == 0 && present == contents;
}

/// The log is the main thread's; elsewhere the warning goes where the log would echo it.
void Warn(const std::string& message)
{
    if (IsAppThread())
        LogStream::S().Write(LogKind::Warning, message);
    else
        std::fputs(fmt::format("warning: {}\n", message).c_str(), stderr);
}

bool IsFolder(const std::string& path)
{
    struct stat facts {};
    return lstat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

/// Moves a folder out of a file's way, which no write could replace and which would otherwise stop every write of the
/// file for good. What it holds is kept beside it.
void SetFolderAside(const std::string& folder, const std::string& path)
{
    const bool isTheFile = folder == path;
    try {
        const std::string aside = Files::SetAside(folder);
        Warn(isTheFile
                ? fmt::format("{} was a folder in the place of the file, and was set aside as {}", path, aside)
                : fmt::format("{} was a folder in the way of saving {}, and was set aside as {}", folder, path, aside));
    } catch (const StorageError& failure) {
        throw StorageError(failure.Kind(),
            fmt::format("cannot save {}: {} is a folder{}, which cannot be set aside: {}", path, folder,
                isTheFile ? "" : " in its way", failure.Text()));
    }
}

/// Makes room for the temporary file, as a system call answers. One that a crash left behind is ours and goes, and it
/// would keep its own permissions; an empty folder holds nothing to keep.
int ClearTemporary(const std::string& temporary, const std::string& path)
{
    if (unlink(temporary.c_str()) == 0 || IsAbsence(errno)) return 0;
    const int code = errno;
    if (!IsFolder(temporary)) return errno = code, -1;
    if (rmdir(temporary.c_str()) == 0)
        Warn(fmt::format("{} was an empty folder in the way of saving {}, and was removed", temporary, path));
    else
        SetFolderAside(temporary, path);
    return 0;
}

void WriteAndRename(const std::string& temporary, const std::string& path, std::string_view contents, mode_t mode)
{
    FileDescriptor file;
    Take(FileStep::Open, path, [&] {
        if (ClearTemporary(temporary, path) < 0) return -1;
        file = FileDescriptor(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        return file.Number();
    });
    Take(FileStep::Write, path, [&] { return WriteAll(file, contents); });
    Take(FileStep::Sync, path, [&] { return fsync(file.Number()); });
    Take(FileStep::Close, path, [&] { return file.Close(); });
    if (IsFolder(path)) SetFolderAside(path, path);
    Take(FileStep::Rename, path, [&] { return rename(temporary.c_str(), path.c_str()); });
}

} // namespace

Files::Files()
{
    t_files = this;
}

Files::~Files()
{
    t_files = nullptr;
}

std::string Files::DataPath(std::string_view name)
{
    const std::string& folder = App().Options().dataFolder;
    return name.empty() ? folder : fmt::format("{}/{}", folder, name);
}

bool Files::Exists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path)
{
    std::optional<std::string> contents;
    const auto read = [&] { Take(FileStep::Read, path, [&] { return ReadAll(path, contents); }); };
    try {
        read();
    } catch (const StorageError&) {
        // Whoever cannot read the player's progress starts without it, which is too much for one hiccup of the disk.
        read();
    }
    return contents;
}

FileDescriptor Files::OpenToRead(const std::string& path)
{
    FileDescriptor file;
    Take(FileStep::Read, path, [&] {
        // Without O_NONBLOCK a named pipe in the file's place would hold the game up for ever.
        file = FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!file.IsOpen()) return IsAbsence(errno) ? 0 : -1;
        struct stat facts {};
        if (fstat(file.Number(), &facts) != 0) return -1;
        if (S_ISREG(facts.st_mode)) return fcntl(file.Number(), F_SETFL, 0);
        errno = EINVAL;
        return -1;
    });
    return file;
}

std::vector<std::string> Files::List(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code failure;
    std::error_code ignored;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure))
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
    if (failure && !IsAbsence(failure.value())) Fail(FileStep::Read, folder, failure.value());
    std::ranges::sort(names);
    return names;
}

void Files::Write(const std::string& path, std::string_view contents, Access access)
{
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    const std::string temporary = path + ".tmp";
    try {
        if (!IsUnchanged(path, contents, mode)) {
            CreateFolder(folder);
            WriteAndRename(temporary, path, contents, mode);
            Take(FileStep::SyncFolder, path, [&] { return SyncFolder(folder); });
        }
    } catch (const StorageError&) {
        unlink(temporary.c_str());
        if (t_files) t_files->NoteWrite(path, false);
        throw;
    }
    if (t_files) t_files->NoteWrite(path, true);
}

void Files::NoteWrite(const std::string& path, bool isWritten)
{
    if (!isWritten)
        m_failing.insert(path);
    else if (m_failing.erase(path) > 0)
        recovered();
}

void Files::CreateFolder(const std::string& path)
{
    Take(FileStep::CreateFolder, path, [&] {
        std::error_code failure;
        fs::create_directories(path, failure);
        errno = failure.value();
        return failure ? -1 : 0;
    });
}

void Files::Remove(const std::string& path)
{
    Take(FileStep::Remove, path, [&] { return unlink(path.c_str()) == 0 || IsAbsence(errno) ? 0 : -1; });
}

std::string Files::SetAside(const std::string& path)
{
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    Take(FileStep::Rename, path, [&] { return rename(path.c_str(), aside.c_str()); });
    return aside;
}

} // namespace Engine
