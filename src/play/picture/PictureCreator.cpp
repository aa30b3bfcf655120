/*
 * Shows a picture either through one map that draws art, regions and lines together, or through
 * region meshes with a line image above them. Setup ends what was shown before and picks the way;
 * afterwards DrawsArt tells the other methods which branch to take. Outside a replay both ways
 * read the coloured regions from the save data, so a fill must be recorded there before
 * SetAllDirty. A replay is a routine that feeds recorded regions to the meshes, and
 * m_isPlayingRecord both paces it and decides whether its end is announced.
 */
#include "play/picture/PictureCreator.h"

#include "content/level/LevelInfo.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Views.h"
#include "framework/events/EventSystem.h"
#include "play/picture/PictureImage.h"
#include "play/picture/PictureLook.h"
#include "play/picture/RegionMap.h"

namespace Palwick {

namespace {

constexpr const char* kEdgeColor = "_EdgeColor";
constexpr const char* kEdgeAlphaThreshold = "_EdgeAlphaThreshold";
constexpr const char* kShowOutline = "_ShowOutline";
constexpr float kOutlineZoom = 1.5f;
constexpr float kLineFadeTime = 0.3f;
constexpr float kFillingTime = 0.35f;

/// How many regions go into each mesh, in file order. There is always a first mesh.
std::vector<int> GroupSizes(const std::vector<Region>& regions)
{
    std::vector<int> sizes{0};
    size_t points = 0;
    for (const Region& region : regions) {
        // Closes a group before the region that would pass the limit: with 20000, 15000 and 10000
        // points the groups hold 1 and 2 regions. A region is never split, so one that is larger
        // than the limit still gets a mesh to itself.
        if (points + region.points.size() > PictureCreator::kMaxVertsPerPictureImage) {
            sizes.push_back(0);
            points = 0;
        }
        points += region.points.size();
        ++sizes.back();
    }
    return sizes;
}

struct ReplayPace {
    float wait = 0.05f;
    int regionsPerWait = 1;
};

ReplayPace PaceOf(int regionCount, int difficulty, bool isSaveVideo)
{
    constexpr int kLongReplay = 120;
    // Difficulty 3 gives 5 regions for each 0.05 second wait, so harder pictures replay more
    // regions at a time.
    if (isSaveVideo) return {.regionsPerWait = 2 * difficulty - 1};
    return regionCount > kLongReplay ? ReplayPace{.wait = 0.025f} : ReplayPace{};
}

/// Finished art looks better without its lines, unless flat colours are all that it has.
bool LosesLines(const LevelInfo& picture)
{
    const LevelResData& config = picture.configData;
    const bool needsLines =
        config.IsProgramColor() && !config.IsGrayColor() && !config.HasCategory(CategoryType::Mosaic);
    return picture.completed && PictureLook::ArtOf(picture) && !needsLines;
}

} // namespace

void PictureCreator::Setup(const LevelInfoPtr& levelInfo, const PictureOptions& options)
{
    if (!levelInfo || !levelInfo->FileData()) return;
    // The old routine has to end before its meshes are set up again, or it would go on adding the
    // old picture's regions to them.
    StopRecording(true);
    DropCovers();
    ClearMap();
    const Texture* pattern = options.selectedRegionImage.Get();
    const bool isKnownPattern = !pattern || PictureLook::ChequersOf(*pattern);
    // The map is given a pattern's two colours and not its texture, so a pattern that PictureLook
    // doesn't know sends the picture to the meshes, as do a replay and a file that RegionMap::Fits
    // refuses.
    if (options.art && isKnownPattern && !options.needShowVideo && RegionMap::Fits(*levelInfo->FileData())) {
        for (const Ref<PictureImage>& image : m_pictureImages)
            image->Clear();
        m_selection = nullptr;
        // The map comes before the lines, because SetupLines asks DrawsArt whether their own node
        // is to be active.
        SetupMap(levelInfo, options);
        SetupLines(*levelInfo, options.outlineShader);
        return;
    }

    using Mode = PictureImage::Mode;
    size_t used = 0;
    const auto addMesh = [&](int first, int count, Mode mode, Ref<Texture> texture, Ref<Material> material) {
        PictureImage& image = ImageAt(used++);
        image.SetTexture(std::move(texture));
        image.SetMaterial(std::move(material));
        image.Setup(levelInfo, first, count, mode);
        m_selection = mode == Mode::Selection ? &image : nullptr;
    };

    const Ref<Texture> grayArt = levelInfo->configData.IsGrayColor() ? PictureLook::ArtOf(*levelInfo) : nullptr;
    const Ref<Material> grayShader = options.grayShader ? options.grayShader : PictureLook::GrayShader();
    const Mode mode = options.needShowVideo ? Mode::Replay : Mode::Progress;
    // Each group starts where the last one ended. After the loop this is the number of all
    // regions, which the selection mesh takes as its count.
    int first = 0;
    for (const int count : GroupSizes(levelInfo->FileData()->regions)) {
        addMesh(first, count, mode, grayArt, grayArt ? grayShader : nullptr);
        first += count;
    }
    if (options.selectedRegionImage) addMesh(0, first, Mode::Selection, options.selectedRegionImage, nullptr);
    for (; used < m_pictureImages.size(); ++used)
        m_pictureImages[used]->Clear();

    SetupLines(*levelInfo, options.outlineShader);
    if (!options.needShowVideo) return;
    m_replay = StartRoutine(PlayRecords(levelInfo, options.isSaveVideo));
    // PlayRecords waits a frame before it reads this flag, so setting it after the start is early
    // enough.
    m_isPlayingRecord = m_replay.IsRunning();
}

bool PictureCreator::DrawsArt() const
{
    return m_mapLevel != nullptr;
}

void PictureCreator::SetupMap(const LevelInfoPtr& levelInfo, const PictureOptions& options)
{
    if (!m_map) Make<PictureMap>().As("picture_map", m_map).Fill().BuildIn(*this);
    m_mapLevel = levelInfo;
    m_mapFile = levelInfo->FileData();
    m_mapSelectedColor = -1;
    const Texture* pattern = options.selectedRegionImage.Get();
    m_mapShowsSelection = pattern != nullptr;
    m_map->SetColor(PictureLook::ArtTint(*levelInfo));
    // Setup has let only known patterns through, so ChequersOf is not null here.
    m_map->Setup(levelInfo, options.art, pattern ? *PictureLook::ChequersOf(*pattern) : PictureLook::Chequers{},
        levelInfo->configData.IsGrayColor());
    for (const Region& region : m_mapFile->regions)
        UpdateLook(region);
}

// An uncoloured region shows the whole pattern while its colour is selected. Once coloured it
// takes the strength from m_mapFading, such as 0.4 partway through a fade, or 0 without an entry.
// In a see-through picture it then gets no colour; elsewhere it gets its palette colour, or the
// default Color32 when its index is out of range.
RegionLook PictureCreator::LookOf(const Region& region) const
{
    const bool isColored = m_mapLevel->SaveData().coloredRegions.Contains(region.id);
    const bool isMarked = m_mapShowsSelection && !isColored && region.colorIndex == m_mapSelectedColor;
    const auto fading = m_mapFading.find(region.id);
    const float pattern = isMarked ? 1 : fading == m_mapFading.end() ? 0 : fading->second;
    if (!isColored) return {.isOwn = true, .pattern = pattern};
    if (PictureLook::IsSeeThrough(*m_mapLevel)) return {.pattern = pattern};
    const std::vector<Color32>& palette = m_mapFile->colors;
    const bool isInPalette = region.colorIndex >= 0 && region.colorIndex < std::ssize(palette);
    return {.isOwn = true, .color = isInPalette ? palette[region.colorIndex] : Color32(), .pattern = pattern};
}

void PictureCreator::UpdateLook(const Region& region)
{
    m_map->Map().SetLook(region.id, LookOf(region));
}

const Region* PictureCreator::MapRegion(int regionId) const
{
    return DrawsArt() ? m_mapFile->FindRegion(regionId) : nullptr;
}

void PictureCreator::ClearMap()
{
    if (!m_map) return;
    // The fade callbacks use m_mapFile and m_mapFading, so they are ended before both are emptied.
    Tweens::Kill(*m_map);
    m_map->Clear();
    m_mapLevel.reset();
    m_mapFile.reset();
    m_mapFading.clear();
}

// The index may be at most one past the end, where a new mesh is built; Setup keeps to this by
// counting up from 0.
PictureImage& PictureCreator::ImageAt(size_t index)
{
    if (index == m_pictureImages.size())
        Make<PictureImage>().As("picture_image", m_pictureImages).Fill().BuildIn(*this);
    return *m_pictureImages[index];
}

void PictureCreator::SetupLines(const LevelInfo& picture, const Ref<Material>& outlineShader)
{
    if (!m_imageLine) Picture().As("line_image", m_imageLine).Fill().BuildIn(*this);
    Tweens::Kill(*m_imageLine);
    m_imageLine->GetNode().SetAsLastSibling();
    m_imageLine->SetTexture(picture.levelLineSprite);
    m_imageLine->SetMaterial(outlineShader ? outlineShader : PictureLook::SharpShader());
    m_imageLine->SetColor(kWhite);
    m_imageLine->SetEnabled(true);
    // The map draws them, and their own node keeps their state.
    m_imageLine->GetNode().SetActive(!DrawsArt());
    if (m_map) m_map->DrawLines(m_imageLine);

    m_outlineShader = outlineShader;
    if (!m_outlineShader) return;
    m_outlineShader->SetColor(kEdgeColor, picture.configData.IsProgramColor() ? kBlack : kWhite);
    SetOutlineShaderEdgeAlphaThreshold(picture.configData.LineMax(), 1);
}

void PictureCreator::Clear()
{
    StopRecording(true);
    DropCovers();
    ClearMap();
    for (const Ref<PictureImage>& image : m_pictureImages)
        image->Clear();
    if (!m_imageLine) return;
    Tweens::Kill(*m_imageLine);
    m_imageLine->SetTexture({});
    m_imageLine->SetEnabled(false);
}

void PictureCreator::SetSelectedColor(int colorIndex)
{
    for (const Ref<PictureImage>& image : m_pictureImages)
        image->SetSelectedColor(colorIndex);
    if (!DrawsArt()) return;
    const int before = std::exchange(m_mapSelectedColor, colorIndex);
    if (before == colorIndex) return;
    for (const Region& region : m_mapFile->regions)
        if (region.colorIndex == before || region.colorIndex == colorIndex) UpdateLook(region);
}

// Compares addresses and not just ids, so a region of another picture with the same id changes
// nothing.
void PictureCreator::SetAllDirty(const Region& region)
{
    for (const Ref<PictureImage>& image : m_pictureImages)
        if (image->HasClickRegion(region)) image->Repaint(region.id);
    if (MapRegion(region.id) == &region) UpdateLook(region);
}

void PictureCreator::ShowFilling(const Region& region)
{
    if (DrawsArt()) {
        if (!m_mapShowsSelection || MapRegion(region.id) != &region) return;
        const int id = region.id;
        m_mapFading[id] = 1;
        UpdateLook(region);
        // Bound to the map, so that ClearMap can end it before m_mapFile goes. Region ids double
        // as indices into the file's list.
        Tweens::Value(*m_map, 1, 0, kFillingTime, [this, id](float left) {
            m_mapFading[id] = left;
            UpdateLook(m_mapFile->regions[id]);
        }).Then(this, [this, id] {
            m_mapFading.erase(id);
            UpdateLook(m_mapFile->regions[id]);
        });
        return;
    }
    if (!m_selection || !m_selection->HasClickRegion(region)) return;
    // Covers destroy their own nodes when their fade ends, which leaves empty references here.
    std::erase_if(m_covers, [](const Ref<PictureImage>& cover) { return !cover; });
    Node& node = Make<PictureImage>().As("filling", m_covers).Fill().BuildIn(*this);
    // The lines go back to the end of the siblings, so the new cover does not hide them.
    m_imageLine->GetNode().SetAsLastSibling();

    PictureImage& cover = *m_covers.back();
    cover.SetTexture(m_selection->GetTexture());
    cover.Setup(m_selection->Level(), region.id, 1, PictureImage::Mode::Cover);
    Tweens::Fade(cover, 0, kFillingTime).Then(&cover, [&node] { node.Destroy(); });
}

void PictureCreator::DropCovers()
{
    for (const Ref<PictureImage>& cover : std::exchange(m_covers, {}))
        if (cover) cover->GetNode().Destroy();
}

Routine PictureCreator::PlayRecords(LevelInfoPtr picture, bool isSaveVideo)
{
    co_await NextFrame();

    const std::vector<int> order = picture->SaveData().coloredRegions.InOrder();
    const int count = static_cast<int>(order.size());
    const ReplayPace pace = PaceOf(count, picture->configData.Difficulty(), isSaveVideo);
    for (int i = 0; i < count; ++i) {
        for (const Ref<PictureImage>& image : m_pictureImages)
            image->AddRecordingRegion(order[i]);
        // Once StopRecording(false) clears the flag, this skips the waits and the rest is added in
        // one go. With 5 regions per wait the pauses come at i = 0, 5, 10 and so on.
        if (!m_isPlayingRecord || i % pace.regionsPerWait != 0) continue;
        co_await Seconds(pace.wait);
        refreshSliderText(static_cast<float>(i) / static_cast<float>(count));
    }

    // Those who hear of the end may set up another picture, so they hear of it last.
    if (LosesLines(*picture)) FadeOutLines();
    // Still set only if no one stopped the replay. It is cleared before the callback and the
    // event, so both find IsPlayingRecord false.
    const bool ranToItsEnd = std::exchange(m_isPlayingRecord, false);
    std::exchange(refreshSliderText, nullptr)(1);
    if (ranToItsEnd) EventSystem::S().Send(eGameMessage::LevelPlayRecordingCompleted);
}

// With stopRoutine the routine never reaches its last lines, so refreshSliderText stays in place;
// a caller can therefore assign it before Setup starts the next replay.
void PictureCreator::StopRecording(bool stopRoutine)
{
    m_isPlayingRecord = false;
    if (stopRoutine) m_replay.Stop();
}

void PictureCreator::FadeOutLines()
{
    Tweens::Fade(*m_imageLine, 0, kLineFadeTime).Then(this, [this] {
        // Disabled before the colour is made white again, so the lines are not seen to come back
        // at full strength.
        m_imageLine->SetEnabled(false);
        m_imageLine->SetColor(kWhite);
    });
}

void PictureCreator::FadeInLime(float fadeTime, float delayTime)
{
    if (!m_imageLine) return;
    m_imageLine->SetAlpha(0);
    Tweens::Fade(*m_imageLine, 1, fadeTime).After(delayTime);
}

// Each call sets the outline from the zoom and so overrides TriggerOutline: 1.5 leaves it off and
// 1.6 turns it on. Listeners are told after both values are in place.
void PictureCreator::SetOutlineShaderEdgeAlphaThreshold(float value, float zoomScale)
{
    if (!m_outlineShader) return;
    m_outlineShader->SetFloat(kShowOutline, zoomScale > kOutlineZoom ? 1 : 0);
    m_outlineShader->SetFloat(kEdgeAlphaThreshold, value);
    EventSystem::S().Send(eGameMessage::RefreshOutlineShaderEdgeAlphaThreshold);
}

float PictureCreator::GetOutlineShaderEdgeAlphaThreshold() const
{
    return m_outlineShader ? m_outlineShader->GetFloat(kEdgeAlphaThreshold) : 0;
}

void PictureCreator::TriggerOutline()
{
    if (m_outlineShader) m_outlineShader->SetFloat(kShowOutline, IsShowOutline() ? 0 : 1);
}

bool PictureCreator::IsShowOutline() const
{
    return m_outlineShader && m_outlineShader->GetFloat(kShowOutline) == 1;
}

Vec2 PictureCreator::PictureImageLocalPosToWorldPos(Vec2 local) const
{
    if (DrawsArt()) return m_map->GetNode().ToWorld(local);
    return m_pictureImages.empty() ? Vec2() : m_pictureImages.front()->GetNode().ToWorld(local);
}

} // namespace Palwick
