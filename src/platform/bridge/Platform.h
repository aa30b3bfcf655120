#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <string>

class MipVeskMessenger;

/// The once-a-run start of the platform's side, and the way to the receiver of its messages.
class Platform : public Engine::Service<Platform> {
public:
    static void Init();
    static bool IsInited() { return S().m_isInited; }

    /// Made on first use; null while the application is quitting.
    static MipVeskMessenger* VeskMessenger();

    /// What the statistics and cloud services know the game by: the setting "keys.application".
    static std::string ApplicationKey();

private:
    bool m_isInited = false;
    Engine::Ref<MipVeskMessenger> m_veskMessenger;
};
