#pragma once

#include "support/Files.h"

#include <map>
#include <set>

namespace ContentTool {

/// Where the game finds a bundle.
enum class Delivery { Shipped, Mirror, Both };

/// The output of a build: `shipped/`, the installed package's bundles, and `mirror/`, a web server's root.
class ContentFolder {
public:
    explicit ContentFolder(Path root);

    /// Where the mirror of the content folder at `root` holds its bundles.
    static Path MirrorBundles(const Path& root);

    void Write(const std::string& bundle, Delivery delivery, std::string_view bytes);

    /// Publishes a finished file without copying it. It is read all the same, since the game checks what arrives
    /// against the hash of its bytes.
    void Link(const std::string& bundle, Delivery delivery, const Path& file);

    /// Writes the mirror's hash list, and removes whatever an earlier build made and this one did not.
    void Finish();

private:
    std::vector<Path> Claim(const std::string& bundle, Delivery delivery, const std::string& hash);

    Path m_root;
    std::set<Path> m_files;
    std::map<std::string, std::string> m_mirrorHashes;
};

} // namespace ContentTool
