#pragma once

#include "content/updates/DownloadReports.h"
#include "content/updates/HashList.h"
#include "content/updates/Mirrors.h"
#include "engine/core/Device.h"
#include "engine/net/BundleDownload.h"
#include "framework/singletons/TOrvSingleton.h"

#include <set>

namespace Palwick {

/// The only class that talks to the content mirrors. It keeps the list of bundle versions, downloads bundles, one
/// shared download for each, tries again after failures, and owns the bundles that arrive until they are unloaded.
/// A bundle whose listed version cannot be had is served as it is held, when an earlier version is.
class UpdateMgr : public TOrvSingleton<UpdateMgr> {
public:
    static constexpr std::string_view kObjectPath = "UpdateMgr";

    /// The failures of one request: four attempts in all, a second apart. A thumbnail gets one, as does any request
    /// after a server that sent nothing until the time-out: it would keep the mirror, or the player, as busy again.
    /// So does a bundle of which a version is held, once no server could be reached: that version serves instead.
    struct Retries {
        bool HasAttemptsLeft() const;
        void NoteFailure();
        /// Lets time pass, and tells whether the next attempt is due.
        bool CoolDown(float seconds);

        int failures = 0;
        float cooldown = 0;
    };

    /// One shared download, across all its attempts. Whoever needs the bundle waits for `isDone`.
    struct AssetBundleWebRequest {
        float Progress() const { return webRequest ? webRequest->Progress() : 0; }

        std::string assetBundleName;
        bool isDone = false;
        /// Empty after a failure or a cancellation, and when what arrived was no bundle.
        Ref<Bundle> assetBundle;
        /// The version that was fetched; nothing for a bundle that the list does not name.
        std::optional<std::string> hashCode;
        /// The status and the error of the last attempt that failed.
        std::string errorMsg;

        /// The attempt in flight.
        Ref<BundleDownload> webRequest;
        Retries retries;
        int shareCount = 1;
    };
    using RequestPtr = std::shared_ptr<AssetBundleWebRequest>;

    /// Fetches the hash list. `BundleVersionUpdate` is sent when it has come, or when the attempts are used up. Each
    /// call starts a new round, in which the bundles that failed in earlier rounds are tried once more.
    void UpdateABHashInfo();
    /// The stored list, until a newer one comes.
    const HashList& GetABHashInfo();
    std::optional<std::string> GetHashInfoOfAssetBundle(const std::string& name);
    /// The listed version of the bundle is in the cache, or any version of one that the list does not name.
    bool IsVersionCached(const std::string& name);
    /// Some version of it is in the cache, which serves when the listed one cannot be had.
    static bool IsAnyVersionCached(const std::string& name);

    /// Joins the bundle's download, or starts one. A version that is in the cache needs no network.
    RequestPtr UpdateABBundle(const std::string& name);
    /// Leaves the download; the last to leave aborts it.
    void StopUpdateABBundle(const std::string& name);
    /// Aborts it, whoever shares it.
    void UnloadBundleUpdate(const std::string& name);
    /// Aborts it and unloads the bundle.
    void CancelBundleUpdate(const std::string& name);
    void CancelAllBundleUpdate(const std::string& exclude);

    bool GetAssetBundleIsLoading(const std::string& name) const { return m_requests.contains(name); }
    float GetAssetBundleLoadingProgress(const std::string& name) const;

    Ref<Bundle> FindWebLoadedBundle(const std::string& name) const;
    std::vector<std::string> WebLoadedBundleNames() const;
    /// Destroys it, with everything that was loaded from it.
    void RemoveWebLoadedBundle(const std::string& name) { m_loadedBundles.erase(name); }

    /// Forgets a bundle that arrived whole but could not be used, such as one whose level file does not read: it is
    /// fetched again when the player retries, or in the next round. Until then the version held before it serves.
    void Discard(const std::string& name, const std::string& why);
    /// Lets the bundle be fetched again though it failed or proved unusable in this run: the player asked to retry.
    void ForgetFailure(const std::string& name) { m_failures.erase(name); }

    /// The player is kept waiting by a download.
    void SpeedSlow() { m_mirrors.ReportSlow(); }

    /// A tag that a server gives is a few dozen characters; a longer one than this is not kept.
    static constexpr size_t kLargestETag = 1024;
    static std::string GetHttpRequestETag(const std::string& name);
    static void SetHttpRequestETag(const std::string& name, const std::string& eTag);

private:
    void OnStart() override;
    void OnUpdate() override;
    void RetryWhatIsDue(float seconds);
    void WatchReachability(float seconds);
    std::vector<RequestPtr> RequestsAwaitingRetry() const;

    Routine RequestHashList();
    void TakeHashList(const std::string& text, const std::string& eTag);

    /// A done request that ends as the last try of the bundle did; none when the bundle may be tried again.
    RequestPtr AnswerFromFailures(const std::string& name);
    void RememberFailure(
        const AssetBundleWebRequest& request, const std::optional<std::string>& hash, bool wasAnswered = true);

    Routine AttemptDownload(RequestPtr request);
    /// Tells whether the request is given up on.
    bool NoteFailedAttempt(
        AssetBundleWebRequest& request, const BundleDownload& download, const std::optional<std::string>& hash);
    /// Tells whether a bundle came of it.
    bool TakeBundle(AssetBundleWebRequest& request, BundleDownload& download);
    Routine ServeHeld(RequestPtr request);
    /// The first failure of each kind, in words, so that a mirror that fails every bundle the same way fills no log.
    void TellOfFailure(const std::string& name, const std::string& errorMsg);
    void TellOfHashListFailure(const std::string& why);
    void Finish(AssetBundleWebRequest& request);

    Mirrors m_mirrors;
    DownloadReports m_reports;

    std::optional<HashList> m_hashList;
    Retries m_hashListRetries;
    bool m_hashListNeedsRetry = false;
    /// The reasons that the list failed for in this round, each logged once.
    std::set<std::string> m_hashListFailuresTold;
    std::set<std::string> m_failuresTold;

    /// The downloads that are in flight or waiting for their next attempt.
    std::map<std::string, RequestPtr> m_requests;
    std::map<std::string, std::unique_ptr<Bundle>> m_loadedBundles;

    /// A bundle whose attempts were all used up, or that arrived unusable, by name: the version that it was fetched
    /// at and why it failed. Until a new round or a new version it is not fetched again, so that whoever keeps asking
    /// for it cannot keep the mirror busy. One that never got an answer is also fetched again on a change of network,
    /// which cannot change what a mirror answers.
    struct Failure {
        std::string hash;
        std::string errorMsg;
        bool wasAnswered = true;
    };
    std::map<std::string, Failure> m_failures;

    Reachability m_lastReachability = Reachability::NotReachable;
    float m_reachabilityTimer = 0;
};

} // namespace Palwick
