#include "app/tables/Popups.h"

#include "content/popups/LevelDownloadRetryPopup.h"
#include "content/popups/LevelResDownload.h"
#include "engine/ui/Views.h"
#include "platform/ads/popups/ADBreakPopup.h"
#include "rewards/tokens/FlyPopup.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/dialogs/NewUpdatePopup.h"
#include "ui/home/MainScreenNavPopup.h"
#include "ui/home/TopBarPopup.h"

namespace Palwick {

std::vector<UIManager::PopupInfo> AllPopups()
{
    using Number = eUIPopupClassName;
    return {
        {Number::TopBar, Make<TopBarPopup>()},
        {Number::MainScreenNav, Make<MainScreenNavPopup>()},
        {Number::NewUpdate, Make<NewUpdatePopup>()},
        {Number::Common, Make<CommonPopup>()},
        {Number::ADBreak, Make<ADBreakPopup>()},
        {Number::TokensFlyAnimation, Make<TokensFlyPopup>()},
        {Number::HintsFlyAnimation, Make<HintsFlyPopup>()},
        {Number::BrushFlyAnimation, Make<BrushFlyPopup>()},
        {Number::LevelResDownload, Make<LevelResDownload>()},
        {Number::LevelDownloadRetry, Make<LevelDownloadRetryPopup>()},
    };
}

} // namespace Palwick
