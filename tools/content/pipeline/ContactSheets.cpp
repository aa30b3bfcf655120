/*
 * Lays baked thumbnails out in a grid, one set of sheets for each of two icon suffixes, and writes
 * a table of all the pictures' figures. The captions are rendered first as one SVG that also gives
 * the sheet its size, and the thumbnails are pasted over it. LeftOf and TopOf place both, so text
 * and tiles stay aligned.
 */
#include "pipeline/ContactSheets.h"

#include "image/Png.h"
#include "image/SvgDocument.h"
#include "support/Parallel.h"

#include <fmt/format.h>

#include <span>

namespace ContentTool {

namespace {

constexpr int kColumns = 6;
// Six full rows of kColumns.
constexpr size_t kPerSheet = 36;
constexpr int kTile = 256;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 22;

// Place 7 is the second tile of the second row: its left is 8 + 1 * 264 = 272 and its top 8 + 1 *
// 278 = 286.
int LeftOf(int place)
{
    return kGap + place % kColumns * (kTile + kGap);
}
int TopOf(int place)
{
    return kGap + place / kColumns * (kTile + kCaptionHeight);
}

// The width is that of six columns however few pictures there are, while the height ends below the
// last one's row. A full sheet is 1592 by 1676.
Image CaptionedSheet(std::span<const Picture> pictures)
{
    const int count = static_cast<int>(pictures.size());
    std::string captions;
    for (int place = 0; place < count; ++place) {
        const Picture& picture = pictures[place];
        // The name is cut to 19 characters to bound the caption's length.
        captions += fmt::format(R"(<text x="{}" y="{}">{} {:.19} · {}/{}</text>)", LeftOf(place),
            TopOf(place) + kTile + 15, picture.entry.id, picture.entry.name, picture.regionCount, picture.colourCount);
    }
    return SvgDocument(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                   R"(font-family="Quicksand" font-weight="bold" font-size="14">)"
                                   R"(<rect width="100%" height="100%" fill="#e4e2e8"/>{}</svg>)",
                           LeftOf(kColumns - 1) + kTile + kGap, TopOf(count - 1) + kTile + kCaptionHeight, captions))
        .Render();
}

Image Sheet(std::span<const Picture> pictures, const Bakery& bakery, const char* suffix)
{
    Image sheet = CaptionedSheet(pictures);
    for (int place = 0; place < std::ssize(pictures); ++place) {
        const FileSet bundle = UnpackBundle(ReadFile(bakery.BundleFile(pictures[place], suffix)));
        // Takes the bundle's first entry as the thumbnail, so an icon bundle must hold a PNG
        // there.
        Paste(Shrunk(DecodePng(bundle.begin()->second), kTile, kTile), sheet, LeftOf(place), TopOf(place));
    }
    return sheet;
}

std::string Figures(const std::vector<Picture>& pictures)
{
    std::string table = "id\tname\tregions\tcolours\ttriangles\n";
    for (const Picture& picture : pictures) {
        table += fmt::format("{}\t{}\t{}\t{}\t{}\n", picture.entry.id, picture.entry.name, picture.regionCount,
            picture.colourCount, picture.triangleCount);
    }
    return table;
}

} // namespace

void WriteContactSheets(const std::vector<Picture>& pictures, const Bakery& bakery, const Path& folder, int jobs)
{
    WriteFile(folder / "pictures.tsv", Figures(pictures));
    // Rounded up, so 37 pictures make two sheets, the second with a single tile, and no sheet is
    // ever empty.
    RunInParallel("Sheets", (pictures.size() + kPerSheet - 1) / kPerSheet, jobs, [&](size_t sheet) {
        const size_t first = sheet * kPerSheet;
        const auto shown = std::span(pictures).subspan(first, std::min(kPerSheet, pictures.size() - first));
        WriteFile(folder / fmt::format("line-{:02}.png", sheet + 1), EncodePng(Sheet(shown, bakery, kIconSuffix)));
        WriteFile(folder / fmt::format("finished-{:02}.png", sheet + 1),
            EncodePng(Sheet(shown, bakery, kFinishedIconSuffix)));
    });
}

} // namespace ContentTool
