/*
 * Follows the toggle's `shownChanged` event and swaps two images, both of which must be set.
 */
#include "ui/widgets/controls/UIToggleExt.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Palwick {

void UIToggleExt::OnValueChanged(bool isOn)
{
    imageUnchecked->SetActive(!isOn);
    imageChecked->SetActive(isOn);
}

void UIToggleExt::OnCreate()
{
    auto* toggle = GetNode().Find<Toggle>();
    if (!toggle) return;
    toggle->shownChanged.Add(this, &UIToggleExt::OnValueChanged);
    // The event only reports changes, so the first state is drawn here.
    OnValueChanged(toggle->IsOn());
}

} // namespace Palwick
