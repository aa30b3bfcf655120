#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/anim/Tween.h"
#include "engine/core/Calendar.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// The card of the challenge's selected day: its picture, and the button that opens it or the stamp of a finished one.
class ChallengeNewPlayItem : public Widget {
public:
    void Reload(const Date& date);
    Routine AnimateCompleted();
    bool IsLevelComplete() const;
    /// It runs after every press of the button.
    void SetClickPlayCallback(Action callback) { m_clickPlayCallback = std::move(callback); }
    /// Only while it can be seen, so that a hidden card draws no frames.
    void SetBreathing(bool isBreathing);

private:
    View Layout() override;
    void ShowIcon(Ref<Texture> texture);
    void ShowDebug();
    void OnClickPlay();
    Routine ShowStarEffects();

    Ref<Image> m_rawImageIcon;
    Ref<Text> m_textDate;
    Ref<Node> m_btnStartPlay;
    Ref<Node> m_imageCompleted;
    Ref<Node> m_goLoading;
    Ref<Node> m_imageLoaded;
    Ref<Text> m_textDebug;

    LevelInfoPtr m_levelInfo;
    Date m_dateTime;
    bool m_bLoadingIcon = false;
    Action m_clickPlayCallback;
    Tween m_breath;
};

} // namespace Palwick
