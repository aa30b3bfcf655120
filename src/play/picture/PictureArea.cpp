/*
 * Puts a picture's art, regions, border and numbers into one container and passes calls on to the
 * parts that draw or scroll them. Initialize connects the scroll area once; after that, Setup
 * clears the old picture, fits the new one and fills the layers. Two scales multiply: the
 * container's fit scale, fixed per picture, and the scroll area's zoom. Touches come back from the
 * scroll area as screen positions, which PixelAt turns into picture pixels before the delegates
 * are called.
 */
#include "play/picture/PictureArea.h"

#include "content/level/LevelInfo.h"
#include "engine/ui/Canvas.h"
#include "play/controller/GameManager.h"
#include "play/picture/ColorNumbersText.h"
#include "play/picture/PictureCreator.h"
#include "play/picture/PictureFit.h"
#include "play/picture/PictureLook.h"
#include "play/picture/PictureScrollArea.h"
#include "player/DataManager.h"
#include "player/analytics/Player.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

/// Above, it keeps a picture on a wide screen clear of the tools and offers; below, it keeps it centred.
constexpr Insets kEdgePadding{Space::Medium, 100};
/// In picture pixels, and as wide as the lines inside it.
constexpr float kBorderSize = 3;
constexpr float kPinchSensitivity = 0.005f;

/// A number appears once its size times the zoom is near the largest size, which is just readable on a whole picture.
/// The smallest size gets there within the least zoom that any picture allows, which is 9.
constexpr NumberStyle kNumbers{
    .minNumberSize = 4.5f, .maxNumberSize = 40, .maxNumberScale = 80, .letterSpacing = 0.09f, .padding = 0.04f};

constexpr float kQuickZoomTime = 0.5f;
constexpr float kSlowZoomTime = 1;
constexpr Vec2 kCompletedPosition{0, 30};
constexpr float kCompletedZoom = 0.8f;

/// Four strips, since one outlined shape would be shaded all over.
View Border()
{
    // Anchoring a strip to two corners stretches it along that side. The size delta then gives it
    // its thickness and makes it 3 longer than the side, which closes the corners.
    const auto strip = [](Vec2 from, Vec2 to) {
        return Shape(kBlack).Do([=](Node& node) {
            node.SetAnchors(from, to);
            node.SetSizeDelta({kBorderSize, kBorderSize});
        });
    };
    using namespace Anchor;
    return Box(strip(BottomLeft, TopLeft), strip(BottomRight, TopRight), strip(BottomLeft, BottomRight),
        strip(TopLeft, TopRight));
}

// With 10 of 200 regions below 4.5, the share is 0.05. An empty list gives 0 instead of dividing
// by zero.
float ShareOfTinyNumbers(const LevelFileData& file)
{
    const auto isTiny = [](const Region& region) {
        return static_cast<float>(region.numberSize) < kNumbers.minNumberSize;
    };
    const auto tiny = static_cast<float>(std::ranges::count_if(file.regions, isTiny));
    return file.regions.empty() ? 0 : tiny / static_cast<float>(file.regions.size());
}

} // namespace

// The number mesh counts from its pivot and region coordinates count from the picture's bottom
// left, hence that pivot. The container stays hidden until Setup has filled it.
View PictureArea::Layout()
{
    // clang-format off
    return Box(
        Box(
            Box(
                Picture().As("background", m_background).Fill(),
                Make<PictureCreator>().As("picture_creator", m_pictureCreator).Fill(),
                Border().As("border", m_border).Fill(),
                Make<ColorNumbersText>(kNumbers).As("color_numbers_text", m_colorNumbersText)
                    .Tint(Colors::Ink).Pivot(Anchor::BottomLeft).Fill())
            .As("picture_container", m_pictureContainer).Hidden())
        .As("Content", m_content).Fill())
    .BlocksTouches().With<PictureScrollArea>().Bind(m_pictureScrollArea);
    // clang-format on
}

void PictureArea::Initialize()
{
    m_pictureScrollArea->SetContent(*m_content, *m_pictureContainer);
    m_pictureScrollArea->zoomScale = kPinchSensitivity;
    m_pictureScrollArea->onClick = {this, &PictureArea::OnClick};
    m_pictureScrollArea->onLongClick = {this, &PictureArea::OnLongClick};
    m_pictureScrollArea->onZoom = {this, &PictureArea::OnZoom};
}

void PictureArea::Setup(int selectedColorIndex)
{
    GameManager& game = GameManager::S();
    Setup(game.ActiveLevelInfo(), selectedColorIndex);
    if (game.ActiveLevelInfo()) game.triggerSelectColorTip = false;
}

void PictureArea::Setup(const LevelInfoPtr& levelInfo, int selectedColorIndex)
{
    // Clearing comes before the check, so a null level or one without file data leaves the area
    // empty rather than showing the previous picture.
    Clear();
    if (!levelInfo || !levelInfo->FileData()) return;
    const LevelFileData& file = *levelInfo->FileData();

    FitPicture(ImageSize(file));
    // This reads the container's scale, so the picture has to be fitted first.
    SetMaxScale(levelInfo->configData.MaxScale());
    ShowArt(*levelInfo);
    m_border->SetActive(true);

    // UpdateNumbers works out its threshold from this share, so it is set beforehand.
    m_numberEndAppearing = ShareOfTinyNumbers(file);
    m_colorNumbersText->SetLevelInfo(levelInfo);
    UpdateNumbers();

    m_pictureCreator->Setup(levelInfo,
        {.selectedRegionImage = PictureLook::PatternFor(*levelInfo),
            .outlineShader = m_outlineShader,
            .art = PictureLook::ArtOf(*levelInfo)});
    // When the creator draws the art itself, the background would draw it a second time. The
    // answer is asked for after the creator's Setup has been given the picture.
    m_background->SetEnabled(!m_pictureCreator->DrawsArt());
    m_pictureCreator->SetSelectedColor(selectedColorIndex);
    m_pictureContainer->SetActive(true);
}

void PictureArea::FitPicture(Vec2 imageSize)
{
    // The content's size is read below and has to be current, even if the node was added or
    // resized in this frame.
    ResolveLayout(GetNode());
    m_pictureContainer->SetSize(imageSize);
    m_pictureContainer->SetScale(FitScale(imageSize, m_content->Size() - kEdgePadding.Total()));
}

void PictureArea::ShowArt(const LevelInfo& picture)
{
    m_background->SetTexture(PictureLook::ArtOf(picture));
    m_background->SetMaterial(PictureLook::UnderLinesShader());
    m_background->SetColor(PictureLook::ArtTint(picture));
}

void PictureArea::Clear()
{
    m_pictureCreator->Clear();
    m_colorNumbersText->SetLevelInfo(nullptr);
    // Undoes the block that NotifyLevelCompleted leaves behind. The border it hides comes back in
    // Setup.
    m_pictureScrollArea->disableTouch = false;
    m_pictureScrollArea->ResetObj();
    m_pictureContainer->SetActive(false);
}

void PictureArea::SetSelectedRegion(int colorIndex)
{
    m_pictureCreator->SetSelectedColor(colorIndex);
}

void PictureArea::NotifyRegionColored(const Region& region)
{
    m_colorNumbersText->RemoveNumber(region);
    m_pictureCreator->SetAllDirty(region);
}

void PictureArea::ShowFilling(const Region& region)
{
    m_pictureCreator->ShowFilling(region);
}

void PictureArea::NotifyLevelCompleted()
{
    m_border->SetActive(false);
    m_pictureScrollArea->ZoomTo(kCompletedPosition, kCompletedZoom, kSlowZoomTime);
    // Touches stay off until the next Clear, so the player cannot disturb the finished view.
    m_pictureScrollArea->disableTouch = true;
}

void PictureArea::ZoomInOnRegion(const Region& region)
{
    // The content has to move opposite to the number's offset from the centre, in scaled units. In
    // a picture 1000 wide, a number at x 700 lies 200 right of the centre; with a fit of 0.5 and a
    // zoom of 4 the content moves to x -400.
    const Vec2 fromCentre = Vec2(region.numberX, region.numberY) - m_pictureContainer->Size() / 2;
    m_pictureScrollArea->ZoomTo(-fromCentre * m_pictureContainer->Scale() * GetMaxZoom(), GetMaxZoom(), kQuickZoomTime);
}

void PictureArea::ResetZoom()
{
    m_pictureScrollArea->ZoomTo({}, GetMinZoom(), kQuickZoomTime);
}

void PictureArea::ResetZoomScaleToOne()
{
    m_pictureScrollArea->ZoomTo({}, 1, kSlowZoomTime);
}

void PictureArea::CancelClickPointers()
{
    m_pictureScrollArea->CancelAllPointers();
}

float PictureArea::GetZoomScale() const
{
    return m_pictureScrollArea->CurrentZoom();
}

float PictureArea::GetMinZoom() const
{
    return m_pictureScrollArea->minZoom;
}

float PictureArea::GetMaxZoom() const
{
    return m_pictureScrollArea->maxZoom;
}

void PictureArea::SetMaxScale(float maxScale)
{
    m_maxScale = maxScale;
    const float fit = m_pictureContainer->Scale().x;
    // The zoom multiplies the fit, so at a fit of 0.25 a zoom of 4 makes one pixel one unit, and a
    // maxScale of 2 raises the limit to 6. A fit of 2 with a maxScale of 9 gives 7.
    m_pictureScrollArea->maxZoom = fit < 1 ? 1 / fit + maxScale : maxScale - fit;
}

Ref<Material> PictureArea::GetGrayShader() const
{
    // This asks about the controller's picture, which need not be the one that was handed to
    // Setup.
    const LevelInfoPtr& picture = GameManager::S().ActiveLevelInfo();
    return picture && picture->configData.IsGrayColor() ? PictureLook::GrayShader() : nullptr;
}

void PictureArea::SetOutlineShaderEdgeAlphaThreshold(float value, float zoomScale)
{
    m_pictureCreator->SetOutlineShaderEdgeAlphaThreshold(value, zoomScale);
}

float PictureArea::GetOutlineShaderEdgeAlphaThreshold() const
{
    return m_pictureCreator->GetOutlineShaderEdgeAlphaThreshold();
}

void PictureArea::TriggerOutline()
{
    m_pictureCreator->TriggerOutline();
}

bool PictureArea::IsShowOutline() const
{
    return m_pictureCreator->IsShowOutline();
}

Vec2 PictureArea::PictureImageLocalPosToWorldPos(Vec2 local) const
{
    return m_pictureCreator->PictureImageLocalPosToWorldPos(local);
}

Vec2 PictureArea::NumberScreenPosition(const Region& region) const
{
    // The half moves from the pixel's corner to its middle, and the container's origin is its
    // centre. In a picture of 100 by 100, pixel (10, 20) becomes (-39.5, -29.5) in the container.
    const Vec2 middleOfPixel = Vec2(region.numberX, region.numberY) + Vec2(0.5f, 0.5f);
    return WorldToScreen(m_pictureContainer->ToWorld(middleOfPixel - m_pictureContainer->Size() / 2));
}

std::optional<Vec2> PictureArea::PixelAt(Vec2 screenPosition) const
{
    const Rect picture = m_pictureContainer->LocalRect();
    const Vec2 local = m_pictureContainer->ToLocal(ScreenToWorld(screenPosition));
    // A hidden container yields nothing, so taps between Clear and the next Setup reach no pixel.
    if (!m_pictureContainer->IsActive() || !picture.Contains(local)) return std::nullopt;
    // Measured from the bottom left, (-39.5, -29.5) in a picture of 100 by 100 becomes (10.5,
    // 20.5), which the click handlers cut down to pixel (10, 20).
    return local - picture.Min();
}

void PictureArea::OnClick(Vec2 screenPosition)
{
    if (const std::optional<Vec2> pixel = PixelAt(screenPosition))
        onPixelClicked(static_cast<int>(pixel->x), static_cast<int>(pixel->y), screenPosition);
}

void PictureArea::OnLongClick(Vec2 screenPosition)
{
    const std::optional<Vec2> pixel = PixelAt(screenPosition);
    if (!pixel) return;
    onPixelLongClicked(static_cast<int>(pixel->x), static_cast<int>(pixel->y));
    // Presses beside the picture have returned above and are not counted.
    ++DataManager::S().GetPlayer().level_use_long_press_count;
}

void PictureArea::OnZoom()
{
    // The numbers take the new zoom first, so listeners to onZoomed find them up to date.
    UpdateNumbers();
    onZoomed();
}

void PictureArea::UpdateNumbers()
{
    // A share of 0.05 lowers the threshold from 40 to 38. A number of size 20 is then hidden at
    // zoom 1.5, where it reaches 30, and shown at zoom 2, where it reaches 40.
    m_colorNumbersText->SetScale(GetZoomScale(), kNumbers.maxNumberSize * (1 - m_numberEndAppearing));
}

} // namespace Palwick
