#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Palwick {

/// A month in the older challenge's list of months. It only holds its parts, for an owner to fill; it has none now.
class ChallengeMonthListItem : public Widget {
public:
    Ref<Button> buttonMain;
    Ref<Text> textTitle;
    Ref<Image> imageSelected;

private:
    View Layout() override;
};

} // namespace Palwick
