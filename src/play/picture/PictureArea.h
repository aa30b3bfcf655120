#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/render/Material.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class ColorNumbersText;
class PictureCreator;
class PictureScrollArea;
struct Region;

/// The colouring screen's picture: its art, regions, lines and numbers, fitted into this node's rectangle, where it
/// takes touches. Zoomed in, it spills over that rectangle unless the view is clipped.
class PictureArea : public Widget {
public:
    /// Once, before the first picture.
    void Initialize();
    /// Shows the controller's active picture, or the one that is given.
    void Setup(int selectedColorIndex);
    void Setup(const LevelInfoPtr& levelInfo, int selectedColorIndex);
    void Clear();

    void SetSelectedRegion(int colorIndex);
    void NotifyRegionColored(const Region& region);
    /// The colour of a region that has just been filled comes in gradually.
    void ShowFilling(const Region& region);
    /// Draws back from the picture, and takes no more touches.
    void NotifyLevelCompleted();

    void ZoomInOnRegion(const Region& region);
    void ResetZoom();
    void ResetZoomScaleToOne();
    void CancelClickPointers();

    float GetZoomScale() const;
    float GetMinZoom() const;
    float GetMaxZoom() const;
    float GetMaxScale() const { return m_maxScale; }
    void SetMaxScale(float maxScale);

    /// Empty unless the controller's active picture is gray.
    Ref<Material> GetGrayShader() const;
    void SetOutlineShaderEdgeAlphaThreshold(float value, float zoomScale);
    float GetOutlineShaderEdgeAlphaThreshold() const;
    void TriggerOutline();
    bool IsShowOutline() const;

    /// As large as the picture is in pixels, and scaled to fit the view.
    Node& GetPictureContainerData() const { return *m_pictureContainer; }
    Vec2 PictureImageLocalPosToWorldPos(Vec2 local) const;
    /// Where a region's number is now, in screen pixels; it may be out of view.
    Vec2 NumberScreenPosition(const Region& region) const;
    PictureScrollArea& ScrollArea() const { return *m_pictureScrollArea; }

    /// Picture pixels, from the bottom left.
    Delegate<void(int x, int y, Vec2 screenPosition)> onPixelClicked;
    Delegate<void(int x, int y)> onPixelLongClicked;
    Action onZoomed;

private:
    View Layout() override;

    void FitPicture(Vec2 imageSize);
    void ShowArt(const LevelInfo& picture);
    std::optional<Vec2> PixelAt(Vec2 screenPosition) const;
    void OnClick(Vec2 screenPosition);
    void OnLongClick(Vec2 screenPosition);
    void OnZoom();
    void UpdateNumbers();

    Ref<PictureScrollArea> m_pictureScrollArea;
    Ref<Node> m_content;
    Ref<Node> m_pictureContainer;
    Ref<Image> m_background;
    Ref<Node> m_border;
    Ref<PictureCreator> m_pictureCreator;
    Ref<ColorNumbersText> m_colorNumbersText;
    Material m_outlineShader{Shader::DistanceField};
    /// How much further than one pixel a unit the player may zoom.
    float m_maxScale = 1;
    /// The share of regions whose numbers are smaller than the smallest that is drawn.
    float m_numberEndAppearing = 0;
};

} // namespace Palwick
