#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

/// The base of the service layer's dialogs, which stand apart from the game's pop-ups. Its node is its owner's to make.
class UIDialog : public Engine::Component {
public:
    /// How many have started and are not destroyed yet.
    static int GetPops() { return Census::S().pops; }

    /// Null for the scene's "Canvas".
    void Show(Engine::Node* canvas = nullptr);
    /// Tells the opener which button it was, and destroys the dialog.
    void Dismiss(const std::string& button);

    Engine::Delegate<void(UIDialog& dialog, const std::string& button)> delegateDismiss;

protected:
    // An override calls these.
    void OnStart() override;
    void OnDestroy() override;

    bool HasStarted() const { return m_hasStarted; }

private:
    struct Census : Engine::Service<Census> {
        int pops = 0;
    };

    bool m_hasStarted = false;
};
