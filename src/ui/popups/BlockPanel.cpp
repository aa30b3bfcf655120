#include "ui/popups/BlockPanel.h"

#include "engine/ui/Sorting.h"

namespace Palwick {

View BlockPanel::Layout()
{
    // Over every pop-up, and under the loading overlay.
    return View().Fill().Sorted(Layer::SystemLayer, -1).OnClick(this, &BlockPanel::OnClickBlock).Hidden();
}

} // namespace Palwick
