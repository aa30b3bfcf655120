/*
 * Turns an SVG drawing into a level, its line art, its colours and two thumbnails, and packs them
 * into three bundles. The drawing is rendered twice: regions and swatches come from the crisp
 * image, while the smooth one helps to place the borders and supplies the blended edges of the
 * art. The level is assembled and checked first, and the images are then derived from it and from
 * each other, so the steps in Bake depend on their order.
 */
#include "bake/Baker.h"

#include "bake/ColouringArt.h"
#include "bake/LevelAssembly.h"
#include "bake/LevelChecks.h"
#include "bake/LineArt.h"
#include "bake/PastTheLines.h"
#include "bake/Segmentation.h"
#include "image/Png.h"
#include "image/SvgDocument.h"

namespace ContentTool {

using namespace Baking;

namespace {

constexpr float kSwatchSpacing = 14;
/// Where the swatches are all the colour that the picture gets, they keep more of its shades apart.
constexpr float kFlatSwatchSpacing = 8;

// In levels of one colour channel, which run from 0 to 255.
constexpr int kBlendStep = 12;

// The default side of 1536 gives an icon of 512, on which a line of 4.2 is 1.4 wide.
constexpr int kIconReduction = 3;
/// Before the reduction. Somewhat bolder than the game's lines, which would be faint in a library cell.
constexpr float kIconLineWidth = 4.2f;
/// How much white goes into the grey art of a thumbnail, so that the lines stand out.
constexpr float kGreyPaleness = 0.45f;

bool IsFlat(Colouring colouring)
{
    return colouring == Colouring::Program || colouring == Colouring::ProgramMosaic;
}

// Looks up twice for each pixel, from region to swatch and from swatch to colour, so each label
// must be a valid index into ofRegion.
Image FlatArt(const RegionMap& map, const Swatches& swatches)
{
    Image art(map.labels.width, map.labels.height);
    std::ranges::transform(
        map.labels.values, art.values.begin(), [&](int region) { return swatches.colours[swatches.ofRegion[region]]; });
    return art;
}

/// The blends along the edges are most of a PNG's bytes, and nobody can see how exact they are.
Image WithCoarseBlends(Image smooth, const Image& crisp)
{
    std::ranges::transform(smooth.values, crisp.values, smooth.values.begin(), [](Pixel blend, Pixel own) {
        const auto coarse = [](int value, int from) {
            // The division drops the remainder towards the crisp colour: from 100, a blend of 130
            // becomes 124 and one of 95 becomes 100. The result lies between the two colours, so
            // it fits into a byte.
            return static_cast<uint8_t>(from + (value - from) / kBlendStep * kBlendStep);
        };
        return Pixel{coarse(blend.r, own.r), coarse(blend.g, own.g), coarse(blend.b, own.b), 255};
    });
    return smooth;
}

Image PaleGrey(Image art)
{
    for (Pixel& pixel : art.values) {
        // The weights add up to 256, so white stays at 255 and nothing overflows the byte.
        const auto grey = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
        pixel = Mixed({grey, grey, grey, 255}, kWhitePixel, kGreyPaleness);
    }
    return art;
}

Image Icon(const Image& picture)
{
    return Shrunk(picture, picture.width / kIconReduction, picture.height / kIconReduction);
}

Image LinedIcon(Image picture, const LineArt& lines)
{
    // Drawn at full size before shrinking, so that the reduction smooths the lines as well.
    lines.DrawOn(picture, kIconLineWidth);
    return Icon(picture);
}

void AddIconBundle(FileSet& bundles, const std::string& name, const Image& icon)
{
    bundles[name] = PackBundle({{name + ".png", EncodePng(icon)}});
}

} // namespace

FileSet BakedPicture::Bundles(const std::string& name) const
{
    FileSet bundles;
    FileSet game{{name + "_bytes.bytes", level.Encode()}, {name + "-line.png", EncodePng(lineArt)},
        {name + kArtSuffix, EncodePng(art)}};
    // Left out when empty, so a reader of the bundle cannot count on this entry.
    if (!colouringArt.values.empty()) game[name + kColouringArtSuffix] = EncodeColouringArt(art, colouringArt);
    bundles[name + kGameSuffix] = PackBundle(game);
    AddIconBundle(bundles, name + kIconSuffix, icon);
    AddIconBundle(bundles, name + kFinishedIconSuffix, finishedIcon);
    return bundles;
}

BakedPicture Bake(std::string_view svg, const BakeOptions& options)
{
    const int side = options.side;
    SvgDocument drawing(svg);
    // Has to come before UseCrispEdges, which changes how the same document renders from then on.
    Image smooth = drawing.RenderOnWhite(side, side);
    drawing.UseCrispEdges();
    const Image crisp = drawing.RenderOnWhite(side, side);

    const bool flat = IsFlat(options.colouring);
    const RegionMap map = Segment(crisp);
    const std::vector<RegionFacts> regions = MeasureRegions(map, crisp);
    const Swatches swatches = ChooseSwatches(regions, flat ? kFlatSwatchSpacing : kSwatchSpacing);
    const std::vector<Border> borders = SmoothBorders(TraceBorders(map), crisp, smooth);

    BakedPicture picture{AssembleLevel(map, regions, swatches, borders)};
    // Comes before the images are made, so that a drawing that is refused costs no more work.
    CheckLevel(picture.level);

    const LineArt lines(borders, side, side);
    picture.lineArt = lines.DistanceField();
    // Gives up the smooth image, which is why the borders must have been traced and smoothed by
    // now.
    picture.art = flat ? FlatArt(map, swatches) : WithCoarseBlends(std::move(smooth), crisp);
    if (!flat) picture.colouringArt = WhileColouring(picture.level, picture.lineArt, picture.art);
    const bool grey = options.colouring == Colouring::Grey;
    // The unfinished icon shows what the player starts from: pale grey art in the grey mode, and
    // otherwise white paper with lines.
    picture.icon = LinedIcon(grey ? PaleGrey(picture.art) : Image(side, side, kWhitePixel), lines);
    // Only Program keeps its lines when finished, so the other modes shrink the bare art.
    picture.finishedIcon = options.colouring == Colouring::Program ? LinedIcon(picture.art, lines) : Icon(picture.art);
    return picture;
}

} // namespace ContentTool
