#pragma once

#include "engine/core/Event.h"
#include "platform/ads/dialogs/UIDialog.h"

/// A dialog that tells the others as it comes and goes, and may keep the bottom banner away while it is enabled.
class RynDialog : public UIDialog {
public:
    static constexpr std::string_view kStart = "Start";
    static constexpr std::string_view kDestroy = "OnDestroy";

    explicit RynDialog(bool hideAD = false) : m_hideAD(hideAD) {}

    /// `kStart` or `kDestroy`, from every dialog.
    static Engine::Event<RynDialog&, std::string_view>& EventMessage() { return Messages::S().event; }

    void ForceHideAD();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    // For a dialog with an ad of its own. While it holds one, it hears when the first dialog comes to lie over it, and
    // when the last of them has gone.
    virtual bool HoldsAd() const { return false; }
    virtual void OnCovered() {}
    virtual void OnUncovered() {}
    bool IsCovered() const { return m_count > 0; }

private:
    struct Messages : Engine::Service<Messages> {
        Engine::Event<RynDialog&, std::string_view> event;
    };

    void OnDialogMessage(RynDialog& dialog, std::string_view message);

    bool m_hideAD;
    int m_count = 0;
};
