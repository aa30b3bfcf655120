#pragma once

#include "content/updates/UpdateMgr.h"

namespace Palwick {

/// Loads assets out of downloadable bundles, one shared request for each, having the updater fetch a bundle that is
/// not loaded yet. Most callers want the typed `ResMgr::LoadAssetAsync` instead.
class BundleResMgr : public TOrvSingleton<BundleResMgr> {
public:
    static constexpr std::string_view kObjectPath = "BundleResMgr";

    struct ResLoadRequest {
        /// Its download was cancelled or its bundle unloaded, so it is about to end with nothing.
        bool IsDoomed() const { return !bundle && (!download || (download->isDone && !download->assetBundle)); }

        std::string abName;
        std::string assetName;
        bool isDone = false;
        /// Empty when the bundle or the asset could not be had.
        Ref<Asset> asset;
        /// Why the bundle, or the asset that it holds, could not be had. A bundle whose asset does not read is dropped,
        /// to be fetched again in the next round or when the player retries.
        std::string errorMsg;

        Ref<Bundle> bundle;
        UpdateMgr::RequestPtr download;
        int shareCount = 1;
    };
    using RequestPtr = std::shared_ptr<ResLoadRequest>;

    RequestPtr LoadAssetAsync(const std::string& abName, const std::string& assetName);
    /// Leaves a request; the last to leave ends it and leaves its download.
    void StopLoadAssetAsync(const std::string& abName, const std::string& assetName);

    /// Ends the asset's request, unloads the bundle and aborts its download.
    void UnloadBundleRes(const std::string& bundleName, const std::string& assetName);
    /// Destroys everything that was loaded from it, whoever still refers to it.
    void UnloadAssetBundle(const std::string& name);

    std::vector<std::string> AllAssetBundleNames() const;
    /// It can be had without the network.
    bool IsBundleCached(const std::string& bundleName) const;
    void ShowAssetBundlesInfo() const;

private:
    RequestPtr FindPending(const std::string& abName, const std::string& assetName) const;
    Routine Load(RequestPtr request);
    void Finish(const RequestPtr& request);

    /// By the names of the bundle and the asset.
    std::map<std::pair<std::string, std::string>, RequestPtr> m_requests;
};

} // namespace Palwick
