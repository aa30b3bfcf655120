#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Views.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

#include <ostream>

namespace Engine {

inline void PrintTo(const Vec2& vector, std::ostream* out)
{
    *out << "(" << vector.x << ", " << vector.y << ")";
}

} // namespace Engine

namespace Testing {

/// A run with one bare canvas, on which a unit is a screen pixel, for trying out a view.
class StageTest : public EngineTest {
protected:
    static constexpr Engine::Vec2 kMiddle = Engine::kReferenceSize / 2;

    void OnLaunched() override { m_canvas = Engine::Make<Engine::Canvas>().BuildRoot(); }

    /// Built in the middle of the canvas, and laid out.
    Engine::Node& Show(const Engine::View& view)
    {
        Engine::Node& node = view.BuildIn(m_canvas);
        Engine::ResolveLayout(node);
        return node;
    }

    Engine::Ref<Engine::Node> m_canvas;
};

} // namespace Testing
