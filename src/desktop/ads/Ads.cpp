/*
 * Answers from the settings whether ads are loaded, and runs one full-screen ad at a time. Show
 * pauses the game and has a placeholder opened later; the placeholder reports back to Finish,
 * which resumes the game and sends the closing messages. m_showing ties the two together: Show
 * sets it, Finish relies on it, and a deferred step in Finish clears it.
 */
#include "desktop/ads/Ads.h"

#include "desktop/ads/AdKinds.h"
#include "desktop/views/AdPlaceholder.h"

namespace Desktop {

using Classes::kBridge;

namespace {

/// Placeholders never run out, so this is more than any placement rule holds back for.
constexpr int kAlwaysLoaded = 10;

// The prefix picks the kind: "rewardedvideo_3" is a video, and there is one unless the setting
// "ads.video" is false.
bool HasAdFor(const std::string& placement)
{
    return std::ranges::any_of(
        kAdKinds, [&](const AdKind* kind) { return placement.starts_with(kind->placement) && kind->Fills(); });
}

// The first argument is a mask of kinds. For 24, which is 8 for interstitials and 16 for videos,
// the default settings fill videos alone and the answer is 10; if both fill, it is 20.
int LoadedCount(const Arguments& arguments)
{
    const auto isAskedAndFills = [&](const AdKind* kind) {
        return (arguments.Integer(0) & kind->flag) && kind->Fills();
    };
    return kAlwaysLoaded * static_cast<int>(std::ranges::count_if(kAdKinds, isAskedAndFills));
}

} // namespace

Ads::Ads(MethodTable& methods, Replies& replies) : m_replies(replies), m_panels(methods, replies)
{
    methods.Add(kBridge, "cacheStartInterstitial", [this] { AnnounceLoaded(); });
    methods.Add(kBridge, "launcheEcpm", [this] { m_replies.Send("onEcpmLaunched"); });
    methods.Accept(kBridge, {"enableEcpmPlacement", "enablePlacementSubs"});

    methods.Add(kBridge, "hasAdWithGrades", [](const Arguments& arguments) { return HasAdFor(arguments.Text(1)); });
    methods.Add(kBridge, "hasAdWithPlatforms", [](const Arguments& arguments) { return HasAdFor(arguments.Text(0)); });
    methods.Add(kBridge, "cacheCount", &LoadedCount);
    methods.Add(kBridge, "cacheCountWithGrades", &LoadedCount);
    methods.Add(kBridge, "isAdPresent", [this] { return m_showing.has_value(); });

    methods.Add(kBridge, "showVideoOnly", [this](const Arguments& arguments) { Show(kVideo, arguments.Text(0)); });
    methods.Add(kBridge, "showADMobInterstitialOnly",
        [this](const Arguments& arguments) { Show(kInterstitial, arguments.Text(0)); });
    methods.Add(kBridge, "showAdWithPlatforms", [this](const Arguments& arguments) {
        // The placement is argument 1 and the token argument 0. A placement without the video
        // prefix is shown as an interstitial.
        Show(arguments.Text(1).starts_with(kVideo.placement) ? kVideo : kInterstitial, arguments.Text(0));
    });
}

void Ads::Poll()
{
    // The placeholder is null until the deferred step in Show has opened it.
    if (m_showing && m_showing->placeholder) m_showing->placeholder->Poll();
}

void Ads::AnnounceLoaded()
{
    for (const AdKind* kind : kAdKinds)
        if (kind->Fills()) m_replies.Send(kind->Message("Loaded"), AdPayload(""));
}

void Ads::Show(const AdKind& kind, const std::string& token)
{
    // The ad that is up brings the resume and the result that this caller waits for too.
    if (m_showing) return;

    m_showing = Showing{&kind, AdPayload(token)};
    m_replies.Pause();
    // With nothing to show, the caller still gets its resume, the dismissal and, for a video, the
    // result "0".
    if (!kind.Fills()) {
        Finish(false);
        return;
    }
    m_replies.Later([this] { m_showing->placeholder = AdPlaceholder::Open({this, &Ads::Finish}); });
    m_replies.Send(kind.Message("Shown"), m_showing->payload);
}

void Ads::Finish(bool isWatched)
{
    const AdKind& kind = *m_showing->kind;
    const std::string payload = m_showing->payload;
    // Comparing addresses works because kVideo is an inline constant, which has one address in the
    // whole program.
    const bool isVideo = &kind == &kVideo;

    if (isVideo && isWatched) m_replies.Send(kind.Message("Completed"), payload);
    m_replies.Resume();
    // Only now, so that the game finds an ad present as it resumes, and none when it hears of the dismissal.
    m_replies.Later([this] { m_showing.reset(); });
    m_replies.Send(kind.Message("Dismissed"), payload);
    if (isVideo) m_replies.Send("videoDismiss", isWatched ? "1" : "0");
    // Comes after the dismissal, so that the game hears of the old ad's end before it hears that
    // another is ready.
    if (kind.Fills()) m_replies.Send(kind.Message("Loaded"), payload);
}

} // namespace Desktop
