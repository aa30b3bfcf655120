#pragma once

#include "ui/sound/eAudioClipName.h"

namespace Palwick {

/// Makes the button on its node play a sound when it is clicked, if the scene has a sound manager.
class ButtonSound : public Component {
public:
    explicit ButtonSound(eAudioClipName soundId = eAudioClipName::ButtonClick) : m_soundId(soundId) {}

    /// For a view's button, in place of the plain click: `.Do(ButtonSound::Playing(eAudioClipName::AddCoin))`.
    static std::function<void(Node&)> Playing(eAudioClipName soundId);

private:
    void OnCreate() override;

    eAudioClipName m_soundId;
};

} // namespace Palwick
