#pragma once

#include "engine/ui/Button.h"
#include "ui/kit/Labels.h"

// Every button dips under a finger and clicks. One with words has them in a child named "Text"; it is as wide as its
// column, or as its words when it stands in a row or alone.

namespace Palwick {

enum class ButtonSize { Regular, Compact };

/// Makes a button of any view.
View Tappable(const View& view);

/// A pill of any colour around any content.
View PillButton(Color color, const std::vector<View>& content, ButtonSize size = ButtonSize::Regular);
/// The white words of such a pill.
View ButtonLabel(std::string text, ButtonSize size = ButtonSize::Regular);

/// The one thing that the player most likely wants.
View PrimaryButton(std::string text, ButtonSize size = ButtonSize::Regular);
/// Outlined: the other way out.
View SecondaryButton(std::string text, ButtonSize size = ButtonSize::Regular);
/// Green: takes a reward.
View ClaimButton(std::string text, ButtonSize size = ButtonSize::Regular);
/// Gold, with a play sign: starts a rewarded video.
View VideoButton(std::string text, ButtonSize size = ButtonSize::Regular);
/// Bare muted words: "No, thanks".
View TextButton(std::string text);

/// A white disc around an icon or a motif.
View RoundButton(const View& content, float size = kTouchSize);
View IconButton(std::string icon, Color color = Colors::Ink);
/// A large disc with a caption below it.
View ActionButton(std::string icon, std::string caption);
View BackButton();
/// Takes its place in the top-right corner of a dialog.
View CloseButton();

} // namespace Palwick
