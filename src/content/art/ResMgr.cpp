/*
 * Turns names, ids and levels into textures and colours. Shipped art goes through small helpers
 * that compose a bundle and asset name and load it on the spot, while downloaded art goes through
 * a coroutine that polls its request frame by frame. Trophies split a level into indices with
 * TrophyLook and use them both for the colour tables and for the drawing's name. Backgrounds take
 * either path and share m_lastBackgroundName, which decides what is unloaded when the next one
 * arrives.
 */
#include "content/art/ResMgr.h"

#include "content/art/TrophyLook.h"
#include "content/updates/BundleResMgr.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "framework/config/RynResourcesLoader.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

using ConstData::eCurrencyId;

Ref<Texture> ThemeArt(std::string_view kind, const std::string& name)
{
    const std::string bundle = fmt::format("artres/images/palwick/theme/{}/{}.bundle", kind, name);
    return RynResourcesLoader::S().LoadAsset<Texture>(bundle, name);
}

// The index counts from 0 but the drawings count from 01: piece "s", index 0 and layer 'a' give
// "level_trophy_s01_a".
Ref<Texture> TrophyArt(std::string_view piece, int index, char layer)
{
    const std::string name = fmt::format("level_trophy_{}{:02}_{}", piece, index + 1, layer);
    return RynResourcesLoader::S().LoadAsset<Texture>("trophy", name);
}

Ref<Texture> ToolArt(eCurrencyId currency, const std::string& prefix)
{
    switch (currency) {
    case eCurrencyId::Hint: return Resources::Load<Texture>(prefix + "hint");
    case eCurrencyId::Brush: return Resources::Load<Texture>(prefix + "brush");
    case eCurrencyId::Coin: return Resources::Load<Texture>(prefix + "coin");
    default: return nullptr;
    }
}

// The pointer stays valid after the local span is gone, because the span only views the constant
// table in ThemeColors.
const FramesInfo* FindFrame(int id)
{
    const auto frames = ThemeColors::Frames();
    const auto found = std::ranges::find(frames, id, &FramesInfo::id);
    return found == frames.end() ? nullptr : &*found;
}

template <class T>
int CountOf(std::span<T> items)
{
    return static_cast<int>(items.size());
}

} // namespace

// The names and the callback are taken by value, since the coroutine outlives the call that
// started it and references could dangle across the wait.
Routine ResMgr::DeliverAsset(std::string bundleName, std::string assetName, AssetCallback<Asset> onLoadFinish)
{
    const BundleResMgr::RequestPtr request = BundleResMgr::S().LoadAssetAsync(bundleName, assetName);
    // Waiting before the first check means that even a request that is already done is delivered
    // in a later frame, not inside the caller's own call.
    do {
        co_await NextFrame();
    } while (!request->isDone);
    onLoadFinish(request->asset, request->errorMsg);
}

Ref<Texture> ResMgr::GetGameBackGround(const std::string& resName) const
{
    return ThemeArt("backgroundicon", resName);
}

Ref<Texture> ResMgr::GetGameBackgroundEffect(const std::string& resName) const
{
    return ThemeArt("effecticon", resName);
}

// Only the part after the last underscore is the id, so a prefix such as "small_" does no harm. A
// shaded frame drops the id to reach the shared drawing: "small_frame_5" loads "small_frame",
// while "small_frame_18" keeps its full name. A name without a number, or with an id that is not
// in the table, gives null.
Ref<Texture> ResMgr::GetGameFrame(const std::string& resName) const
{
    const size_t separator = resName.rfind('_');
    const auto id = separator == resName.npos ? std::nullopt : ParseInt(resName.substr(separator + 1));
    const FramesInfo* frame = id ? FindFrame(*id) : nullptr;
    if (!frame) return nullptr;
    return ThemeArt("pictureframe", frame->isShaded ? resName.substr(0, separator) : resName);
}

std::optional<ShadeColorInfo> ResMgr::GetGameFrameColor(int id) const
{
    const FramesInfo* frame = FindFrame(id);
    return frame ? std::optional(frame->shade) : std::nullopt;
}

Ref<Texture> ResMgr::GetToolSprite(eCurrencyId currency) const
{
    return ToolArt(currency, "tool_");
}

Ref<Texture> ResMgr::GetToolSmallSprite(eCurrencyId currency) const
{
    return ToolArt(currency, "tool_small_");
}

Ref<Texture> ResMgr::GetStarBoxRewardItemSprite(StarBoxRewardType type) const
{
    switch (type) {
    case StarBoxRewardType::Hint: return GetToolSprite(eCurrencyId::Hint);
    case StarBoxRewardType::Brush: return GetToolSprite(eCurrencyId::Brush);
    case StarBoxRewardType::Coin: return GetToolSprite(eCurrencyId::Coin);
    default: return nullptr;
    }
}

ResMgr::TrophyCache ResMgr::LoadTrophyRes(int level) const
{
    const auto colors = ThemeColors::Trophies();
    const auto look =
        TrophyLook::Of(level, TrophyLook::kClassicLevelsPerColor, CountOf(colors), TrophyLook::kRibbonCount);
    // The star shares the frame's colour index, which is why the star table must be at least as
    // long as the frame table.
    return {
        .frameColor = colors[look.color],
        .starColor = ThemeColors::TrophyStars()[look.color],
        .ribbonA = TrophyArt("s", look.finish, 'a'),
        .ribbonB = TrophyArt("s", look.finish, 'b'),
        .baseA = TrophyArt("b", look.base, 'a'),
        .baseB = TrophyArt("b", look.base, 'b'),
    };
}

// Here the finish picks a material colour, whereas in LoadTrophyRes it picks the drawing of the
// ribbon.
ResMgr::TrophyLevelCache ResMgr::LoadTrophyLevelRes(int level) const
{
    const auto bases = ThemeColors::LevelTrophyBases();
    const auto materials = ThemeColors::LevelTrophyMaterials();
    const auto look = TrophyLook::Of(level, TrophyLook::kPlayerLevelsPerColor, CountOf(bases), CountOf(materials));
    return {
        .baseColor = bases[look.color],
        .materialColor = materials[look.finish],
        .baseSprite = TrophyArt("base", look.base, 'c'),
        .centerSprite = TrophyArt("base", look.base, 'b'),
        .hightLightSprite = TrophyArt("base", look.base, 'a'),
    };
}

// The product of all the choices that make up a look. Eight base colours and seven materials give
// a factor of 56, and a longer table raises the limit by itself.
int ResMgr::TrophyMaxLevel() const
{
    return TrophyLook::kPlayerLevelsPerColor * CountOf(ThemeColors::LevelTrophyBases()) * TrophyLook::kBaseCount *
        CountOf(ThemeColors::LevelTrophyMaterials());
}

std::string ResMgr::BackgroundName(int index)
{
    return fmt::format("background_{}", index);
}

void ResMgr::LoadBackground(int index, TextureCallback onLoadFinish)
{
    const std::string name = BackgroundName(index);
    const auto deliver = [this, name, onLoadFinish](Ref<Texture> background, const std::string& /*error*/) {
        // The receiver gets the new texture before the old bundle is unloaded. A failed load
        // passes on null and leaves the previous background loaded and remembered.
        onLoadFinish(background);
        if (background) ReplaceBackground(name);
    };
    if (index < kFirstDownloadedBackground)
        deliver(RynResourcesLoader::S().LoadAsset<Texture>(name, name), {});
    else
        LoadAssetAsync<Texture>(name, name, {this, deliver});
}

void ResMgr::ReplaceBackground(const std::string& name)
{
    const std::string previous = std::exchange(m_lastBackgroundName, name);
    // The first background has no predecessor, and loading the same one again must not unload what
    // was just delivered.
    if (previous.empty() || previous == name) return;
    // The name does not record which loader it came from, so both are told: going from
    // background_3 to background_4 leaves a shipped bundle, and going back leaves a downloaded
    // one.
    RynResourcesLoader::S().UnloadAssetBundle(previous);
    BundleResMgr::S().UnloadAssetBundle(previous);
}

// The request counter runs on, so icon loads from before and after a clear never share a number.
void ResMgr::Clear()
{
    m_plainIcons = {};
    m_finishIcons = {};
    m_pinnedNames.clear();
    m_lastBackgroundName.clear();
}

} // namespace Palwick
