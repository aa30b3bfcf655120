#pragma once

#include <string>
#include <string_view>

namespace ContentTool {

class BakeCache;
class Motifs;

/// Makes a drawing self-contained: each `href="motif:NAME"` comes to refer to a copy of that motif inside it.
std::string WithMotifs(std::string svg, const Motifs& motifs);

/// A drawing of one motif, from a `motif-name [size]` value of a motifs.txt.
std::string MotifDrawing(const std::string& value);

/// The drawing as a PNG of its own size.
std::string RenderArt(const std::string& svg, const Motifs& motifs, const BakeCache& cache);

} // namespace ContentTool
