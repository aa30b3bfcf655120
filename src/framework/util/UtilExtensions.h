#pragma once

#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"

/// Changing one part of a property and keeping the rest.
namespace Zeltor::UtilExtensions {

inline void ChangeAlpha(Graphic& graphic, float alpha)
{
    graphic.SetAlpha(alpha);
}

inline void SetAnchoredPositionX(AnyNode node, float x)
{
    node->SetAnchoredX(x);
}

} // namespace Zeltor::UtilExtensions
