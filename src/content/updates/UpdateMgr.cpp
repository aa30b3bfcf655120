#include "content/updates/UpdateMgr.h"

#include "content/updates/BundleContents.h"
#include "content/updates/BundleKinds.h"
#include "content/updates/StoredHashList.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Preferences.h"
#include "framework/config/RynConst.h"
#include "framework/config/RynResourcesLoader.h"
#include "framework/diagnostics/Log.h"
#include "framework/events/EventSystem.h"

#include <fmt/format.h>

namespace Palwick {

namespace {

constexpr const char* kFileNameABHashInfo = "versions.txt";
constexpr const char* kETagKeyPrefix = "HttpRequestEtag";

constexpr float kHttpTimeoutUpdateHashInfo = 10;
constexpr float kHttpTimeoutABDownload = 20;
constexpr int kAttempts = 4;
constexpr float kRetryCoolDown = 1;
constexpr float kReachabilityInterval = 10;
constexpr int kStatusOk = 200;
constexpr int kStatusBadRequest = 400;
constexpr int kStatusServerError = 500;

/// "Not modified" only helps a game that still has the list.
HttpRequest::Options HashListOptions(int failures, bool sendsTag)
{
    HttpRequest::Options options{.url = Mirrors::AddressOf(kFileNameABHashInfo, failures),
        .timeout = kHttpTimeoutUpdateHashInfo,
        .largestBody = StoredHashList::kLargestList};
    if (const std::string eTag = UpdateMgr::GetHttpRequestETag(kFileNameABHashInfo); sendsTag && !eTag.empty())
        options.headers.emplace_back("If-None-Match", eTag);
    return options;
}

/// A server may refuse a tag that it cannot read, or a header longer than it takes, rather than the file.
bool IsRefusedAsConditional(const HttpRequest& request, const HttpRequest::Options& options)
{
    return !options.headers.empty() && request.Status() >= kStatusBadRequest && request.Status() < kStatusServerError;
}

/// A 200 whose body is no hash list is a portal's page or junk, and as bad as no answer.
bool IsGoodAnswer(const HttpRequest& request)
{
    if (request.HasFailed()) return false;
    return request.Status() != kStatusOk || request.Body().empty() || IsHashList(request.Body());
}

template <class Map>
std::vector<std::string> NamesIn(const Map& map)
{
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& [name, value] : map)
        names.push_back(name);
    return names;
}

} // namespace

bool UpdateMgr::Retries::HasAttemptsLeft() const
{
    return failures < kAttempts;
}

void UpdateMgr::Retries::NoteFailure()
{
    ++failures;
    cooldown = 0;
}

bool UpdateMgr::Retries::CoolDown(float seconds)
{
    cooldown += seconds;
    return HasAttemptsLeft() && cooldown >= kRetryCoolDown;
}

void UpdateMgr::OnStart()
{
    m_lastReachability = Device::S().NetworkReachability();
    Mirrors::ChooseAtFirstStart();
}

void UpdateMgr::OnUpdate()
{
    RetryWhatIsDue(Time::Delta());
    WatchReachability(Time::Delta());
}

void UpdateMgr::RetryWhatIsDue(float seconds)
{
    if (m_hashListNeedsRetry && m_hashListRetries.CoolDown(seconds)) StartRoutine(RequestHashList());
    for (const RequestPtr& request : RequestsAwaitingRetry())
        if (request->retries.CoolDown(seconds)) StartRoutine(AttemptDownload(request));
}

void UpdateMgr::WatchReachability(float seconds)
{
    m_reachabilityTimer += seconds;
    if (m_reachabilityTimer < kReachabilityInterval) return;
    m_reachabilityTimer = 0;

    const Reachability now = Device::S().NetworkReachability();
    if (std::exchange(m_lastReachability, now) == now || now == Reachability::NotReachable) return;

    std::erase_if(m_failures, [](const auto& failure) { return !failure.second.wasAnswered; });
    if (m_hashListNeedsRetry) {
        m_hashListRetries = {};
        StartRoutine(RequestHashList());
    }
    for (const RequestPtr& request : RequestsAwaitingRetry()) {
        request->retries = {};
        StartRoutine(AttemptDownload(request));
    }
}

std::vector<UpdateMgr::RequestPtr> UpdateMgr::RequestsAwaitingRetry() const
{
    std::vector<RequestPtr> waiting;
    for (const auto& [name, request] : m_requests)
        if (!request->webRequest) waiting.push_back(request);
    return waiting;
}

void UpdateMgr::UpdateABHashInfo()
{
    m_failures.clear();
    m_hashListFailuresTold.clear();
    StartRoutine(RequestHashList());
}

Routine UpdateMgr::RequestHashList()
{
    m_hashListNeedsRetry = false;
    HttpRequest::Options options = HashListOptions(m_hashListRetries.failures, !GetABHashInfo().empty());
    auto request = std::make_unique<HttpRequest>(options);
    while (!request->IsDone())
        co_await NextFrame();
    if (IsRefusedAsConditional(*request, options)) {
        Log::w("{} refused the list's tag with {}; asking again without it", options.url, request->Status());
        options.headers.clear();
        request = std::make_unique<HttpRequest>(options);
        while (!request->IsDone())
            co_await NextFrame();
    }

    const bool isGood = IsGoodAnswer(*request);
    DownloadReports::HashListEnded(isGood);
    if (!isGood) {
        // A missing list, or a mirror out of reach, is no news; a server that answered and yet gave no list, as in a
        // loop of redirects, one that fails, and one whose certificate is refused, are told of.
        if (!request->HasFailed())
            TellOfHashListFailure(fmt::format("{} did not answer with a hash list", options.url));
        else if (request->IsNetworkError() && (request->Status() != 0 || !request->IsUnreachable()))
            TellOfHashListFailure(fmt::format("{} failed: {}", options.url, request->ErrorText()));
        else if (request->Status() >= kStatusServerError)
            TellOfHashListFailure(fmt::format("{} failed with HTTP status {}", options.url, request->Status()));
        m_hashListNeedsRetry = true;
        m_hashListRetries.NoteFailure();
        if (m_hashListRetries.HasAttemptsLeft()) co_return;
    } else {
        if (request->Status() == kStatusOk) TakeHashList(request->Body(), request->Header("ETag").value_or(""));
        if (m_hashListRetries.failures >= Mirrors::kFailuresBeforeFailover) m_mirrors.SwitchUsingGCFirst();
        m_hashListRetries = {};
    }
    EventSystem::S().Send(eGameMessage::BundleVersionUpdate);
}

void UpdateMgr::TellOfHashListFailure(const std::string& why)
{
    if (m_hashListFailuresTold.insert(why).second) Log::w("{}; the last one is kept", why);
}

/// The tag goes with the list that is kept: one that could not be kept must be sent whole next time.
void UpdateMgr::TakeHashList(const std::string& text, const std::string& eTag)
{
    if (!text.empty()) {
        m_hashList = ParseHashList(text);
        if (!StoredHashList::Write(text)) return SetHttpRequestETag(kFileNameABHashInfo, "");
    }
    SetHttpRequestETag(kFileNameABHashInfo, eTag);
}

const HashList& UpdateMgr::GetABHashInfo()
{
    if (!m_hashList) m_hashList = ParseHashList(StoredHashList::Read());
    return *m_hashList;
}

std::optional<std::string> UpdateMgr::GetHashInfoOfAssetBundle(const std::string& name)
{
    const HashList& hashes = GetABHashInfo();
    const auto found = hashes.find(name);
    return found == hashes.end() ? std::nullopt : std::optional(found->second);
}

/// A bundle that the list does not name is taken as it is held, whatever its version: nothing newer can be known of
/// it, and fetching it at every start would keep it from opening offline.
bool UpdateMgr::IsVersionCached(const std::string& name)
{
    return BundleCache::Contains(name, BundleHash::Parse(GetHashInfoOfAssetBundle(name).value_or("")));
}

bool UpdateMgr::IsAnyVersionCached(const std::string& name)
{
    return BundleCache::Contains(name, {});
}

/// One longer than any server makes is dropped, also one kept by an older version of the game: sent back, it would
/// make every later request too large for many servers.
std::string UpdateMgr::GetHttpRequestETag(const std::string& name)
{
    std::string eTag = Preferences::GetString(kETagKeyPrefix + name);
    if (eTag.size() > kLargestETag) eTag.clear();
    return eTag;
}

void UpdateMgr::SetHttpRequestETag(const std::string& name, const std::string& eTag)
{
    Preferences::SetString(kETagKeyPrefix + name, eTag.size() > kLargestETag ? "" : eTag);
    Preferences::Save();
}

UpdateMgr::RequestPtr UpdateMgr::UpdateABBundle(const std::string& name)
{
    if (const auto pending = m_requests.find(name); pending != m_requests.end()) {
        ++pending->second->shareCount;
        return pending->second;
    }
    RequestPtr failed = AnswerFromFailures(name);
    if (failed && !IsAnyVersionCached(name)) return failed;
    auto request = std::make_shared<AssetBundleWebRequest>();
    request->assetBundleName = name;
    m_requests[name] = request;
    if (failed) {
        request->errorMsg = failed->errorMsg;
        StartRoutine(ServeHeld(request));
    } else {
        StartRoutine(AttemptDownload(request));
    }
    return request;
}

Routine UpdateMgr::AttemptDownload(RequestPtr request)
{
    const std::string& name = request->assetBundleName;
    const std::optional<std::string> hash = GetHashInfoOfAssetBundle(name);
    BundleDownload download(Mirrors::AddressOf(name, request->retries.failures), name,
        BundleHash::Parse(hash.value_or("")), kHttpTimeoutABDownload, LimitsOfBundle(name));
    request->webRequest = download;
    do {
        co_await NextFrame();
    } while (!download.IsDone());
    request->webRequest = nullptr;

    if (name == RynConst::kABUpdateConfigs) DownloadReports::ConfigBundleEnded(!download.HasFailed());
    // What arrived but cannot be used is fetched again only at the player's retry, or in the next round.
    bool isGivenUp = false;
    if (download.HasFailed() && !download.IsUnusable()) {
        isGivenUp = NoteFailedAttempt(*request, download, hash);
    } else if (!request->isDone) {
        request->hashCode = hash;
        isGivenUp = !TakeBundle(*request, download);
    }
    if (!isGivenUp) co_return;
    if (IsAnyVersionCached(name))
        StartRoutine(ServeHeld(request));
    else
        Finish(*request);
}

/// Whatever the listed version brought, the held one is as good as it was, and the player keeps the picture.
Routine UpdateMgr::ServeHeld(RequestPtr request)
{
    const std::string& name = request->assetBundleName;
    BundleDownload held("", name, {}, 0, LimitsOfBundle(name));
    request->webRequest = held;
    do {
        co_await NextFrame();
    } while (!held.IsDone());
    request->webRequest = nullptr;
    if (request->isDone) co_return;

    std::unique_ptr<Bundle> bundle = held.TakeBundle();
    if (bundle && BundleContents::WhatIsMissing(*bundle).empty()) {
        Log::i(
            "Bundle {} is served as it is held, since its listed version cannot be had: {}", name, request->errorMsg);
        RynResourcesLoader::S().UnloadAssetBundle(name);
        RemoveWebLoadedBundle(name);
        request->assetBundle = bundle.get();
        m_loadedBundles[name] = std::move(bundle);
    }
    Finish(*request);
}

UpdateMgr::RequestPtr UpdateMgr::AnswerFromFailures(const std::string& name)
{
    const auto failed = m_failures.find(name);
    if (failed == m_failures.end()) return nullptr;
    if (failed->second.hash != GetHashInfoOfAssetBundle(name).value_or("")) {
        m_failures.erase(failed);
        return nullptr;
    }
    auto request = std::make_shared<AssetBundleWebRequest>();
    request->assetBundleName = name;
    request->errorMsg = failed->second.errorMsg;
    request->isDone = true;
    return request;
}

/// Under the version that was tried, which a newer list may have replaced meanwhile.
void UpdateMgr::RememberFailure(
    const AssetBundleWebRequest& request, const std::optional<std::string>& hash, bool wasAnswered)
{
    m_failures[request.assetBundleName] = {hash.value_or(""), request.errorMsg, wasAnswered};
}

bool UpdateMgr::NoteFailedAttempt(
    AssetBundleWebRequest& request, const BundleDownload& download, const std::optional<std::string>& hash)
{
    // A status of 200 says nothing of a server that then sent nothing.
    request.errorMsg =
        download.IsStalled() ? download.ErrorText() : fmt::format("{} {}", download.Status(), download.ErrorText());
    request.retries.NoteFailure();
    const bool wasCancelled = request.isDone;
    if (wasCancelled) return false;

    const std::string& name = request.assetBundleName;
    TellOfFailure(name, request.errorMsg);
    // With no server in reach, the version held serves at once: asking again a second later would only keep the
    // player waiting for the picture as it was.
    const bool isHeldInstead = download.IsUnreachable() && IsAnyVersionCached(name);
    if (request.retries.HasAttemptsLeft() && !download.IsStalled() && !isHeldInstead && !IsThumbnailBundle(name))
        return false;
    if (IsThumbnailBundle(name)) m_reports.ThumbnailGivenUp(name);
    RememberFailure(request, hash, download.Status() != 0);
    return true;
}

void UpdateMgr::TellOfFailure(const std::string& name, const std::string& errorMsg)
{
    if (m_failuresTold.insert(errorMsg).second)
        Log::w("Bundle {} failed: {}; others that fail so are not told of", name, errorMsg);
}

bool UpdateMgr::TakeBundle(AssetBundleWebRequest& request, BundleDownload& download)
{
    const std::string& name = request.assetBundleName;
    std::unique_ptr<Bundle> bundle = download.TakeBundle();
    if (download.HasFailed()) request.errorMsg = fmt::format("{} {}", download.Status(), download.ErrorText());
    if (const std::string missing = bundle ? BundleContents::WhatIsMissing(*bundle) : ""; !missing.empty()) {
        Log::w("{}", missing);
        BundleCache::Remove(name, BundleHash::Parse(request.hashCode.value_or("")));
        request.errorMsg = fmt::format("{} {}", download.Status(), missing);
        bundle.reset();
    }
    if (!bundle) {
        RememberFailure(request, request.hashCode);
        return false;
    }
    RynResourcesLoader::S().UnloadAssetBundle(name);
    RemoveWebLoadedBundle(name);
    request.assetBundle = bundle.get();
    m_loadedBundles[name] = std::move(bundle);
    Finish(request);
    return true;
}

/// Only the version in use is forgotten: the listed one, unless it is not held and an earlier one served instead.
void UpdateMgr::Discard(const std::string& name, const std::string& why)
{
    Log::w("Bundle {} is of no use: {}", name, why);
    if (const BundleHash listed = BundleHash::Parse(GetHashInfoOfAssetBundle(name).value_or(""));
        !listed.IsZero() && BundleCache::Contains(name, listed))
        BundleCache::Remove(name, listed);
    else
        BundleCache::Remove(name);
    RemoveWebLoadedBundle(name);
    m_failures[name] = {GetHashInfoOfAssetBundle(name).value_or(""), why, true};
}

void UpdateMgr::Finish(AssetBundleWebRequest& request)
{
    request.isDone = true;
    m_requests.erase(request.assetBundleName);
}

void UpdateMgr::StopUpdateABBundle(const std::string& name)
{
    const auto pending = m_requests.find(name);
    if (pending != m_requests.end() && --pending->second->shareCount == 0) UnloadBundleUpdate(name);
}

void UpdateMgr::UnloadBundleUpdate(const std::string& name)
{
    const auto pending = m_requests.find(name);
    if (pending == m_requests.end()) return;
    const RequestPtr request = pending->second;
    if (request->webRequest) request->webRequest->Abort();
    Finish(*request);
}

void UpdateMgr::CancelBundleUpdate(const std::string& name)
{
    UnloadBundleUpdate(name);
    RemoveWebLoadedBundle(name);
}

void UpdateMgr::CancelAllBundleUpdate(const std::string& exclude)
{
    for (const std::string& name : NamesIn(m_requests))
        if (name != exclude) CancelBundleUpdate(name);
}

float UpdateMgr::GetAssetBundleLoadingProgress(const std::string& name) const
{
    const auto pending = m_requests.find(name);
    return pending == m_requests.end() ? 0 : pending->second->Progress();
}

Ref<Bundle> UpdateMgr::FindWebLoadedBundle(const std::string& name) const
{
    const auto loaded = m_loadedBundles.find(name);
    return loaded == m_loadedBundles.end() ? nullptr : loaded->second.get();
}

std::vector<std::string> UpdateMgr::WebLoadedBundleNames() const
{
    return NamesIn(m_loadedBundles);
}

} // namespace Palwick
