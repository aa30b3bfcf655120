#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Text;
}

/// A window that plays the part of an interstitial, for trying the game's side of one without the plugin.
class TestInterstitial : public Engine::Component {
public:
    explicit TestInterstitial(Engine::Ref<Engine::Text> tokenText) : m_tokenText(std::move(tokenText)) {}

    /// For the close button: dismisses the interstitial as the plugin would, and destroys the window.
    void OnClose();

    std::string token;

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::Text> m_tokenText;
};
