#pragma once

#include "engine/storage/Files.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A file of the player's that must survive damage: beside it lies the last good copy, `NAME.good`, the text that the
/// file held before its latest write. Both are written by `Files::Write`. Its owner loads it once and then writes it
/// through this object, which alone knows whether the text being replaced is worth keeping.
class KeptFile {
public:
    /// Where the text that was loaded came from.
    enum class Source {
        /// The file itself, or no file at all on a new start.
        Newest,
        /// The file was damaged or missing, and its good copy was sound.
        GoodCopy,
        /// Neither could be read: the player's work is gone, and they should hear of it.
        Lost,
    };

    struct Loaded {
        /// Nothing when there is nothing to start from.
        std::optional<std::string> text;
        Source source = Source::Newest;
    };

    /// `isSound` tells a text that can be understood from a damaged one.
    using Check = std::function<bool(const std::string& text)>;

    explicit KeptFile(std::string path) : m_path(std::move(path)) {}

    static std::string GoodCopyOf(const std::string& path) { return path + ".good"; }

    /// A damaged file is set aside, and so is a damaged good copy, so that nothing written later takes their place.
    /// A file larger than `largest` bytes counts as damaged unread.
    Loaded Load(const Check& isSound, size_t largest = SIZE_MAX);

    /// Keeps what the file held as its good copy first, if that is known to be sound. A good copy that cannot be kept
    /// is logged and does not stop the write. On a failure of the file itself, which throws `StorageError`, the file
    /// still holds what it did.
    void Write(std::string_view contents, Files::Access access = Files::Access::Usual);

    const std::string& Path() const { return m_path; }

private:
    /// Nothing when the file is missing; false when it is there but damaged.
    std::optional<bool> ReadSound(const std::string& path, const Check& isSound, size_t largest, std::string& text);
    void KeepGoodCopy(Files::Access access);
    static void SetAside(const std::string& path);
    /// False when the damaged file could not be moved yet.
    static bool TrySetAside(const std::string& path);

    std::string m_path;
    /// What the file holds, while that is known to be sound: read back fine, or written by us.
    std::optional<std::string> m_sound;
    /// A damaged file that could not be set aside; nothing may be written in its place until it has been.
    bool m_mustSetAside = false;
    /// The good copy could not be kept at the last try, and that has been logged.
    bool m_isGoodCopyFailing = false;
};

} // namespace Engine
