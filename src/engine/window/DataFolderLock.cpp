/*
 * Claims a data folder for one process by making it, opening it and putting an exclusive lock on
 * the open descriptor. The lock lasts as long as that descriptor stays open, so the object has to
 * outlive all use of the folder.
 */
#include "engine/window/DataFolderLock.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <filesystem>

namespace Engine {

DataFolderLock::DataFolderLock(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // The lock goes on the folder itself, so no lock file is needed. O_CLOEXEC keeps a program
        // started from here from holding the lock on.
        m_folder = FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // Opening for reading does not prove that files can be made inside, so that is asked
        // separately. Both calls leave their reason in errno.
        if (!m_folder.IsOpen() || access(folder.c_str(), W_OK | X_OK) != 0)
            error.assign(errno, std::generic_category());
    }
    if (error)
        throw Error("DataFolder",
            fmt::format("Pellamor cannot keep your pictures in {} ({}). Make that folder writable, or name another one "
                        "with --data-dir.",
                folder, error.message()));

    // A file system that knows no locks is no reason not to play.
    if (flock(m_folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Error("DataFolder",
            fmt::format("Pellamor is already running, and keeps your pictures in {}. Go on in its window, or close it "
                        "before starting it again.",
                folder));
}

} // namespace Engine
