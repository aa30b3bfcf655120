#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"
#include "play/picture/PictureLook.h"

#include <optional>

namespace Palwick {

struct LevelFileData;

/// What one region shows in a `RegionMap`.
struct RegionLook {
    /// Its own colour, or the art in greys where the picture shows it so; otherwise the art.
    bool isOwn = false;
    Color32 color;
    /// How much of the pattern covers it, from 0 to 1.
    float pattern = 0;

    bool operator==(const RegionLook&) const = default;
};

/// A picture's regions as `Shader::RegionMap` reads them: the id of the region under each pixel of the level file,
/// drawn from the regions' triangles as a rasteriser would, and what each region shows. A changed look costs one texel,
/// which goes to the graphics card with the next `SendChanges`. At first every region shows the art.
class RegionMap {
public:
    /// Every id and the one that marks pixels outside all regions must fit in two bytes.
    static constexpr size_t kMostRegions = 65535;
    static constexpr int kLooksWidth = 256;

    /// Whether it can show the picture.
    static bool Fits(const LevelFileData& file);

    explicit RegionMap(const LevelFileData& file);

    Texture& Regions() { return m_regions; }
    Texture& Looks() { return m_looks; }

    void SetLook(int regionId, const RegionLook& look);
    void SendChanges();
    /// Whether some region shows the art.
    bool ShowsArt() const { return m_ownLooks < m_regionCount; }
    /// Where each pixel looks past a stroke of the art that lies along the lines, found the first time it is asked
    /// for; the art must be as large as the map.
    Texture& PastStrokes(const Texture& art, const Texture& lines);

private:
    Texture m_regions;
    Texture m_looks;
    std::optional<Texture> m_pastStrokes;
    /// Where each region's number stands, which finding `m_pastStrokes` reads and then lets go.
    Bitmap m_numbers;
    /// What the looks' texture is to hold, and the rows that it does not hold yet.
    Bitmap m_looksData;
    int m_firstChangedRow = 0;
    int m_endChangedRow = 0;
    int m_regionCount = 0;
    int m_ownLooks = 0;
};

/// A whole picture drawn at once from a `RegionMap`: its art, each region's look, the pattern and the lines, in one
/// opaque pass with no triangle of the regions'. It fills its node's rectangle. A `PictureCreator` owns it, and says
/// what each region shows.
class PictureMap : public Graphic {
public:
    /// The art is tinted with the graphic's colour. A region's own look is the art in greys if `showsGray`. Where
    /// filled regions show the art, `looksPastStrokes`, they show it past the strokes that lie along their lines.
    void Setup(const LevelFileData& file, Ref<Texture> art, const PictureLook::Chequers& pattern, bool showsGray,
        bool looksPastStrokes);
    void Clear();
    /// After a `Setup`.
    RegionMap& Map() { return *m_map; }
    /// Draws the texture of `lines` as a distance field in their colour while they are enabled, with the strokes of
    /// their material; they themselves are to draw nothing.
    void DrawLines(Ref<Image> lines) { m_lines = std::move(lines); }

    Appearance PrepareToDraw(PixelDensity density) override;

private:
    void BuildMesh(Mesh& mesh) override;

    Material m_material{Shader::RegionMap};
    std::optional<RegionMap> m_map;
    bool m_looksPastStrokes = false;
    Ref<Image> m_lines;
};

} // namespace Palwick
