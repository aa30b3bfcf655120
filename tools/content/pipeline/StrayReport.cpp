#include "pipeline/StrayReport.h"

#include "bake/Baker.h"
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
    std::vector<Baking::Stray> strays;
    int pixels = 0;
};

PictureStrays StraysOf(const Path& bundle)
{
    std::string name = bundle.filename().string();
    name.resize(name.size() - kGameSuffixText.size());
    const FileSet game = UnpackBundle(ReadFile(bundle));
    PictureStrays found{name,
        Baking::FindStrays(Baking::Level::Decode(game.at(name + "_bytes.bytes")),
            DecodePng(game.at(name + "-line.png")), DecodePng(game.at(name + kArtSuffix)))};
    for (const Baking::Stray& stray : found.strays)
        found.pixels += stray.pixels;
    std::ranges::sort(found.strays, std::greater{}, &Baking::Stray::pixels);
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
    std::atomic<size_t> next = 0;
    {
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < jobs; ++worker) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < bundles.size(); index = next++)
                    pictures[index] = StraysOf(bundles[index]);
            });
        }
    }

    std::ranges::stable_sort(pictures, std::greater{}, [](const PictureStrays& picture) { return picture.pixels; });
    int showing = 0;
    for (const PictureStrays& picture : pictures) {
        if (picture.strays.empty()) continue;
        ++showing;
        const Baking::Stray& largest = picture.strays.front();
        fmt::print("{}: {} patches, {} pixels; the largest, of {}, at ({:.0f}, {:.0f})\n", picture.name,
            picture.strays.size(), picture.pixels, largest.pixels, largest.centre.x, largest.centre.y);
    }
    fmt::print("{} of {} pictures show colour past their lines\n", showing, pictures.size());
}

} // namespace ContentTool
