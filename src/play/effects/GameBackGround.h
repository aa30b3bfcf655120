#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Marks a node as the backdrop of the colouring screen, and names its image.
class GameBackGround : public Component {
public:
    Ref<Image> rawImageBG;
};

} // namespace Palwick
