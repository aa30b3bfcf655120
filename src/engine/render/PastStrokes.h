#pragma once

/// How the region map looks past a stroke of a drawing that lies along a line, while the picture is coloured: near its
/// lines a region that shows the art shows it from a little further in, wherever the art just beside the line, or at
/// the pixel, is unlike it, unless what lies further in is a detail of the region. The shader and the content tool's
/// search for colour past the lines both follow these.
namespace Engine::PastStrokes {

/// In pixels of the map from a region's border. A line covers 1.5 of them on each side, and at least 1 at any zoom.
inline constexpr float kUnderLine = 1;
inline constexpr float kBesideLine = 2;
inline constexpr float kFurtherIn = 5;
/// A walk up the lines' field that ends this far short of `kFurtherIn` looks past nothing, and one nearer fades in.
inline constexpr float kShortOfIt = 2;
inline constexpr float kLongestStep = 2;
inline constexpr int kMostSteps = 16;
/// The art that a pixel shows instead is read this much further in, where the region goes on.
inline constexpr float kDeeper = 1.5f;

/// The map that a frame reads holds the way to that art within this many pixels on each side.
inline constexpr int kFarthestWay = 31;

/// In CIE L*a*b*. Art this close to the art further in is shading, and stays; from `kUnlikeFrom` it gives way wholly.
inline constexpr float kLikeUpTo = 20;
inline constexpr float kUnlikeFrom = 30;
/// The art further in is a detail of the region, as a highlight or a seed, where it is farther than the pixel's own
/// art from the art at the region's number. From this much farther, the pixel keeps its own art: a detail beside a line
/// does not grow to it.
inline constexpr float kDetailFrom = 10;

} // namespace Engine::PastStrokes
