/*
 * Gives a pop-up's number a made-up list of arguments to open it with, through a single switch; a
 * number without a case gets an empty list.
 */
#include "drive/PopupSamples.h"

#include "content/catalogue/LevelManager.h"
#include "drive/Sight.h"
#include "engine/text/Localization.h"
#include "framework/Prelude.h"
#include "player/ConstData.h"
#include "ui/popups/UIManager.h"

using namespace Palwick;

namespace Drive {

Args SampleInputs(eUIPopupClassName number)
{
    using Number = eUIPopupClassName;
    switch (number) {
    case Number::UseHint: return {1, ConstData::eCurrencyId::Brush};
    case Number::SelectLevel:
    // Uses the first picture of the catalogue, so the catalogue must be loaded and hold at least
    // one.
    case Number::UnlockLevelPopup: return {LevelManager::S().AllLevelInfos().front(), false};
    case Number::DeleteConfirm: return {true};
    case Number::CommonReward:
        return {
            std::vector{ConstData::eCurrencyId::Coin, ConstData::eCurrencyId::Hint}, std::vector{20, 1}, 47, Vec2{}};
    case Number::StarBoxReward: return {Ref<Node>()};
    case Number::UpdateBonus: return {75};
    case Number::DoubleHint: return {0};
    case Number::ChallengeNewGetCrown: return {1};
    case Number::DailyTaskAwardPopup: return {1, 10};
    case Number::GameWatchVideoGetCoinPopup: return {100};
    case Number::ADBreakAwardPopup: return {5, 4, 10, 51};
    case Number::TokensFlyAnimation:
    case Number::HintsFlyAnimation:
    case Number::BrushFlyAnimation: return {20};
    case Number::Pause: return {ConstData::ePauseType::Quit};
    case Number::Guide: {
        // Looked up at the time of the call: the guide gets the star box's node only if that is
        // visible now, and a null reference otherwise.
        const std::optional<VisibleNode> starBox = FindVisible("BtnStarBox");
        return {ConstData::eForceGuides::OpenStarBox, Ref<Node>(starBox ? starBox->node : nullptr), true, 100, 0.0f,
            0.0f, 0.0f};
    }
    case Number::Common: return {Term("InsufficientStorage"), Term("InsufficientStorageWords"), 0};
    case Number::NewUpdate: return {75, false, Action()};
    default: return {};
    }
}

} // namespace Drive
