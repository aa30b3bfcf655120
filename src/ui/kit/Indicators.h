#pragma once

#include "engine/ui/Slider.h"
#include "ui/kit/Labels.h"

// Small things that tell how matters stand.

namespace Palwick {

inline constexpr float kBarHeight = 14;

/// The coloured part of a bar. Bind it to drive the bar by its fill amount.
View BarFill(Color color = Colors::Accent);
/// A rounded track with a fill, empty at first. Bind it as a `Slider` to drive it by its value.
View ProgressBar(const View& fill = BarFill(), float height = kBarHeight);

/// A small pill with a word: "NEW".
View Badge(std::string text, Color color = Colors::Accent);
/// A coloured disc with a white icon: a tick, a lock.
View IconBadge(std::string icon, Color color, float size = IconSize::Medium);
/// A number on the top-right corner of a round button.
View CountBadge(std::string text = {});
/// On the top-right corner of whatever has news.
View RedDot();

} // namespace Palwick
