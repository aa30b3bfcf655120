#pragma once

#include "engine/core/TypeName.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

// The pieces that views are made of. Children are views or vectors of views.

namespace Engine {

/// A node with no look and no size of its own; each child lies where its anchors put it.
template <class... Children>
View Box(const Children&... children)
{
    return View().Holding(children...);
}

/// A row or a column with nothing in it yet. It is as large as its children need, unless it is given a size.
View Line(Axis axis, float spacing);

template <class... Children>
View Row(float spacing, const Children&... children)
{
    return Line(Axis::Horizontal, spacing).Holding(children...);
}

template <class... Children>
View Column(float spacing, const Children&... children)
{
    return Line(Axis::Vertical, spacing).Holding(children...);
}

View Grid(int columns, Vec2 cellSize, Vec2 spacing, const std::vector<View>& cells);

/// Takes up the room that is left in a row or a column.
View Spacer();

/// As large as its text, unless it is given a size.
View Label(std::string text, const TextStyle& style);

/// A plain shape.
View Shape(Color color, float cornerRadius = 0);

/// A texture, stretched. It draws nothing while it has none.
View Picture(Ref<Texture> texture = {});

/// A clipped scroll view. The content starts at the top or the left and spans the other axis.
View Scroller(Axis axis, const View& content);

/// A node named after a component, carrying it.
template <class T, class... Params>
View Make(Params... params)
{
    return View().Named(TypeName(typeid(T))).With<T>(params...);
}

/// `make(0)` to `make(count - 1)`.
std::vector<View> Times(int count, const std::function<View(int index)>& make);

} // namespace Engine
