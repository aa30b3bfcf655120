#pragma once

#include "content/level/LevelInfoPtr.h"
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

private:
    Texture m_regions;
    Texture m_looks;
    /// What the looks' texture is to hold, and the rows that it does not hold yet.
    Bitmap m_looksData;
    int m_firstChangedRow = 0;
    int m_endChangedRow = 0;
};

/// A whole picture drawn at once from a `RegionMap`: its art, each region's look, the pattern and the lines, in one
/// opaque pass with no triangle of the regions'. It fills its node's rectangle. A `PictureCreator` owns it, and says
/// what each region shows.
class PictureMap : public Graphic {
public:
    /// The art is tinted with the graphic's colour. A region's own look is the art in greys if `showsGray`. Until the
    /// picture is finished, its art is the one that the colouring screen shows, where it has one (`ColouringArt`).
    void Setup(const LevelInfoPtr& picture, Ref<Texture> art, const PictureLook::Chequers& pattern, bool showsGray);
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
    LevelInfoPtr m_picture;
    Ref<Image> m_lines;
};

} // namespace Palwick
