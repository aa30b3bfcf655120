#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Desktop {

/// A line of text low on the screen that fades by itself, on real time. A new one replaces the last.
class Toast : public Engine::Component {
public:
    static void Show(const std::string& message);

private:
    void OnCreate() override;
    void Poll();

    float m_age = 0;
};

} // namespace Desktop
