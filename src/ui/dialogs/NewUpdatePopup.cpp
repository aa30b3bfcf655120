/*
 * Presents the update offer and hands the tap to the opener's action; that tap does not close the
 * dialog here.
 */
#include "ui/dialogs/NewUpdatePopup.h"

#include "ui/kit/Kit.h"

namespace Palwick {

View NewUpdatePopup::Layout()
{
    // clang-format off
    return Dialog(Term("NewVersion"), CloseButton().As("ButtonClose", m_buttonClose).OnClick(Closing(true)),
        Column(Space::Large,
            RewardRow("coin", Display("").As("TextReward", m_textReward)),
            Body("").As("TextHint", m_textHint),
            PrimaryButton(Term("UpdateNow")).Named("ButtonUpdate").OnClick(this, [this] { m_updateCallBack(); })),
        "sparkles");
    // clang-format on
}

void NewUpdatePopup::OnShowing(const Args& inData)
{
    // Read without fallbacks, so the opener passes all three, in this order.
    const int bonus = inData.Get<int>(0);
    m_bForceUpdate = inData.Get<bool>(1);
    m_updateCallBack = inData.Get<Action>(2);
    // Goes together with CanAndroidBackClosePopup: both ways out must depend on the same flag.
    m_buttonClose->SetActive(!m_bForceUpdate);
    m_textReward->SetText(Gain(bonus));
    m_textHint->SetText(Term("Update now and you will get 200 coins", bonus));
}

} // namespace Palwick
