/*
 * Fills the two reward texts, which the layout leaves empty, from the inputs on each showing; the
 * OK button and the close button do the same thing, both closing with false.
 */
#include "daily/goals/DailyTaskAwardPopup.h"

#include "ui/kit/Kit.h"

namespace Palwick {

View DailyTaskAwardPopup::Layout()
{
    // clang-format off
    return Dialog(Term("Congratulations"), CloseButton().Named("ButtonClose").OnClick(Closing(false)),
        Column(Space::Large,
            Row(Space::Huge,
                RewardRow("trophy", Title("").As("TextExp", m_textExp)),
                RewardRow("coin", Title("").As("TextCoin", m_textCoin))).Justified(Align::Center),
            PrimaryButton(Term("OK")).Named("ButtonOk").OnClick(Closing(false))),
        "party");
    // clang-format on
}

void DailyTaskAwardPopup::OnShowing(const Args& inData)
{
    m_textExp->SetText(Gain(inData.GetOr<int>(0)));
    m_textCoin->SetText(Gain(inData.GetOr<int>(1)));
}

} // namespace Palwick
