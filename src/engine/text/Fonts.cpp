#include "engine/text/Fonts.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <fmt/ranges.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>

namespace Engine::Fonts {

namespace {

/// The families that the game names, and the Debian package of each, for the player who lacks one.
struct Family {
    const char* name;
    const char* package;
};
constexpr auto kFamilies = std::to_array<Family>(
    {{"Quicksand", "fonts-quicksand"}, {"Comfortaa", "fonts-comfortaa"}, {"Noto Sans CJK SC", "fonts-noto-cjk"},
        {"Noto Sans CJK TC", "fonts-noto-cjk"}, {"Noto Sans CJK JP", "fonts-noto-cjk"},
        {"Noto Sans CJK KR", "fonts-noto-cjk"}, {"Material Icons", "fonts-material-design-icons-iconfont"}});

/// Where the system's fontconfig keeps the files of each family, wherever a distribution puts them. Empty for a
/// family that it does not have.
std::vector<std::vector<std::string>> FilesOfFamilies()
{
    FcConfig* system = FcInitLoadConfigAndFonts();
    std::vector<std::vector<std::string>> files;
    FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
    for (const Family& family : kFamilies) {
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.name, nullptr);
        FcFontSet* found = system ? FcFontList(system, pattern, fileOnly) : nullptr;
        std::vector<std::string>& ofFamily = files.emplace_back();
        for (int i = 0; found && i < found->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                ofFamily.emplace_back(reinterpret_cast<const char*>(file));
        }
        if (found) FcFontSetDestroy(found);
        FcPatternDestroy(pattern);
    }
    FcObjectSetDestroy(fileOnly);
    if (system) FcConfigDestroy(system);
    return files;
}

std::string XmlText(std::string_view text)
{
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

/// A private set of exactly the named families, so that text looks the same on every machine. It reads the folders
/// that hold them through the system's cache, which spares us reading the large CJK files at every start, and turns
/// away whatever else lies there.
std::string Configuration(const std::vector<std::vector<std::string>>& files)
{
    std::set<std::string> folders;
    for (const std::vector<std::string>& ofFamily : files)
        for (const std::string& file : ofFamily)
            folders.insert(std::filesystem::path(file).parent_path().string());
    std::string xml = "<fontconfig>\n";
    for (const std::string& folder : folders)
        xml += fmt::format("<dir>{}</dir>\n", XmlText(folder));
    xml += "<cachedir>/var/cache/fontconfig</cachedir>\n<cachedir prefix=\"xdg\">fontconfig</cachedir>\n<selectfont>\n";
    for (const Family& family : kFamilies)
        xml += fmt::format(
            "<acceptfont><pattern><patelt name=\"family\"><string>{}</string></patelt></pattern></acceptfont>\n",
            family.name);
    return xml + "<rejectfont><pattern/></rejectfont>\n</selectfont>\n</fontconfig>\n";
}

/// A line for each package that would bring the families that the system lacks, under a heading. The lines are short,
/// because a message box does not wrap them.
std::string WhatToInstall(const std::vector<std::vector<std::string>>& files)
{
    struct Package {
        std::string name;
        std::vector<std::string> families;
    };
    std::vector<Package> packages;
    for (size_t i = 0; i < kFamilies.size(); ++i) {
        if (!files[i].empty()) continue;
        auto package = std::ranges::find(packages, kFamilies[i].package, &Package::name);
        if (package == packages.end()) package = packages.insert(packages.end(), {kFamilies[i].package, {}});
        package->families.push_back(fmt::format("\"{}\"", kFamilies[i].name));
    }
    if (packages.empty()) return "";
    std::string text = "Pellamor cannot write its texts without some font families. Install these packages:";
    for (Package& package : packages) {
        const std::string last = package.families.back();
        package.families.pop_back();
        text += fmt::format("\n{}, for {}", package.name,
            package.families.empty() ? last : fmt::format("{} and {}", fmt::join(package.families, ", "), last));
    }
    return text;
}

/// In ems. The Cyrillic font's bold is lighter than the Latin one's, beside which it stands in one line.
constexpr double kComfortaaExtraWeight = 0.024;

struct Face {
    cairo_font_face_t* font;
    /// What an outline adds to the width of every stem, in ems.
    double extraWeight;
};

double ExtraWeightOf(PangoFont* font)
{
    PangoFontDescription* description = pango_font_describe(font);
    const bool isLight = g_strcmp0(pango_font_description_get_family(description), "Comfortaa") == 0;
    pango_font_description_free(description);
    return isLight ? kComfortaaExtraWeight : 0;
}

struct Library {
    Library()
    {
        const std::vector<std::vector<std::string>> files = FilesOfFamilies();
        missing = WhatToInstall(files);
        const std::string configuration = Configuration(files);
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration.c_str()), FcTrue);
        FcConfigBuildFonts(config);
        PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        context = pango_font_map_create_context(map);
        g_object_unref(map);

        // Without hinting a text has the same shape at every size, so one layout serves all of them.
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        pango_context_set_round_glyph_positions(context, FALSE);
        pango_context_set_language(context, pango_language_from_string("en"));
    }

    FcConfig* config = FcConfigCreate();
    cairo_font_options_t* options = cairo_font_options_create();
    PangoContext* context = nullptr;
    std::vector<Face> faces;
    /// What to tell the player, a package a line; empty when nothing is missing.
    std::string missing;
};

Library& TheLibrary()
{
    // Never destroyed: Pango's own threads may outlast `main`.
    static auto* library = new Library;
    return *library;
}

/// A coverage image with a glyph's font chosen, ready to be drawn on.
class Sheet {
public:
    Sheet(PixelSize size, GlyphId glyph, float emPixels)
        : m_size(size), m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height)),
          m_cairo(cairo_create(m_surface)), m_glyph{glyph.index, 0, 0},
          m_outline(TheLibrary().faces.at(glyph.face).extraWeight * emPixels)
    {
        cairo_set_font_face(m_cairo, TheLibrary().faces.at(glyph.face).font);
        cairo_set_font_options(m_cairo, TheLibrary().options);
        cairo_set_font_size(m_cairo, emPixels);
    }
    Sheet(const Sheet&) = delete;
    ~Sheet()
    {
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_surface);
    }

    Rect Ink() const
    {
        cairo_text_extents_t ink;
        cairo_glyph_extents(m_cairo, &m_glyph, 1, &ink);
        const Vec2 min(ink.x_bearing, -ink.y_bearing - ink.height);
        const Vec2 rim = ink.width > 0 ? Vec2(m_outline / 2, m_outline / 2) : Vec2();
        return Rect::Between(min - rim, min + Vec2(ink.width, ink.height) + rim);
    }

    /// As a path, because Cairo would move a glyph to a whole pixel.
    Bitmap Draw(Vec2 pen)
    {
        cairo_translate(m_cairo, pen.x, m_size.AsVec2().y - pen.y);
        cairo_glyph_path(m_cairo, &m_glyph, 1);
        cairo_fill_preserve(m_cairo);
        if (m_outline > 0) {
            cairo_set_line_width(m_cairo, m_outline);
            cairo_set_line_join(m_cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(m_cairo);
        }
        cairo_surface_flush(m_surface);

        const unsigned char* coverage = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        Bitmap bitmap(m_size);
        for (int y = 0; y < m_size.height; ++y)
            for (int x = 0; x < m_size.width; ++x)
                bitmap.At(x, m_size.height - 1 - y).a = coverage[y * stride + x];
        return bitmap;
    }

private:
    PixelSize m_size;
    cairo_surface_t* m_surface;
    cairo_t* m_cairo;
    cairo_glyph_t m_glyph;
    double m_outline;
};

} // namespace

void RequireFamilies()
{
    const std::string& missing = TheLibrary().missing;
    if (!missing.empty()) throw Error("MissingFonts", missing);
}

PangoContext* Context()
{
    return TheLibrary().context;
}

int FaceOf(PangoFont* font)
{
    std::vector<Face>& faces = TheLibrary().faces;
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    const auto known = std::ranges::find(faces, face, &Face::font);
    if (known != faces.end()) return static_cast<int>(known - faces.begin());
    faces.push_back({cairo_font_face_reference(face), ExtraWeightOf(font)});
    return static_cast<int>(faces.size()) - 1;
}

Rect InkOf(GlyphId glyph)
{
    constexpr float kEm = 256;
    const Rect ink = Sheet({1, 1}, glyph, kEm).Ink();
    return Rect::Between(ink.Min() / kEm, ink.Max() / kEm);
}

GlyphImage Rasterise(GlyphId glyph, float emPixels, float shift)
{
    const Rect ink = InkOf(glyph);
    if (ink.IsEmpty()) return {};
    const Vec2 min(std::floor(ink.x * emPixels + shift), std::floor(ink.y * emPixels));
    const Vec2 max(std::ceil(ink.Max().x * emPixels + shift), std::ceil(ink.Max().y * emPixels));
    const PixelSize size{static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y)};
    return {Sheet(size, glyph, emPixels).Draw(Vec2(shift, 0) - min), min};
}

} // namespace Engine::Fonts
