#pragma once

#include "desktop/plugin/MethodTable.h"
#include "desktop/plugin/Replies.h"
#include "engine/scene/Node.h"

namespace Desktop {

struct AdKind;

/// The ads that share the screen with the game: the banner, the big banner and the native ad.
class Panels {
public:
    Panels(MethodTable& methods, Replies& replies);

private:
    struct Panel {
        const AdKind& kind;
        /// Screen pixels. It is kept while the panel is hidden, for when it comes back.
        Rect area = {};
        Ref<Node> node = {};
    };

    void ShowBanner(const Arguments& arguments);
    void Show(Panel& panel, const std::string& token);
    static void Hide(Panel& panel);

    Replies& m_replies;
    Panel m_banner;
    Panel m_bigBanner;
    Panel m_nativeAd;
};

} // namespace Desktop
