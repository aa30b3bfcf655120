/*
 * Adds a listener to the node's button that plays the chosen sound on each click.
 */
#include "ui/sound/ButtonSound.h"

#include "engine/ui/Button.h"
#include "ui/sound/SoundManager.h"

namespace Palwick {

std::function<void(Node&)> ButtonSound::Playing(eAudioClipName soundId)
{
    // The listener reads `m_soundId` at the click, so setting it after the component was created
    // still counts. The node must already have a `ButtonSound`.
    return [soundId](Node& button) { button.Get<ButtonSound>().m_soundId = soundId; };
}

void ButtonSound::OnCreate()
{
    GetNode().Get<Button>().clicked.Add(this, [this] {
        if (SoundManager::Exists()) SoundManager::S().Play(m_soundId);
    });
}

} // namespace Palwick
