#include "app/tables/Popups.h"

#include "engine/ui/Views.h"
#include "ui/dialogs/CommonPopup.h"

namespace Palwick {

std::vector<UIManager::PopupInfo> AllPopups()
{
    using Number = eUIPopupClassName;
    return {
        {Number::Common, Make<CommonPopup>()},
    };
}

} // namespace Palwick
