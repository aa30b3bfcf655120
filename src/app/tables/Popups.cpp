/*
 * Builds the table that ties each pop-up number to the view that serves it. Each row pairs an
 * eUIPopupClassName value with what Make returns for one class, and the rows go back to the caller
 * as a vector of UIManager::PopupInfo. Nothing is kept here, so a second call runs every Make
 * again and returns a new vector. A new pop-up needs its header among the includes as well as a
 * row in the table.
 */
#include "app/tables/Popups.h"

#include "content/popups/LevelDownloadRetryPopup.h"
#include "content/popups/LevelResDownload.h"
#include "daily/challenge/ChallengeNewGetCrownPopup.h"
#include "daily/challenge/ChallengeNewTipPopup.h"
#include "daily/challenge/ChallengeNewTrophyRoomPopup.h"
#include "daily/goals/DailyTaskAwardPopup.h"
#include "daily/goals/DailyTaskPopup.h"
#include "daily/signin/SevenDayCheckInPopup.h"
#include "engine/ui/Views.h"
#include "platform/ads/popups/ADBreakAwardPopup.h"
#include "platform/ads/popups/ADBreakPopup.h"
#include "platform/ads/popups/ADHintPopup.h"
#include "platform/ads/popups/CoinShopPopup.h"
#include "player/debug/TestPopup.h"
#include "rewards/bag/BagPopup.h"
#include "rewards/bag/GetBagBackgroundPopup.h"
#include "rewards/complete/ResultRewardPopup.h"
#include "rewards/detail/SelectLevelPopup.h"
#include "rewards/offers/DoubleHintPopup.h"
#include "rewards/offers/GameWatchVideoGetCoinPopup.h"
#include "rewards/offers/UseHintPopup.h"
#include "rewards/popups/CommonRewardPopup.h"
#include "rewards/popups/LevelUpPopup.h"
#include "rewards/popups/UpdateBonusPopup.h"
#include "rewards/starbox/StarBoxDisplayPopup.h"
#include "rewards/starbox/StarBoxRewardPopup.h"
#include "rewards/tokens/FlyPopup.h"
#include "rewards/trophies/TrophyLevelPopup.h"
#include "rewards/unlock/UnlockLevelPopup.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/dialogs/DeleteConfirmPopup.h"
#include "ui/dialogs/InsufincientCoinPopup.h"
#include "ui/dialogs/MoreGamePopup.h"
#include "ui/dialogs/NewUpdatePopup.h"
#include "ui/dialogs/PausePopup.h"
#include "ui/dialogs/PullDownRefrehTipPopup.h"
#include "ui/dialogs/RatePopup.h"
#include "ui/guide/GuidePopup.h"
#include "ui/home/MainScreenNavPopup.h"
#include "ui/home/TopBarPopup.h"
#include "ui/settings/FeedbackPopup.h"
#include "ui/settings/LanguagePopup.h"
#include "ui/settings/SettingPopup.h"

namespace Palwick {

// The pairing is written out in each row and does not follow from the order of the enum, so moving
// a row leaves its number with the same class. Names are only a rough guide: MedalRoom is served
// by TrophyLevelPopup, and some enumerators end in Popup while others do not.
std::vector<UIManager::PopupInfo> AllPopups()
{
    using Number = eUIPopupClassName;
    // The compiler accepts a number that is left out or listed twice, so the rule of one row for
    // each number is kept by hand. Braced elements are evaluated from left to right, so the views
    // are made from the top row to the bottom one. The vector copies its rows out of the
    // initializer list, which is why PopupInfo has to stay copyable.
    return {
        {Number::TopBar, Make<TopBarPopup>()},
        {Number::MainScreenNav, Make<MainScreenNavPopup>()},
        {Number::Setting, Make<SettingPopup>()},
        {Number::SelectLevel, Make<SelectLevelPopup>()},
        {Number::Common, Make<CommonPopup>()},
        {Number::DeleteConfirm, Make<DeleteConfirmPopup>()},
        {Number::Rate, Make<RatePopup>()},
        {Number::ADBreak, Make<ADBreakPopup>()},
        {Number::UseHint, Make<UseHintPopup>()},
        {Number::Language, Make<LanguagePopup>()},
        {Number::MedalRoom, Make<TrophyLevelPopup>()},
        {Number::NewUpdate, Make<NewUpdatePopup>()},
        {Number::UpdateBonus, Make<UpdateBonusPopup>()},
        {Number::Pause, Make<PausePopup>()},
        {Number::Test, Make<TestPopup>()},
        {Number::Guide, Make<GuidePopup>()},
        {Number::DoubleHint, Make<DoubleHintPopup>()},
        {Number::LevelResDownload, Make<LevelResDownload>()},
        {Number::MoreGame, Make<MoreGamePopup>()},
        {Number::CoinShop, Make<CoinShopPopup>()},
        {Number::TokensFlyAnimation, Make<TokensFlyPopup>()},
        {Number::ResultReward, Make<ResultRewardPopup>()},
        {Number::CommonReward, Make<CommonRewardPopup>()},
        {Number::Bag, Make<BagPopup>()},
        {Number::LevelUp, Make<LevelUpPopup>()},
        {Number::StarBoxReward, Make<StarBoxRewardPopup>()},
        {Number::LevelDownloadRetry, Make<LevelDownloadRetryPopup>()},
        {Number::StarBoxDisplay, Make<StarBoxDisplayPopup>()},
        {Number::Feedback, Make<FeedbackPopup>()},
        {Number::ChallengeNewGetCrown, Make<ChallengeNewGetCrownPopup>()},
        {Number::ChallengeNewTip, Make<ChallengeNewTipPopup>()},
        {Number::ChallengeNewTrophyRoom, Make<ChallengeNewTrophyRoomPopup>()},
        {Number::GetBagBackgroundPopup, Make<GetBagBackgroundPopup>()},
        {Number::SevenDayCheckInPopup, Make<SevenDayCheckInPopup>()},
        {Number::DailyTaskPopup, Make<DailyTaskPopup>()},
        {Number::DailyTaskAwardPopup, Make<DailyTaskAwardPopup>()},
        {Number::PullDownRefrehTipPopup, Make<PullDownRefrehTipPopup>()},
        {Number::HintsFlyAnimation, Make<HintsFlyPopup>()},
        {Number::GameWatchVideoGetCoinPopup, Make<GameWatchVideoGetCoinPopup>()},
        {Number::ADHintPopup, Make<ADHintPopup>()},
        {Number::ADBreakAwardPopup, Make<ADBreakAwardPopup>()},
        {Number::UnlockLevelPopup, Make<UnlockLevelPopup>()},
        {Number::InsufincientCoinPopup, Make<InsufincientCoinPopup>()},
        {Number::BrushFlyAnimation, Make<BrushFlyPopup>()},
    };
}

} // namespace Palwick
