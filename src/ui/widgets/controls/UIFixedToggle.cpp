/*
 * Keeps a shared list of started toggles, and when one is disabled, clears the `changed` listeners
 * of its whole group.
 */
#include "ui/widgets/controls/UIFixedToggle.h"

namespace Palwick {

namespace {

struct CurrentToggles : Service<CurrentToggles> {
    std::vector<Ref<UIFixedToggle>> toggles;
};

} // namespace

void UIFixedToggle::OnStart()
{
    CurrentToggles::S().toggles.emplace_back(this);
}

void UIFixedToggle::OnDisable()
{
    std::erase_if(CurrentToggles::S().toggles, [this](const Ref<UIFixedToggle>& toggle) {
        // Entries of other groups stay. Those whose toggle is gone are dropped along the way,
        // whatever their group was.
        if (toggle && toggle->GetGroup() != GetGroup()) return false;
        if (toggle) toggle->changed.Clear();
        return true;
    });
    Toggle::OnDisable();
}

} // namespace Palwick
