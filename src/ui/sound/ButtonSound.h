#pragma once

#include "ui/sound/eAudioClipName.h"

namespace Palwick {

/// Makes the button on its node play a sound when it is clicked, if the scene has a sound manager.
class ButtonSound : public Component {
public:
    explicit ButtonSound(eAudioClipName soundId = eAudioClipName::ButtonClick) : m_soundId(soundId) {}

private:
    void OnCreate() override;

    eAudioClipName m_soundId;
};

} // namespace Palwick
