/*
 * Opens the stored link on each click, adding a button to the node if it has none.
 */
#include "ui/widgets/controls/OpenLinkButton.h"

#include "engine/native/Native.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Palwick {

void OpenLinkButton::OnStart()
{
    GetNode().GetOrAdd<Button>().clicked.Add(this, [this] { Native::S().OpenLink(m_url); });
}

} // namespace Palwick
