#include "app/tables/Popups.h"

#include "content/popups/LevelDownloadRetryPopup.h"
#include "content/popups/LevelResDownload.h"
#include "engine/ui/Views.h"
#include "platform/ads/popups/ADBreakAwardPopup.h"
#include "platform/ads/popups/ADBreakPopup.h"
#include "platform/ads/popups/ADHintPopup.h"
#include "platform/ads/popups/CoinShopPopup.h"
#include "rewards/offers/DoubleHintPopup.h"
#include "rewards/offers/GameWatchVideoGetCoinPopup.h"
#include "rewards/offers/UseHintPopup.h"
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
        {Number::UseHint, Make<UseHintPopup>()},
        {Number::DoubleHint, Make<DoubleHintPopup>()},
        {Number::GameWatchVideoGetCoinPopup, Make<GameWatchVideoGetCoinPopup>()},
        {Number::CoinShop, Make<CoinShopPopup>()},
        {Number::ADHintPopup, Make<ADHintPopup>()},
        {Number::ADBreakAwardPopup, Make<ADBreakAwardPopup>()},
        {Number::LevelResDownload, Make<LevelResDownload>()},
        {Number::LevelDownloadRetry, Make<LevelDownloadRetryPopup>()},
    };
}

} // namespace Palwick
