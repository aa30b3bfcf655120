/*
 * Shows two help pages in a horizontal pager and swaps the button under them: Next on page 0, Done
 * on page 1. Swipes and the Next button both end in OnSnapPageRelease, which sets the buttons.
 */
#include "daily/challenge/ChallengeNewTipPopup.h"

#include "daily/challenge/ChallengeArt.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/pagers/UISnapPage.h"

namespace Palwick {

namespace {

constexpr Vec2 kPageSize{480, 380};

// The index counts from 0, crowns and texts from 1: index 0 gives crown 1 and
// "ChallengeTipCrown1".
View CrownLine(int index)
{
    return Row(Space::Large, Crown(index + 1, 1.6f),
        LeftAligned(Body(Term("ChallengeTipCrown" + std::to_string(index + 1)))).Grow())
        .Grow();
}

View TrophiesPage()
{
    const auto trophy = [](int i) { return Picture(TrophyArt(i + 1)).Size(IconSize::Emblem - Space::Medium); };
    return Column(Space::Huge, Row(Space::Small, Times(kTrophyTiers, trophy)).Justified(Align::Center),
        Body(Term("ChallengeTipTrophies")))
        .Justified(Align::Center);
}

} // namespace

View ChallengeNewTipPopup::Layout()
{
    const View pager =
        Scroller(Axis::Horizontal, Grid(0, kPageSize, {}, {Column(0, Times(kCrownKinds, CrownLine)), TrophiesPage()}))
            .With<UISnapPage>()
            .Set<UISnapPage>([this](UISnapPage& pages) {
                pages.autoMove = false;
                pages.onRelease.Add({this, &ChallengeNewTipPopup::OnSnapPageRelease});
            });
    // clang-format off
    return Dialog(Term("DailyChallenge"), CloseButton().Named("ButtonClose").OnClick(this, &ChallengeNewTipPopup::OnClose),
        Column(Space::Large,
            pager.As("SnapPage", m_snapPage).Size(kPageSize.x, kPageSize.y),
            PrimaryButton(Term("Next")).As("ButtonNext", m_btnNext).OnClick(this, &ChallengeNewTipPopup::OnNext),
            PrimaryButton(Term("Done")).As("ButtonDone", m_btnDone).OnClick(this, &ChallengeNewTipPopup::OnClose)));
    // clang-format on
}

void ChallengeNewTipPopup::OnShowing(const Args&)
{
    // Layout builds both buttons; this leaves just Next for the first page.
    OnSnapPageRelease(0);
}

void ChallengeNewTipPopup::OnNext()
{
    m_snapPage->SnapToNext();
    // Sets the buttons for page 1 directly. Next shows on page 0 alone, so the page after it is 1.
    OnSnapPageRelease(1);
}

void ChallengeNewTipPopup::OnSnapPageRelease(int index)
{
    m_btnNext->SetActive(index == 0);
    m_btnDone->SetActive(index == 1);
}

} // namespace Palwick
