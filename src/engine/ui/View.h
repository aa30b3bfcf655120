#pragma once

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

namespace Engine {

enum class Align;
enum class Layer;
struct Shadow;

/// A description of a node and all that is below it. It is a value, cheap to copy: building it twice gives two copies.
/// `Views.h` has the pieces to start from, and each function here returns the view with one thing added.
class View {
public:
    /// Builds a new last child of `parent`, or a new root. No hook runs until the whole of it stands.
    Node& BuildIn(AnyNode parent) const;
    Node& BuildRoot() const;
    /// Makes an existing node what the view describes.
    void ApplyTo(Node& node) const;

    // Names and references.
    View Named(std::string name) const;

    /// Sets a field to the node, or to the first such component on or below it. A vector gets one more element.
    template <class T>
    View Bind(Ref<T>& field) const
    {
        return Do([&field](Node& node) { field = Resolve<T>(node); });
    }

    template <class T>
    View Bind(std::vector<Ref<T>>& fields) const
    {
        return Do([&fields](Node& node) { fields.emplace_back(Resolve<T>(node)); });
    }

    template <class Field>
    View As(std::string name, Field& field) const
    {
        return Named(std::move(name)).Bind(field);
    }

    // What it holds.
    /// Views, and vectors of views.
    template <class... Children>
    View Holding(const Children&... children) const
    {
        View view = *this;
        ((view = view.WithChild(children)), ...);
        return view;
    }

    /// Adds a component, made from copies of the parameters.
    template <class T, class... Params>
    View With(Params... params) const
    {
        return Do([=](Node& node) { node.Add<T>(params...); });
    }

    /// Adjusts the first such component on or below the node: `.Set<Image>([](Image& image) { ... })`.
    template <class T, class Function>
    View Set(Function adjust) const
    {
        return Do([adjust](Node& node) { adjust(Resolve<T>(node)); });
    }

    View Do(std::function<void(Node&)> step) const;

    // Size.
    View Size(float width, float height) const { return Width(width).Height(height); }
    View Size(float side) const { return Size(side, side); }
    View Width(float width) const;
    View Height(float height) const;
    View MaxWidth(float width) const;
    /// Takes a share of the room left in its row or column.
    View Grow(float share = 1) const;

    // Place. Each of these takes the node out of its parent's row or column; without any, a node is centred.
    /// Its centre goes to an offset from a point of the parent.
    View At(Vec2 anchor, Vec2 offset = {}) const;
    /// Its corner or edge goes to the parent's same one, `inset` inwards (to the right or up, on a centred axis).
    View Pin(Vec2 anchor, Vec2 inset = {}) const;
    View Fill(Insets insets = {}) const;
    /// As wide as the parent less the side insets, at its top or bottom edge.
    View DockTop(Insets insets = {}) const;
    View DockBottom(Insets insets = {}) const;
    View Pivot(Vec2 pivot) const;
    View Scaled(float scale) const;
    View Rotated(float degrees) const;

    // For a row or a column.
    View Padding(Insets padding) const;
    View Aligned(Align across) const;
    View Justified(Align along) const;
    View KeepingGaps() const;

    // Look.
    /// A plain shape behind its children.
    View Backed(Color color, float cornerRadius = 0) const;
    /// A line just inside its edge.
    View Outlined(Color color, float width, float cornerRadius = 0) const;
    /// These change the node's first image, or its first graphic.
    View Rounded(float cornerRadius) const;
    View Shadowed(const Shadow& shadow) const;
    View Tint(Color color) const;
    /// Gives it a `Group`.
    View Alpha(float alpha = 1) const;
    View Clipped() const;
    View Sorted(Layer layer, int order = 0) const;
    View Hidden() const;

    // Touch.
    View BlocksTouches() const;
    /// Listens to the node's `Button`, which is added if there is none.
    View OnClick(Action action) const;

    template <class Owner, class Callable>
    View OnClick(Owner* owner, Callable callable) const
    {
        return OnClick(Action(owner, std::move(callable)));
    }

private:
    struct Step;

    template <class T>
    static T& Resolve(Node& node)
    {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            T* component = node.FindInTree<T>();
            return component ? *component : node.Get<T>();
        }
    }

    View WithChild(const View& child) const;
    View WithChild(const std::vector<View>& children) const;

    std::shared_ptr<const Step> m_lastStep;
};

} // namespace Engine
