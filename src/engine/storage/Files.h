#pragma once

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/FileDescriptor.h"
#include "engine/core/Service.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A file or folder operation that failed. Its kind is one of these four.
class StorageError : public Error {
public:
    static constexpr const char* kInputOutput = "IOError";
    static constexpr const char* kDirectoryNotFound = "DirectoryNotFoundError";
    static constexpr const char* kFileNotFound = "FileNotFoundError";
    static constexpr const char* kAccessDenied = "AccessDeniedError";

    using Error::Error;
};

/// The steps that file operations are made of, so that a test can fail any one of them.
enum class FileStep { Read, CreateFolder, Open, Write, Sync, Close, Rename, SyncFolder, Remove };

/// Every file that the game reads or writes. Contents are bytes in a `std::string`; failures throw `StorageError`.
/// The static functions may be called on any thread.
class Files : public Service<Files> {
public:
    Files();
    ~Files() override;

    /// A path in the data folder: `DataPath("ZP_SaveFiles/game.json")`; the folder itself without a name.
    static std::string DataPath(std::string_view name = {});

    static bool Exists(const std::string& path);
    /// Nothing when there is no such file.
    static std::optional<std::string> Read(const std::string& path);
    /// For reading a piece at a time: closed when there is no such file, and refused when it is not a plain file.
    static FileDescriptor OpenToRead(const std::string& path);
    /// The names of a folder's files, sorted; none when there is no such folder.
    static std::vector<std::string> List(const std::string& folder);

    enum class Access { Usual, OwnerOnly };
    /// Leaves the old file or the new one, never a mixture. Makes missing folders, and leaves an unchanged file alone.
    /// A folder in the place of the file, or of `NAME.tmp` that is written first, is moved away with a warning.
    static void Write(const std::string& path, std::string_view contents, Access access = Access::Usual);
    static void CreateFolder(const std::string& path);
    /// A file that is not there is no failure.
    static void Remove(const std::string& path);
    /// Renames a file that cannot be understood to a free name beside it, and returns that.
    static std::string SetAside(const std::string& path);

    /// Asked before each step on the main thread. An answer other than 0 is the `errno` with which the step fails.
    std::function<int(FileStep step, const std::string& path)> faults;

    /// A write on the main thread has succeeded where the last write of the same file had failed: the trouble with the
    /// disk, whatever it was, is over for now.
    Event<> recovered;

private:
    void NoteWrite(const std::string& path, bool isWritten);

    /// The files whose last write on the main thread failed.
    std::set<std::string, std::less<>> m_failing;
};

} // namespace Engine
