#pragma once

#include <optional>

namespace Drive {

class Driver;

/// Fills that many regions of the open picture, or all that are left, by tapping swatches and numbers. It returns with
/// the last fill, before anything that follows from it.
void PaintRegions(Driver& driver, std::optional<int> count);

/// A picture is open, loaded and not on its way out.
bool IsColouring();

/// One tap towards finishing the open picture, on a number or a swatch. False when there is none to tap just now.
bool TryToPaint(Driver& driver);

} // namespace Drive
