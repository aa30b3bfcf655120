#pragma once

#include "content/art/ThemeColors.h"
#include "content/art/ThumbnailCache.h"
#include "engine/render/Texture.h"
#include "framework/singletons/TOrvSingleton.h"
#include "player/ConstData.h"
#include "rewards/starbox/StarBoxRewardType.h"

namespace Palwick {

/// Hands out the art that is not part of a view: frames, backgrounds, trophies, tool icons and the thumbnails of
/// pictures, of which it keeps only a screenful loaded. It lasts for the whole run.
class ResMgr : public TOrvSingleton<ResMgr> {
public:
    /// The asset, or nothing; and why its bundle could not be had, or "".
    template <class T>
    using AssetCallback = Delegate<void(Ref<T>, const std::string&)>;
    using TextureCallback = Delegate<void(Ref<Texture>)>;

    /// Backgrounds before this one ship with the game.
    static constexpr int kFirstDownloadedBackground = 4;

    struct TrophyCache {
        Color frameColor;
        Color starColor;
        Ref<Texture> ribbonA;
        Ref<Texture> ribbonB;
        Ref<Texture> baseA;
        Ref<Texture> baseB;
    };

    struct TrophyLevelCache {
        ShadeColorInfo baseColor;
        ShadeColorInfo materialColor;
        Ref<Texture> baseSprite;
        Ref<Texture> centerSprite;
        Ref<Texture> hightLightSprite;
    };

    /// Loads from a downloadable bundle, fetching it if need be, and calls back once, in a later frame.
    template <class T>
    void LoadAssetAsync(const std::string& bundleName, const std::string& assetName, AssetCallback<T> onLoadFinish)
    {
        const auto narrow = [onLoadFinish](Ref<Asset> asset, const std::string& error) {
            onLoadFinish(dynamic_cast<T*>(asset.Get()), error);
        };
        StartRoutine(DeliverAsset(bundleName, assetName, {this, narrow}));
    }

    // Shipped art. What is missing is empty.
    Ref<Texture> GetGameBackGround(const std::string& resName) const;
    Ref<Texture> GetGameBackgroundEffect(const std::string& resName) const;
    /// The name ends in "_" and the frame's id.
    Ref<Texture> GetGameFrame(const std::string& resName) const;
    Ref<Texture> GetGameFrameSmall(const std::string& resName) const { return GetGameFrame("small_" + resName); }
    std::optional<ShadeColorInfo> GetGameFrameColor(int id) const;
    Ref<Texture> GetToolSprite(ConstData::eCurrencyId currency) const;
    Ref<Texture> GetToolSmallSprite(ConstData::eCurrencyId currency) const;
    Ref<Texture> GetStarBoxRewardItemSprite(StarBoxRewardType type) const;

    TrophyCache LoadTrophyRes(int level) const;
    TrophyLevelCache LoadTrophyLevelRes(int level) const;
    /// The last level whose trophy has a look of its own.
    int TrophyMaxLevel() const;

    /// "background_3": a bundle, and the texture in it.
    static std::string BackgroundName(int index);
    /// A shipped one is delivered at once. When a new one has arrived, the one before it is unloaded.
    void LoadBackground(int index, TextureCallback onLoadFinish);

    /// The finished picture, the player's progress or the plain thumbnail, whichever applies: at once when it is at
    /// hand, and empty when its download fails.
    void LoadLevelUIIcon(const LevelInfoPtr& level, TextureCallback onLoadFinish);
    /// For a cell that moves on to another picture: the thumbnail that it was waiting for is not delivered.
    void CancelLoadUIIcon(const LevelInfoPtr& level);
    /// A pinned picture keeps its thumbnails when it is evicted. Pins are counted.
    void AddMustCachedLevelUIIcon(const std::string& uniqueName) { m_pinnedNames.push_back(uniqueName); }
    void RemoveMustCachedLevelUIIcon(const std::string& uniqueName);
    void UnloadAllUnCachedIconRes();

    /// Makes it the picture's progress thumbnail, announces it, and writes it at the end of the frame. The file keeps
    /// every pixel; in memory it is no larger than the screen shows it.
    void SaveLevelTextureToDevice(const LevelInfoPtr& level, std::unique_ptr<Texture> texture);
    void DeleteLevelSaveTexture(const LevelInfoPtr& level);
    /// Where the thumbnail of that name is kept.
    static std::string GetSaveFilePath(const std::string& name);

    /// Forgets everything, and unloads nothing.
    void Clear();

    void ShowCachedLevelIcon() const;
    void DebugShowNeedUnloadLevelIcons() const;

private:
    void OnStart() override;
    void ShowStorageFullPopup();

    static Routine DeliverAsset(std::string bundleName, std::string assetName, AssetCallback<Asset> onLoadFinish);
    void ReplaceBackground(const std::string& name);

    void LoadFinishIcon(const LevelInfoPtr& level, const TextureCallback& onLoadFinish);
    void LoadPlainIcon(const LevelInfoPtr& level, const TextureCallback& onLoadFinish);
    void FetchIcon(ThumbnailCache& cache, const LevelInfo& level, const std::string& name, TextureCallback onArrived);
    /// Null when the cache has room, or its oldest picture is pinned.
    LevelInfoPtr TakeLevelToRelease(ThumbnailCache& cache);
    /// Once a picture is finished its finished thumbnail stands for it, and the plain one and that of its progress are
    /// shown nowhere; a pinned picture keeps them.
    void ReleasePlainIcon(const LevelInfoPtr& level);

    Routine SaveUITextureToDevice(std::string name, Bitmap pixels);

    ThumbnailCache m_plainIcons;
    ThumbnailCache m_finishIcons;
    std::vector<std::string> m_pinnedNames;
    int64_t m_iconRequests = 0;
    std::string m_lastBackgroundName;
};

} // namespace Palwick
