#pragma once

#include <string>

namespace Palwick {

/// The last hash list that came from a mirror, kept in a file of its own in the data folder, so that a long list
/// costs the preferences nothing. The updater owns it.
class StoredHashList {
public:
    /// A list larger than this is refused, as it arrives. One line a bundle; our largest catalogue needs a tenth.
    static constexpr size_t kLargestList = 4 << 20;

    /// "" when none is kept. An older installation kept it among the preferences; it moves to the file now.
    static std::string Read();
    /// False when the file could not be written; the old one then stays.
    static bool Write(const std::string& text);
    /// Where it is kept.
    static std::string Path();
};

} // namespace Palwick
