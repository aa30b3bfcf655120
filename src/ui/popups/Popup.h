#pragma once

#include "engine/anim/Ease.h"
#include "engine/ui/Sorting.h"
#include "ui/animation/UIOrvBehaviour.h"
#include "ui/popups/InputBlock.h"

namespace Palwick {

/// The base of every dialog. The `UIManager` builds one by its number and owns it; its node covers the canvas.
/// A derived class gives its `Layout()`, and its `Options` if they are not the usual ones.
class Popup : public UIOrvBehaviour {
public:
    enum class AnimType { Fade, Zoom, RightIn };
    enum class State { Shown, Hidden, Showing, Hidding };

    /// Runs as hiding starts. By convention an action word is `outData[0]`; the back key cancels, with no values.
    using PopupClosed = Delegate<void(bool cancelled, const Args& outData)>;

    struct Options {
        bool canAndroidBackClosePopup = true;
        /// The top bar hides while it is open.
        bool showWithTopBar = false;
        float animDuration = 0.25f;
        AnimType animType = AnimType::Zoom;
        Curve animCurve = Ease::OutBack;
        /// Only on the pop-up layer is it stacked above the others.
        Layer layer = Layer::PopupLayer;
    };

    /// The child that `Zoom` scales. The kit's dialogs have one.
    static constexpr const char* kAnimContainer = "Panel";

    /// Once, before the first opening. An override calls this one.
    virtual void Initialize();

    /// False, and nothing happens, unless it is hidden.
    bool Show(const Args& inData = {}, PopupClosed callback = {});
    /// Fades out, and is kept for the next opening.
    void Hide(bool cancelled, const Args& outData = {}) { Dismiss(cancelled, outData, false); }
    /// Fades out, and is destroyed.
    void Close(bool cancelled, const Args& outData = {}) { Dismiss(cancelled, outData, true); }
    void HideWithAction(const std::string& action) { Hide(false, {action}); }
    void CloseWithAction(const std::string& action) { Close(false, {action}); }

    State GetState() const { return m_state; }
    /// Showing or shown.
    bool IsOpen() const { return m_state == State::Showing || m_state == State::Shown; }
    bool IsInitialized() const { return m_isInitialized; }
    virtual bool CanAndroidBackClosePopup() const { return m_options.canAndroidBackClosePopup; }
    bool ShowWithTopBar() const { return m_options.showWithTopBar; }

    /// False for one that picks its own drawing order, and that later pop-ups are not to be lifted over.
    virtual bool CountsForDrawingOrder() const { return true; }

protected:
    Popup();
    explicit Popup(Options options) : m_options(std::move(options)) {}

    virtual void OnShowing(const Args& /*inData*/) {}
    virtual void OnShowAnimOver() {}
    /// An override calls this one.
    virtual void OnHiding(bool cancelled);

    /// For buttons: `CloseButton().OnClick(Closing(true))`.
    Action Closing(bool cancelled);
    Action ClosingWithAction(std::string action);

    /// Gives back the input block that the opener handed over. Hiding does so too.
    void ReleaseOpenersBlock() { m_openersBlock.reset(); }

    void OnAttach() override;

private:
    friend class UIManager;

    void PlayShowAnimation();
    void OnShowAnimationEnded();
    void Dismiss(bool cancelled, const Args& outData, bool destroy);

    Options m_options;
    Ref<Node> m_animContainer;
    State m_state = State::Hidden;
    PopupClosed m_callback;
    std::optional<InputBlock> m_openersBlock;
    bool m_isInitialized = false;
};

} // namespace Palwick
