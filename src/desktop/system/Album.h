#pragma once

#include <string>

namespace Desktop {

/// The player's Pictures and Videos folders or, away from the real desktop, the folder "Album" of the data folder.
class Album {
public:
    enum class Kind { Picture, Video };

    explicit Album(bool touchesDesktop) : m_touchesDesktop(touchesDesktop) {}

    /// Copies the file under a name that nothing there has yet. Throws `StorageError`.
    void Add(const std::string& path, Kind kind) const;

private:
    std::string Folder(Kind kind) const;

    bool m_touchesDesktop;
};

} // namespace Desktop
