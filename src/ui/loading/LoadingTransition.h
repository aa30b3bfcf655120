#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

class ABTestChoosePart;

/// The loading overlay. It outlives scene changes, which it performs behind itself while the catalogue is refreshed,
/// and it stays up until the game scene's start-up hides it.
class LoadingTransition : public Widget {
public:
    /// Null when there is no overlay.
    static LoadingTransition* Find();

    void ShowUI();
    /// Either way the bar goes back to 0.
    void ShowLoading(bool show);
    bool IsShowing() const { return m_loadingContent->IsActive(); }
    void AlphaChage(float alpha);
    void SetSliderProgress(float value);

    /// In a test build that is in no A/B variant yet, `next` waits for the tester's choice.
    void TryShowABTestChoosePart(Action next);
    void TransitionSceneAsync(std::string sceneName, Action finished = {});
    void LoadingSceneAsync();

private:
    View Layout() override;
    void OnCreate() override;

    Routine PollAttribution();
    void OnSceneLoaded(const std::string& name);

    Ref<Node> m_loadingContent;
    Ref<Group> m_loading;
    Ref<Slider> m_slider;
    Ref<Text> m_tagline;
    Ref<Node> m_logo;
    Ref<ABTestChoosePart> m_abTestChoosePart;
    std::string m_newSceneName;
    Action m_newSceneDoneCallback;
    RoutineHandle m_attributionPoll;
};

} // namespace Palwick
