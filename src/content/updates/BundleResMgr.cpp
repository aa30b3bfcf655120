/*
 * Loads single assets out of downloadable bundles, sharing one request among callers who want the
 * same asset. LoadAssetAsync registers the request and starts Load, which takes the bundle from
 * memory or waits for UpdateMgr to fetch it, then decodes the asset. Finish marks the request done
 * and removes it from m_requests, whether it succeeded, failed or was stopped. Callers hold the
 * shared request and read the outcome from it.
 */
#include "content/updates/BundleResMgr.h"

#include "framework/diagnostics/Log.h"

#include <fmt/format.h>

namespace Palwick {

BundleResMgr::RequestPtr BundleResMgr::LoadAssetAsync(const std::string& abName, const std::string& assetName)
{
    // A doomed request is not joined. The new one takes its place in the map, while the old one
    // runs on for those who hold it.
    if (RequestPtr pending = FindPending(abName, assetName); pending && !pending->IsDoomed()) {
        ++pending->shareCount;
        return pending;
    }
    auto request = std::make_shared<ResLoadRequest>();
    request->abName = abName;
    request->assetName = assetName;
    // Registered before Load starts, so that Finish has an entry to remove even if the load ends
    // at once.
    m_requests[{abName, assetName}] = request;
    StartRoutine(Load(request));
    return request;
}

Routine BundleResMgr::Load(RequestPtr request)
{
    request->bundle = UpdateMgr::S().FindWebLoadedBundle(request->abName);
    if (!request->bundle) {
        request->download = UpdateMgr::S().UpdateABBundle(request->abName);
        // Ends on failure as well; the bundle is then null and the download's error is passed on.
        while (!request->download->isDone)
            co_await NextFrame();
        request->bundle = request->download->assetBundle;
        if (!request->bundle) request->errorMsg = request->download->errorMsg;
    }

    // isDone can already be set, because StopLoadAssetAsync or UnloadBundleRes may have finished
    // the request during the wait. Decoding would then be wasted.
    if (request->bundle && !request->isDone) {
        const AssetRequest decoding = request->bundle->LoadAsync(request->assetName);
        while (!decoding.IsDone())
            co_await NextFrame();
        request->asset = decoding.Result();
        // Held, it would fail the same way at every later start.
        if (!request->asset && request->bundle && request->bundle->Contains(request->assetName)) {
            request->errorMsg = fmt::format("\"{}\" of bundle {} does not read", request->assetName, request->abName);
            // Discards the bundle only when it contains the asset and the asset still did not
            // decode. A name that the bundle lacks is no reason to throw it away.
            UpdateMgr::S().Discard(request->abName, request->errorMsg);
        }
    }
    Finish(request);
}

void BundleResMgr::Finish(const RequestPtr& request)
{
    request->isDone = true;
    // Compares the request itself, not just its key: a replaced request that ends late must not
    // remove its successor.
    if (FindPending(request->abName, request->assetName) == request)
        m_requests.erase({request->abName, request->assetName});
}

BundleResMgr::RequestPtr BundleResMgr::FindPending(const std::string& abName, const std::string& assetName) const
{
    const auto pending = m_requests.find({abName, assetName});
    return pending == m_requests.end() ? nullptr : pending->second;
}

void BundleResMgr::StopLoadAssetAsync(const std::string& abName, const std::string& assetName)
{
    const RequestPtr request = FindPending(abName, assetName);
    // Gives up one share. The download stops only with the last one, so other callers still get
    // their asset.
    if (!request || --request->shareCount > 0) return;
    UpdateMgr::S().StopUpdateABBundle(abName);
    Finish(request);
}

void BundleResMgr::UnloadBundleRes(const std::string& bundleName, const std::string& assetName)
{
    // Finishes the request whatever its share count, unlike StopLoadAssetAsync, so everyone who
    // shares it sees it end.
    if (const RequestPtr request = FindPending(bundleName, assetName)) Finish(request);
    UpdateMgr::S().CancelBundleUpdate(bundleName);
}

void BundleResMgr::UnloadAssetBundle(const std::string& name)
{
    UpdateMgr::S().RemoveWebLoadedBundle(name);
}

std::vector<std::string> BundleResMgr::AllAssetBundleNames() const
{
    return UpdateMgr::S().WebLoadedBundleNames();
}

bool BundleResMgr::IsBundleCached(const std::string& bundleName) const
{
    // True for a bundle held in memory or one whose version is in the cache.
    return UpdateMgr::S().FindWebLoadedBundle(bundleName) || UpdateMgr::S().IsVersionCached(bundleName);
}

void BundleResMgr::ShowAssetBundlesInfo() const
{
    const std::vector<std::string> names = AllAssetBundleNames();
    Log::i("count = {}\n{}", names.size(), fmt::join(names, "\n"));
}

} // namespace Palwick
