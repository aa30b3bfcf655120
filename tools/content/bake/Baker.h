#pragma once

#include "bake/Level.h"
#include "bundle/Bundle.h"

namespace ContentTool {

/// Raise this whenever the same drawing would bake differently, so that cached pictures are baked again.
constexpr int kBakerVersion = 13;

/// What the game shows while a picture is coloured, which its thumbnails must match.
enum class Colouring {
    /// A filled region uncovers the art.
    Plain,
    /// The same, with the art showing in grey beforehand.
    Grey,
    /// A filled region takes its flat palette colour, and the lines stay when the picture is finished.
    Program,
    /// Flat colours too, but the lines go.
    ProgramMosaic,
};

struct BakeOptions {
    Colouring colouring = Colouring::Plain;
    /// Of the square picture, in pixels: a multiple of 8.
    int side = 1536;
};

struct BakedPicture {
    Baking::Level level;
    Image lineArt;
    /// As drawn, which a finished picture shows.
    Image art;
    /// What the colouring screen shows of the art, where it differs; empty for flat colours.
    Image colouringArt;
    Image icon;
    Image finishedIcon;

    /// The picture's three bundles, by name.
    FileSet Bundles(const std::string& name) const;
};

/// What follows a picture's name in the names of its bundles.
constexpr const char* kGameSuffix = "-game";
constexpr const char* kIconSuffix = "-icon";
constexpr const char* kFinishedIconSuffix = "-icon-finish";
/// What follows a picture's name in the name of its full-colour art, inside its game bundle.
constexpr const char* kArtSuffix = "-org.png";
/// And of the pixels where the colouring screen shows other art.
constexpr const char* kColouringArtSuffix = "-colouring.bytes";

/// Turns any drawing into a checked colour-by-number picture, or refuses it with the reason.
BakedPicture Bake(std::string_view svg, const BakeOptions& options = {});

} // namespace ContentTool
