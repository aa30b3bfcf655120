#pragma once

#include "content/level/LevelInfoPtr.h"
#include "framework/Prelude.h"

#include <map>

namespace Palwick {

class PictureImage;
class PictureMap;
struct LevelFileData;
struct Region;
struct RegionLook;

/// How a `PictureCreator` is to show a picture: `Setup(picture, {.needShowVideo = true})`.
struct PictureOptions {
    /// Starts from a blank picture and replays the colouring.
    bool needShowVideo = false;
    /// The replay keeps the pace of a video.
    bool isSaveVideo = false;
    /// The pattern that marks the selected colour's regions.
    Ref<Texture> selectedRegionImage;
    /// The lines' material, for a view that tunes them as it zooms.
    Ref<Material> outlineShader;
    /// For a gray picture; without one it gets `PictureLook`'s.
    Ref<Material> grayShader;
    /// The art, from a view that leaves the whole picture to the creator. Then, unless the picture is replayed or too
    /// large for it, the art, the regions and the lines are drawn in one pass, and `DrawsArt` says so.
    Ref<Texture> art;
};

/// Draws a picture's regions and lines over its node's rectangle, of whatever size, and replays their colouring. Filled
/// regions of most pictures are holes: whoever places it (`Make<PictureCreator>()`) puts the full-colour art behind it,
/// or gives it the art to draw the whole picture at once.
class PictureCreator : public Component {
public:
    static constexpr int kMaxVertsPerPictureImage = 30000;

    /// Does nothing unless the picture has its level file.
    void Setup(const LevelInfoPtr& levelInfo, const PictureOptions& options = {});
    /// The whole picture is drawn from maps of its regions, its art too.
    bool DrawsArt() const;
    /// Shows nothing, and ends a replay without a word.
    void Clear();

    void SetSelectedColor(int colorIndex);
    /// The region has been filled.
    void SetAllDirty(const Region& region);
    /// The pattern that marked it fades away, instead of vanishing at once. Nothing without a pattern.
    void ShowFilling(const Region& region);

    /// The rest of a replay appears at once or, with `stopRoutine`, not at all. `LevelPlayRecordingCompleted` is not
    /// sent.
    void StopRecording(bool stopRoutine);
    bool IsPlayingRecord() const { return m_isPlayingRecord; }

    void SetOutlineShaderEdgeAlphaThreshold(float value, float zoomScale);
    float GetOutlineShaderEdgeAlphaThreshold() const;
    void TriggerOutline();
    bool IsShowOutline() const;

    void FadeInLime(float fadeTime, float delayTime);
    /// Empty before the first set-up.
    Ref<Image> GetImageLine() const { return m_imageLine; }
    /// The region meshes, each on a node of its own; none while it `DrawsArt`.
    const std::vector<Ref<PictureImage>>& PictureImages() const { return m_pictureImages; }
    Node& RectT() const { return GetNode(); }
    Vec2 PictureImageLocalPosToWorldPos(Vec2 local) const;

    /// Told how far the next replay has come, from 0 to 1, and dropped at its end.
    Delegate<void(float)> refreshSliderText;

private:
    PictureImage& ImageAt(size_t index);
    void SetupMap(const LevelInfoPtr& levelInfo, const PictureOptions& options);
    RegionLook LookOf(const Region& region) const;
    void UpdateLook(const Region& region);
    /// Null unless it draws the whole picture and the region is one of its own.
    const Region* MapRegion(int regionId) const;
    void ClearMap();
    void SetupLines(const LevelInfo& picture, const Ref<Material>& outlineShader);
    Routine PlayRecords(LevelInfoPtr picture, bool isSaveVideo);
    void FadeOutLines();
    void DropCovers();

    std::vector<Ref<PictureImage>> m_pictureImages;
    /// The one among them that marks the selected colour.
    Ref<PictureImage> m_selection;
    /// The patterns that are fading from filled regions.
    std::vector<Ref<PictureImage>> m_covers;
    /// What draws the whole picture, if it does.
    Ref<PictureMap> m_map;
    LevelInfoPtr m_mapLevel;
    std::shared_ptr<const LevelFileData> m_mapFile;
    int m_mapSelectedColor = -1;
    bool m_mapShowsSelection = false;
    /// How much of the pattern is left on the regions that it is fading from.
    std::map<int, float> m_mapFading;
    Ref<Image> m_imageLine;
    /// The caller's; the shared one that stands in for it is never tuned.
    Ref<Material> m_outlineShader;
    bool m_isPlayingRecord = false;
    RoutineHandle m_replay;
};

} // namespace Palwick
