/*
 * Collects the source files under the delivery folders, turns each into named entries and groups
 * these by bundle and delivery. The constructor does the slow drawing in parallel and then merges
 * the results on one thread. Replace can change entries after that, and Publish packs whatever the
 * bundles hold when it is called, so replacements must come before it.
 */
#include "pipeline/AssetBundles.h"

#include "pipeline/InterfaceArt.h"
#include "pipeline/Tables.h"
#include "support/Assignments.h"
#include "support/Parallel.h"
#include "support/Refusal.h"

namespace ContentTool {

namespace {

struct Source {
    Path file;
    Delivery delivery;
    std::string bundle;
};

constexpr std::array<std::pair<const char*, Delivery>, 3> kDeliveryFolders = {
    {{"shipped", Delivery::Shipped}, {"mirror", Delivery::Mirror}, {"both", Delivery::Both}}};

/// A bundle is named by its top folder, or by its whole path when a folder on that path ends in ".bundle".
std::string BundleName(const Path& relativeFolder)
{
    // Climbs from the deepest folder, so the innermost ".bundle" wins: "a/b.bundle/c" gives
    // "a/b.bundle", while "a/b/c" has none and gives "a". The path must not be empty, which
    // FindSources ensures by refusing files outside a bundle's folder.
    for (Path folder = relativeFolder; !folder.empty(); folder = folder.parent_path()) {
        if (folder.extension() == ".bundle") return folder.generic_string();
    }
    return relativeFolder.begin()->string();
}

std::vector<Source> FindSources(const Path& folder)
{
    std::vector<Source> sources;
    for (const auto& [name, delivery] : kDeliveryFolders) {
        for (const Path& file : FilesUnder(folder / name)) {
            // Notes and hidden files may lie among the sources without becoming entries.
            if (file.extension() == ".md" || file.filename().string().starts_with('.')) continue;
            const Path relative = file.lexically_relative(folder / name);
            if (!relative.has_parent_path()) throw Refusal("{}: not inside a bundle's folder", file.string());
            sources.push_back({file, delivery, BundleName(relative.parent_path())});
        }
    }
    return sources;
}

/// Puts the drawing at a path from `folder` in the place of each `<include href="PATH"/>`.
std::string WithIncludes(std::string svg, const Path& folder)
{
    constexpr std::string_view kOpening = "<include href=\"";
    constexpr std::string_view kClosing = "\"/>";
    for (size_t at = svg.find(kOpening); at != std::string::npos; at = svg.find(kOpening, at)) {
        const size_t start = at + kOpening.size();
        const size_t end = svg.find(kClosing, start);
        if (end == std::string::npos) throw Refusal("an <include> is not closed");
        // The path counts from the asset folder, not from the drawing that includes it.
        const std::string drawing = ReadFile(folder / svg.substr(start, end - start));
        svg.replace(at, end + kClosing.size() - at, drawing);
        // The search goes on after the inserted text, so an <include> within it is not expanded,
        // and a drawing that includes itself cannot loop for ever.
        at += drawing.size();
    }
    return svg;
}

// The file's type decides what comes out: a drawing gives one PNG under its own stem, JSON is
// checked and kept as it is, and motifs.txt gives one PNG for each of its lines.
FileSet EntriesFrom(const Path& file, const Path& folder, const Motifs& motifs, const BakeCache& cache)
{
    const std::string text = ReadFile(file);
    if (file.extension() == ".svg")
        return {{file.stem().string() + ".png", RenderArt(WithIncludes(text, folder), motifs, cache)}};
    if (file.extension() == ".json") {
        CheckJson(text);
        return {{file.filename().string(), text}};
    }
    if (file.filename() != "motifs.txt") throw Refusal("a bundle is made of .svg, .json and motifs.txt files");

    FileSet entries;
    for (const Assignment& line : ParseAssignments(text))
        entries[line.name + ".png"] = RenderArt(MotifDrawing(line.value), motifs, cache);
    return entries;
}

} // namespace

AssetBundles::AssetBundles(const Path& folder, const Motifs& motifs, const BakeCache& cache, int jobs)
{
    const std::vector<Source> sources = FindSources(folder);
    // Sized beforehand so that each job writes only its own slot, with no lock and no reallocation
    // under the other threads.
    std::vector<FileSet> entries(sources.size());
    RunInParallel("Art", sources.size(), jobs, [&](size_t index) {
        const Path& file = sources[index].file;
        entries[index] = Concerning(file.string(), [&] { return EntriesFrom(file, folder, motifs, cache); });
    });

    // Merging in the order of the sources, not in the order in which jobs finish, means that a
    // clash is reported against the same file on every run.
    for (size_t index = 0; index < sources.size(); ++index) {
        const Source& source = sources[index];
        Concerning(source.file.string(), [&] { Add(source.bundle, source.delivery, entries[index]); });
    }
}

// Refuses a name already held by the same bundle with the same delivery. Delivery is part of the
// key, so the same bundle name under "shipped" and "mirror" makes two separate sets, which are not
// checked against each other.
void AssetBundles::Add(const std::string& bundle, Delivery delivery, const FileSet& entries)
{
    for (const auto& entry : entries) {
        if (!m_bundles[{bundle, delivery}].insert(entry).second)
            throw Refusal("the bundle '{}' already holds {}", bundle, entry.first);
    }
}

// Unlike Add, overwrites an entry of the same name, and adds it if there is none. Other entries in
// the bundle stay.
void AssetBundles::Replace(const std::string& bundle, Delivery delivery, const FileSet& entries)
{
    for (const auto& [name, bytes] : entries)
        m_bundles[{bundle, delivery}][name] = bytes;
}

void AssetBundles::Publish(ContentFolder& output) const
{
    for (const auto& [place, entries] : m_bundles)
        output.Write(place.first, place.second, PackBundle(entries));
}

} // namespace ContentTool
