/*
 * Packs a flight into positional arguments, opens the pop-up that suits the currency with them,
 * and unpacks them again for whoever receives them.
 */
#include "rewards/tokens/TokenFlight.h"

#include "engine/render/Texture.h"
#include "ui/popups/UIManager.h"

namespace Palwick {

namespace {

eUIPopupClassName PopupFor(ConstData::eCurrencyId currency)
{
    switch (currency) {
    case ConstData::eCurrencyId::Hint: return eUIPopupClassName::HintsFlyAnimation;
    case ConstData::eCurrencyId::Brush: return eUIPopupClassName::BrushFlyAnimation;
    // Coins, and any currency without a case above, share this pop-up.
    default: return eUIPopupClassName::TokensFlyAnimation;
    }
}

} // namespace

void TokenFlight::Play(ConstData::eCurrencyId currency) const
{
    UIManager::S().ShowAutoClosePop(PopupFor(currency), ToArgs());
}

Args TokenFlight::ToArgs() const
{
    return {amount, sprite, start, target, endSize, finished, arrived};
}

TokenFlight TokenFlight::FromArgs(const Args& args)
{
    // The positions must follow ToArgs and the order of the members: target, for example, is 3 in
    // both. A new member has to be added in all three places.
    return {args.GetOr<int>(0), args.GetOr<Ref<Texture>>(1), args.GetOr<Vec2>(2), args.GetOr<Vec2>(3),
        args.GetOr<Vec2>(4), args.GetOr<Action>(5), args.GetOr<Delegate<void(float)>>(6)};
}

} // namespace Palwick
