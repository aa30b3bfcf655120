/*
 * Draws one month of the trophy room's grid, with its trophy and name. Reload gives it data and
 * click target, SetSelect the colours; the colours depend on the data, so SetSelect has to follow
 * each Reload.
 */
#include "daily/challenge/ChallengeNewTrophyRoomItemCell.h"

#include "daily/challenge/ChallengeArt.h"
#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr Vec2 kCellSize{186, 210};

} // namespace

std::string ChallengeNewTrophyRoomItem::MonthName() const
{
    // The keys have two digits: month 3 gives "DateMonthFull03", month 11 "DateMonthFull11".
    return Term((month < 10 ? "DateMonthFull0" : "DateMonthFull") + std::to_string(month));
}

// The click handler looks up the month and the action when tapped, so a cell reloaded with another
// month reports the new one.
View ChallengeNewTrophyRoomItemCell::Layout()
{
    constexpr Vec2 kTrophyPlace{0, 22};
    // clang-format off
    return Tappable(Box(
        Shape(Colors::Card, Corner::Card).Bind(m_imgBg).Fill(),
        Shape(kWhite.WithAlpha(0.15f), Corner::Round).Bind(m_imgLight).Size(156).At(Anchor::Center, kTrophyPlace),
        Shape(Colors::AccentTint, Corner::Round).Bind(m_imgCircle).Size(132).At(Anchor::Center, kTrophyPlace),
        Picture().Bind(m_imgTrophy).Size(92).At(Anchor::Center, kTrophyPlace),
        Strong("").As("TextMonth", m_textMonth).Height(IconSize::Large).DockBottom()).Size(kCellSize.x, kCellSize.y))
        .OnClick(this, [this] { m_actionOnClick(Month()); });
    // clang-format on
}

void ChallengeNewTrophyRoomItemCell::Reload(const ChallengeNewTrophyRoomItem& item, Delegate<void(int)> onClick)
{
    m_item = item;
    GetNode().SetName("Month" + std::to_string(item.month));
    m_actionOnClick = std::move(onClick);
    m_imgTrophy->SetTexture(TrophyArt(item.trophy));
    m_textMonth->SetText(item.MonthName());
}

void ChallengeNewTrophyRoomItemCell::SetSelect(bool select)
{
    m_imgBg->SetColor(select ? Colors::Accent : Colors::Card);
    m_imgCircle->SetColor(select ? kWhite.WithAlpha(0.2f) : Colors::AccentTint);
    m_imgLight->SetActive(select);
    // White leaves the picture's own colours. A month without a trophy is darkened, unless it is
    // selected.
    m_imgTrophy->SetColor(select || m_item.trophy > 0 ? kWhite : kBlack.WithAlpha(150 / 255.0f));
    m_textMonth->SetColor(select ? kWhite : Colors::Ink);
}

} // namespace Palwick
