/*
 * Measures, for each game bundle on a content folder's mirror, the colour that shows past the
 * lines, and prints the pictures worst first with a summary. StraysOf examines one bundle on its
 * own, which lets ReportStrays spread the bundles over threads and sort once all are done.
 */
#include "pipeline/StrayReport.h"

#include "bake/Baker.h"
#include "bake/ColouringArt.h"
#include "bake/PastTheLines.h"
#include "bundle/ContentFolder.h"
#include "image/Png.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace ContentTool {

namespace {

constexpr std::string_view kGameSuffixText = kGameSuffix;

struct PictureStrays {
    std::string name;
    /// What shows while the picture is coloured.
    std::vector<Baking::Stray> strays;
    int pixels = 0;
    /// In the art as it was drawn, which a finished picture shows without lines.
    int drawnPatches = 0;
};

// `bundle` must end in the game suffix, which ReportStrays has checked: cutting it off leaves the
// picture's name, from which the entries' names are built.
PictureStrays StraysOf(const Path& bundle)
{
    std::string name = bundle.filename().string();
    name.resize(name.size() - kGameSuffixText.size());
    const FileSet game = UnpackBundle(ReadFile(bundle));
    const Baking::Level level = Baking::Level::Decode(game.at(name + "_bytes.bytes"));
    const Image lineArt = DecodePng(game.at(name + "-line.png"));
    const Image art = DecodePng(game.at(name + kArtSuffix));
    // Not every bundle has colouring art. Without it the drawn art is what shows, and both counts
    // below come from the same image.
    const auto colouring = game.find(name + kColouringArtSuffix);
    const Image shown = colouring == game.end() ? art : Baking::WithColouringArt(art, colouring->second);
    PictureStrays found{name, Baking::FindStrays(level, lineArt, shown)};
    for (const Baking::Stray& stray : found.strays)
        found.pixels += stray.pixels;
    // Largest first, as ReportStrays takes the front one for the largest patch.
    std::ranges::sort(found.strays, std::greater{}, &Baking::Stray::pixels);
    found.drawnPatches = static_cast<int>(Baking::FindStrays(level, lineArt, art).size());
    return found;
}

} // namespace

void ReportStrays(const Path& content, int jobs)
{
    std::vector<Path> bundles;
    for (const Path& file : FilesUnder(ContentFolder::MirrorBundles(content))) {
        if (file.filename().string().ends_with(kGameSuffixText)) bundles.push_back(file);
    }

    std::vector<PictureStrays> pictures(bundles.size());
    // The workers share this counter, and each index is handed out once, so no two write the same
    // slot and a slow bundle does not hold up the others.
    std::atomic<size_t> next = 0;
    {
        // Leaving this block joins the threads, so the results are complete before they are
        // sorted.
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < jobs; ++worker) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < bundles.size(); index = next++)
                    pictures[index] = StraysOf(bundles[index]);
            });
        }
    }

    // Stable, so pictures with equal pixels keep the order in which their files were listed.
    std::ranges::stable_sort(pictures, std::greater{}, [](const PictureStrays& picture) { return picture.pixels; });
    int showing = 0;
    int patches = 0;
    int drawnPatches = 0;
    for (const PictureStrays& picture : pictures) {
        // Added before clean pictures are skipped, since the drawn art can have patches that do
        // not show during colouring.
        drawnPatches += picture.drawnPatches;
        patches += static_cast<int>(picture.strays.size());
        if (picture.strays.empty()) continue;
        ++showing;
        const Baking::Stray& largest = picture.strays.front();
        fmt::print("{}: {} patches, {} pixels; the largest, of {}, at ({:.0f}, {:.0f})\n", picture.name,
            picture.strays.size(), picture.pixels, largest.pixels, largest.centre.x, largest.centre.y);
    }
    fmt::print("{} of {} pictures show colour past their lines while they are coloured, in {} patches; the art as it "
               "was drawn has {} such patches\n",
        showing, pictures.size(), patches, drawnPatches);
}

} // namespace ContentTool
