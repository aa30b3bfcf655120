/*
 * Turns interface drawings that refer to motifs by name into PNGs. MotifDrawing wraps a single
 * motif in a small SVG using the same kind of reference, WithMotifs resolves such references by
 * embedding the motifs, and RenderArt does that before rendering and caching.
 */
#include "pipeline/InterfaceArt.h"

#include "bundle/BakeCache.h"
#include "compose/Motifs.h"
#include "image/Png.h"
#include "image/SvgDocument.h"
#include "support/Refusal.h"

#include <charconv>
#include <set>

namespace ContentTool {

namespace {

/// Raise this when the same drawing would come out differently, so that cached ones are drawn again.
constexpr int kArtVersion = 1;
constexpr int kDefaultMotifSize = 256;

// The whole text must be a number: an empty one and '256px' are both refused.
int ParseSize(std::string_view text)
{
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size()) throw Refusal("'{}' is not a size", text);
    return size;
}

} // namespace

std::string WithMotifs(std::string svg, const Motifs& motifs)
{
    constexpr std::string_view kReference = "href=\"motif:";
    // `href="motif:leaf"` becomes `href="#motif-leaf"`, pointing at the symbol added below. The
    // set gives a motif used many times a single definition.
    std::set<std::string> names;
    for (size_t at = svg.find(kReference); at != std::string::npos; at = svg.find(kReference, at)) {
        const size_t start = at + kReference.size();
        names.insert(svg.substr(start, svg.find('"', start) - start));
        svg.replace(at, kReference.size(), "href=\"#motif-");
    }

    const size_t end = svg.rfind("</svg>");
    if (end == std::string::npos) return svg;
    // A symbol shows only where it is used, so its place in the drawing is free. Each goes in at
    // the same offset, which stays valid because the text before it does not change.
    for (const std::string& name : names) {
        svg.insert(end,
            fmt::format(R"(<symbol id="motif-{0}" viewBox="0 0 {1} {1}">{2}</symbol>)", name, Motifs::kSide,
                motifs.Fragment(name, "motif-" + name + "-")));
    }
    return svg;
}

std::string MotifDrawing(const std::string& value)
{
    const size_t blank = value.find(' ');
    // 'leaf 128' gives 128 and 'leaf' alone the default; extra blanks before the number are
    // skipped.
    const int size =
        blank == std::string::npos ? kDefaultMotifSize : ParseSize(value.substr(value.find_first_not_of(' ', blank)));
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                       R"(<use href="motif:{1}" width="{0}" height="{0}"/></svg>)",
        size, value.substr(0, blank));
}

std::string RenderArt(const std::string& svg, const Motifs& motifs, const BakeCache& cache)
{
    // Embedding comes before the cache lookup so that the key contains the motifs' own shapes, and
    // an edited motif is drawn again.
    const std::string whole = WithMotifs(svg, motifs);
    return cache.Remembered(fmt::format("art {} {}", kArtVersion, whole), [&] {
        Image image = SvgDocument(whole).Render();
        BleedColour(image);
        return EncodePng(image);
    });
}

} // namespace ContentTool
