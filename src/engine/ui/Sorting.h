#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// From the back to the front. `Native` is the plugin's.
enum class Layer { Default, UILayer, PopupLayer, SystemLayer, Native };

/// Lifts a subtree out of tree order, and out of the masks above it, for drawing and for touches alike: by layer, then
/// by order, and only then by its place in the tree. A disabled one has no effect.
class Sorting final : public Component {
public:
    explicit Sorting(Layer layer = Layer::Default, int order = 0) : m_layer(layer), m_order(order) {}

    Layer GetLayer() const { return m_layer; }
    int Order() const { return m_order; }
    void SetLayer(Layer layer);
    void SetOrder(int order);

private:
    Layer m_layer;
    int m_order;
};

} // namespace Engine
