/*
 * Copies a picture or video into the player's folder for its kind under a name made from the
 * current time. The folder comes from the desktop's own list, then from the environment, then from
 * the usual name under the home folder.
 */
#include "desktop/system/Album.h"

#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace Desktop {

using namespace Engine;

namespace {

std::string EnvironmentOr(const char* name, const std::string& fallback)
{
    // A variable that is set but empty counts as missing.
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// The desktop keeps these in `user-dirs.dirs`, as lines such as `XDG_PICTURES_DIR="$HOME/Bilder"`.
std::string UserFolder(const char* variable, const std::string& usualName)
{
    const std::string home = EnvironmentOr("HOME", Files::DataPath());
    const std::string list = EnvironmentOr("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs";
    const std::string opening = fmt::format("{}=\"", variable);
    for (const std::string& text : Split(Files::Read(list).value_or(""), '\n')) {
        std::string_view line = Trim(text);
        if (!line.starts_with(opening)) continue;
        line.remove_prefix(opening.size());
        // With the home /home/player, $HOME/Bilder" becomes /home/player/Bilder: the text up to
        // the last quote, with the variable filled in.
        std::string folder = ReplaceAll(line.substr(0, line.rfind('"')), "$HOME", home);
        // Only an absolute folder is taken; otherwise the search goes on and may end at the
        // fallback.
        if (folder.starts_with('/')) return folder;
    }
    return EnvironmentOr(variable, home + "/" + usualName);
}

} // namespace

void Album::Add(const std::string& path, Kind kind) const
{
    const std::optional<std::string> contents = Files::Read(path);
    if (!contents) throw StorageError(StorageError::kFileNotFound, path);

    // Some file systems allow no colons in names, so 12:30:05 becomes 12-30-05.
    const std::string stem = fmt::format("{}/Pellamor {}", Folder(kind), ReplaceAll(Calendar::Now().Text(), ":", "-"));
    const std::string extension = std::filesystem::path(path).extension();
    std::string target = stem + extension;
    // Two files saved at the same time text would share a name. The second gets " (2)" before its
    // extension, the third " (3)".
    for (int copy = 2; Files::Exists(target); ++copy)
        target = fmt::format("{} ({}){}", stem, copy, extension);
    Files::Write(target, *contents);
}

std::string Album::Folder(Kind kind) const
{
    if (!m_touchesDesktop) return Files::DataPath("Album");
    return kind == Kind::Picture ? UserFolder("XDG_PICTURES_DIR", "Pictures") : UserFolder("XDG_VIDEOS_DIR", "Videos");
}

} // namespace Desktop
