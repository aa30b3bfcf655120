#pragma once

#include "desktop/ads/Panels.h"
#include "desktop/plugin/MethodTable.h"
#include "desktop/plugin/Replies.h"

namespace Desktop {

class AdPlaceholder;
struct AdKind;

/// The ads library, with a plainly labelled placeholder where a phone would show an advertisement. The members "video",
/// "interstitial" and "banner" of the setting "ads" say which kinds fill; unless told otherwise only videos do, so that
/// their rewards can be earned.
class Ads : public Object {
public:
    Ads(MethodTable& methods, Replies& replies);

    void Poll();

private:
    /// The full-screen ad that has been asked for and not yet dismissed.
    struct Showing {
        const AdKind* kind;
        std::string payload;
        Ref<AdPlaceholder> placeholder = {};
    };

    void AnnounceLoaded();
    void Show(const AdKind& kind, const std::string& token);
    void Finish(bool isWatched);

    Replies& m_replies;
    Panels m_panels;
    std::optional<Showing> m_showing;
};

} // namespace Desktop
