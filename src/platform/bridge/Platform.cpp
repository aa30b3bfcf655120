/*
 * Starts the platform side once and finds or makes the node that receives its messages, keeping
 * the receiver for later calls.
 */
#include "platform/bridge/Platform.h"

#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "framework/diagnostics/Log.h"
#include "platform/messages/MipVeskMessenger.h"

using namespace Zeltor;

void Platform::Init()
{
    // The flag is set before the attempt, so Init does not repeat a failed one; VeskMessenger
    // still tries again when called.
    if (std::exchange(S().m_isInited, true)) return;
    if (!VeskMessenger()) Log::e("VeskMessenger Init Failed!");
}

MipVeskMessenger* Platform::VeskMessenger()
{
    if (MipVeskMessenger::ApplicationIsQuitting()) return nullptr;

    Ref<MipVeskMessenger>& receiver = S().m_veskMessenger;
    if (!receiver) {
        Node* node = Scene::S().FindNode(MipVeskMessenger::kNodeName);
        if (!node) {
            node = &Scene::S().AddRoot(MipVeskMessenger::kNodeName);
            // Without this the receiver would go away with the scene that was current when it was
            // made.
            node->KeepAcrossScenes();
        }
        receiver = node->Add<MipVeskMessenger>();
    }
    return receiver.Get();
}

std::string Platform::ApplicationKey()
{
    return Settings::S().TextOr("keys.application", "pellamorvarnu");
}
