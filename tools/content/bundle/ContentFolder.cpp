/*
 * Lays out bundles in a shipped and a mirror tree, and records each path it hands out. Write and
 * Link both go through Claim, which picks the paths, notes the mirror's hash and refuses a clash
 * before any file is touched. Finish has to come last, because it deletes the files in both trees
 * that are not on record.
 */
#include "bundle/ContentFolder.h"

#include "support/Files.h"
#include "support/Hash.h"
#include "support/Refusal.h"

namespace ContentTool {

namespace {

constexpr const char* kShipped = "shipped";
constexpr const char* kMirror = "mirror";
constexpr const char* kMirrorBundles = "coloring/PellamorBundle/AssetBundles/Android";

} // namespace

ContentFolder::ContentFolder(Path root) : m_root(std::move(root)) {}

Path ContentFolder::MirrorBundles(const Path& root)
{
    return root / kMirror / kMirrorBundles;
}

void ContentFolder::Write(const std::string& bundle, Delivery delivery, std::string_view bytes)
{
    for (const Path& target : Claim(bundle, delivery, Hash(bytes)))
        WriteFile(target, bytes);
}

void ContentFolder::Link(const std::string& bundle, Delivery delivery, const Path& file)
{
    for (const Path& target : Claim(bundle, delivery, Hash(ReadFile(file))))
        LinkFile(file, target);
}

void ContentFolder::Finish()
{
    std::string hashList;
    for (const auto& [bundle, hash] : m_mirrorHashes)
        hashList += fmt::format("{},{}\n", bundle, hash);
    const Path hashListFile = MirrorBundles(m_root) / "versions.txt";
    WriteFile(hashListFile, hashList);
    // On record like a bundle, or the loop below would delete the list just written.
    m_files.insert(hashListFile);

    for (const char* folder : {kShipped, kMirror}) {
        for (const Path& file : FilesUnder(m_root / folder)) {
            if (!m_files.contains(file)) std::filesystem::remove(file);
        }
    }
}

std::vector<Path> ContentFolder::Claim(const std::string& bundle, Delivery delivery, const std::string& hash)
{
    // The list holds one "name,hash" to a line, so either character would break a line apart.
    if (bundle.find_first_of(",\n") != std::string::npos)
        throw Refusal("the hash list cannot hold a bundle named '{}'", bundle);

    std::vector<Path> targets;
    // Testing for what is excluded lets Both pass both tests and get two paths.
    if (delivery != Delivery::Mirror) targets.push_back(m_root / kShipped / bundle);
    if (delivery != Delivery::Shipped) {
        targets.push_back(MirrorBundles(m_root) / bundle);
        m_mirrorHashes[bundle] = hash;
    }
    for (const Path& target : targets) {
        // Paths are compared, not names: one name may be claimed once as Shipped and once as
        // Mirror.
        if (!m_files.insert(target).second) throw Refusal("two bundles are named '{}'", bundle);
    }
    return targets;
}

} // namespace ContentTool
