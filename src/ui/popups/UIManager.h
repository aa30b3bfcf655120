#pragma once

#include "framework/events/eUIPopupClassName.h"
#include "framework/singletons/SingletonComponent.h"
#include "ui/popups/Popup.h"

#include <map>

namespace Engine {
class Canvas;
}

namespace Palwick {

class BlockPanel;

/// Opens pop-ups by number and stacks them, blocks input, and restarts the game. It sits on the game scene's canvas.
class UIManager : public SingletonComponent<UIManager> {
public:
    struct PopupInfo {
        eUIPopupClassName enumName;
        /// A node that carries a `Popup`.
        View prefab;
    };

    /// Of two entries with one number, the first counts.
    explicit UIManager(std::vector<PopupInfo> popups) : m_listPopups(std::move(popups)) {}

    /// The pop-up, if this call opened it: one that is open or still fading out stays as it is, and `closed` is
    /// dropped. A block that is handed over is the pop-up's to release, and is released at once if it does not open.
    Ref<Popup> ShowPopup(eUIPopupClassName number, const Args& inData = {}, Popup::PopupClosed closed = {},
        std::optional<InputBlock> block = {});
    /// For one that opens by itself, such as a tip after a delay, the next of a chain or a greeting on the return from
    /// the background, rather than at the player's asking. It never covers a dialog that the player opened, such as
    /// the quit question: while a dialog is open, another screen is shown than the one that it came on, or one of its
    /// number is still fading out, it waits, and opens once it may. `opened` runs as it opens, at once or later.
    /// `closed` is called once: as it closes, or as cancelled when it cannot open, when one of its number is open
    /// already, or when it is withdrawn or asked for again while it waits.
    void ShowUnaskedPopup(
        eUIPopupClassName number, const Args& inData = {}, Popup::PopupClosed closed = {}, Action opened = {});
    /// Forgets one that waits to open by itself, if there is one.
    void WithdrawUnaskedPopup(eUIPopupClassName number);
    bool IsUnaskedPopupWaiting(eUIPopupClassName number) const;
    /// Opens a copy of its own, for pop-ups that close themselves and may be open several times over.
    Ref<Popup> ShowAutoClosePop(eUIPopupClassName number, const Args& inData = {}, Popup::PopupClosed closed = {});
    /// The general message. The text may be a term.
    void ShowMessage(const std::string& title, const std::string& text, Popup::PopupClosed closed = {});

    void HidePopup(eUIPopupClassName number, bool cancelled);
    void ClosePopup(eUIPopupClassName number, bool cancelled);
    /// The back key's rule; true when it took the key.
    bool CloseLastActivePopup();

    /// Empty unless it has been built and not closed since.
    Ref<Popup> GetPopup(eUIPopupClassName number) const;
    /// Those that are open, the top one last.
    const std::vector<Ref<Popup>>& ActivePopups() const { return m_listActivePopups; }
    const std::vector<PopupInfo>& Registry() const { return m_listPopups; }

    // A pop-up's own calls: as it starts hiding, and when it has closed.
    void OnPopupHiding(const Popup& popup);
    void ClosePopup(Popup& popup);

    /// Counted. Hold an `InputBlock` rather than call this.
    void TriggerBlockPanel(bool open, Action callback = {});
    bool IsInputBlocked() const { return m_nBlockTime > 0; }

    Canvas& GetCanvas() const;
    Vec2 GetCanvasSize() const { return GetNode().Size(); }
    float GetCanvasWidth() const { return GetCanvasSize().x; }
    float GetWidthScale() const;
    /// Below 1 on a screen that is wider than the reference.
    float GetRatioScale() const;

    // Panels and dialogs that go by name rather than by number. This game has none.
    static Ref<Node> OpenUIPanel(std::string_view /*name*/) { return {}; }
    static Ref<Node> OpenUIDialog(std::string_view /*name*/) { return {}; }
    static void CloseUIDialog(std::string_view /*name*/) {}
    static Ref<Node> GetOpenedUIPanelByName(std::string_view /*name*/) { return {}; }
    static std::optional<View> GetCommonUIPrefabByName(std::string_view /*name*/) { return {}; }
    static int GetOpenedDialogCount() { return 0; }

    /// Invites a friend through the system's share sheet.
    void ShowFBMessageShare(Ref<Node> shareButton = {});
    /// Enters the game scene again. Only a test layout has a button for it.
    static void OnClickTestOpenPopButton();

private:
    struct Unasked {
        eUIPopupClassName number;
        Args inData;
        Popup::PopupClosed closed;
        Action opened;
        std::string screen;
    };

    void OnAttach() override;
    void OnCreate() override;
    void OnUpdate() override;

    void OnRestartGame();
    void OnShareDidFinished(bool succeeded);

    Ref<Popup> Create(eUIPopupClassName number);
    Ref<Popup> ShowingPopup(Popup& popup, const Args& inData, Popup::PopupClosed closed, bool overAll);
    int TopOrder(bool overAll) const;
    bool IsShowing(eUIPopupClassName number) const;
    bool MayOpenUnasked(const Unasked& unasked) const;
    void OpenUnasked(Unasked unasked);
    static std::string ShownScreen();

    std::vector<PopupInfo> m_listPopups;
    std::map<eUIPopupClassName, Ref<Popup>> m_dicOpenedPopups;
    std::vector<Ref<Popup>> m_listActivePopups;
    /// Those that came by themselves while they could not open, the first asked first.
    std::vector<Unasked> m_waitingUnasked;
    Ref<Node> m_popContainer;
    Ref<BlockPanel> m_goBlockPanel;
    int m_nBlockTime = 0;
};

} // namespace Palwick
