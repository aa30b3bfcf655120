/*
 * Builds a dialog around one crown, whose picture and text are chosen each time it is shown. Both
 * of its buttons close it in the same way.
 */
#include "daily/challenge/ChallengeNewGetCrownPopup.h"

#include "daily/challenge/ChallengeArt.h"
#include "ui/kit/Kit.h"

namespace Palwick {

View ChallengeNewGetCrownPopup::Layout()
{
    // clang-format off
    return Dialog(Term("Congratulations"), CloseButton().Named("ButtonClose").OnClick(Closing(false)),
        Column(Space::Large,
            Prize(Crown(1, 4).As("ImgCrown", m_imgCrown)),
            Body("").As("TextInfo", m_textInfo),
            PrimaryButton(Term("OK")).Named("ButtonOk").OnClick(Closing(false))));
    // clang-format on
}

void ChallengeNewGetCrownPopup::OnShowing(const Args& inData)
{
    // Opened without a number, it reads 0 and so shows silver.
    const bool isBronze = inData.GetOr<int>(0) == 1;
    m_imgCrown->SetTexture(CrownArt(isBronze ? 1 : 2));
    m_textInfo->SetText(Term(isBronze ? "WinBronze" : "WinSilver"));
}

} // namespace Palwick
