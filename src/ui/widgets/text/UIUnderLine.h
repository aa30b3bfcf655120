#pragma once

#include "framework/Prelude.h"

namespace Palwick {

/// Underlines the text on its node, as that reads at the start, with a row of underscores laid over it.
class UIUnderLine : public Component {
public:
    static void CreateLink(Text& text);

private:
    void OnStart() override;
};

} // namespace Palwick
