#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A card for today's picture of the older challenge list. No screen has one now.
class ChallengeTodayItem : public Widget {
public:
    /// Outside the challenge screen, a finished picture leads there instead of opening.
    explicit ChallengeTodayItem(bool isInChallengeScreen = true) : m_bInChallengeScreen(isInChallengeScreen) {}

    void RefreshTodayInfo();

protected:
    /// Null when today has none.
    virtual LevelInfoPtr TodaysPicture() const;

private:
    View Layout() override;
    void OnDestroy() override;
    Routine ShowTodayInfo();
    /// Keeps that picture's thumbnail loaded in place of the one before; "" for none.
    void Pin(std::string uniqueName);
    void OnClickButtonToday();

    Ref<Image> m_rawImageTodayIcon;
    Ref<Text> m_textTodayDate;
    Ref<Node> m_goCompleted;
    Ref<Node> m_imageButton;
    Ref<Node> m_goLoading;
    Ref<Node> m_imageLoaded;
    bool m_bInChallengeScreen;
    std::string m_strCachedLevelUIIcon;
};

} // namespace Palwick
