#pragma once

#include "engine/ui/Views.h"
#include "ui/kit/Theme.h"

// Texts, icons and motifs. Texts are centred and shrink to fit; `.Tint` recolours any of them.

namespace Palwick {

/// A big number or a cheer.
View Display(std::string text);
View Title(std::string text);
/// Between a title and the body: the size of a button's label.
View Heading(std::string text);
/// Wraps.
View Body(std::string text);
/// The size of the body, on one line.
View Strong(std::string text);
/// Small and muted, on one line.
View Caption(std::string text);
/// Small and muted; wraps.
View Note(std::string text);

View LeftAligned(const View& text);
View RightAligned(const View& text);

/// The like labels of a list's rows read as one list at one size: each takes the size at which the longest of them
/// fits, and none is larger than `size`. It lays out what lies below `list` first, so that each knows its room.
void ShareOneSize(Node& list, const std::vector<Ref<Text>>& labels, float size = FontSize::Body);

/// A Material icon by its name, such as "arrow_back".
View Icon(std::string name, float size = IconSize::Medium, Color color = Colors::Ink);

/// A piece of the built-in art by its name, such as "coin".
Ref<Texture> Art(std::string_view name);
/// The same in a square.
View Motif(std::string_view name, float size = IconSize::Large);

} // namespace Palwick
