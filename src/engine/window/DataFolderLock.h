#pragma once

#include "engine/core/FileDescriptor.h"

#include <string>

namespace Engine {

/// Keeps a second process off a data folder, where the two would overwrite each other's progress. The system lets go of
/// it when the process ends, however that happens.
class DataFolderLock {
public:
    /// Makes the folder. Throws an `Error` when it cannot be written to, or is in use.
    explicit DataFolderLock(const std::string& folder);

private:
    FileDescriptor m_folder;
};

} // namespace Engine
