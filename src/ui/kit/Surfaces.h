#pragma once

#include "ui/kit/Labels.h"

// What everything else lies on.

namespace Palwick {

/// Makes a white, softly shadowed card of any view.
View Card(const View& view);
/// The same in flat grey, for a row inside a card or a dialog.
View Well(const View& view);
View Divider();

/// Dims all that is behind it, and keeps touches from it.
View Scrim();
/// Fills its parent, from one colour at the top to another at the bottom.
View Gradient(Color top, Color bottom);

/// Keeps a view as wide as a phone, in the middle of a wider screen, over its parent's height less the insets.
View PageColumn(const View& view, float top = 0, float bottom = 0);

/// The head of a dialog or a page: a text, or a view when the text must be bound to a field.
struct Headline {
    Headline(std::string text) : view(Title(std::move(text)).Named("Title")) {}
    Headline(View view) : view(std::move(view)) {}

    View view;
};

/// A white panel on a scrim, as high as its content. A motif, if one is named, sits on its top edge.
View Dialog(const Headline& title, const View& closeButton, const View& content, std::string_view emblem = {});
View Dialog(const Headline& title, const View& content, std::string_view emblem = {});

/// Content that stands straight on the scrim, as a reward does.
View Stage(const View& content);

/// A pop-up that takes the whole screen: a bar with the way back, the title and anything else, over the content.
View Page(const Headline& title, const View& backButton, const View& content, const std::vector<View>& trailing = {});

} // namespace Palwick
