#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// The whole of the scene "loading". It makes the two nodes that last for the run, gets consent if that is needed,
/// reads the tables and moves on to the game.
class Loading : public Component {
private:
    void OnCreate() override;
    void OnStart() override;

    Routine WaitThenAskForConsent();
    void OnConsentDismissed(bool isGiven);
    void ChooseVariant();
    void ReadTables();
};

/// The node "Global", with what every scene needs: the remote settings and the crash reporter.
Node& BuildGlobal();

} // namespace Palwick
