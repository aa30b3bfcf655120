/*
 * Draws one day of a check-in calendar, styled by where it lies relative to today and whether it
 * is checked. SetData compares day numbers alone, so the days have to belong to the current month.
 * It sets every varying part of a visible day, which lets a cell be reused for another one.
 */
#include "daily/older/CheckInDayCell.h"

#include "content/art/ResMgr.h"
#include "engine/core/Calendar.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

namespace {

constexpr Vec2 kCellSize{76, 112};
constexpr Color kDayText = Color::Hex(0xbbbbbb);
constexpr Color kLaterDayText{0.45f, 0.45f, 0.45f, 1};
constexpr Color kLaterDay = Color::Hex(0xf5f6fa);
constexpr Color kUncheckedIconBg = Color::Hex(0xd2d2d2);

} // namespace

View CheckInDayCell::Layout()
{
    // clang-format off
    return Box(Box(
        Shape(kWhite, Corner::Card).With<ShadeColor>().As("Background", m_background).Fill(),
        Box().Outlined(Colors::Track, kLineWidth, Corner::Card).As("Frame", m_goFrame).Fill(),
        Caption("").As("TextDay", m_textDay).Height(IconSize::Small).DockTop(),
        Shape(kWhite, Corner::Round).With<ShadeColor>(Colors::GoldTint, Colors::Gold).As("IconBg", m_imageIconBg).Size(IconSize::Large),
        Picture().As("Icon", m_imageIcon).Size(IconSize::Medium),
        Caption("").As("TextCount", m_textCount).Height(IconSize::Small).DockBottom(),
        IconBadge("check", Colors::Green, IconSize::Small).As("Checked", m_goChecked).At({1, 0.5f}, {-16, -20}))
        .As("Root", m_goRoot).Fill()).Size(kCellSize.x, kCellSize.y);
    // clang-format on
}

void CheckInDayCell::SetData(int day, ConstData::eCurrencyId rewardId, int rewardCount, bool bChecked)
{
    // Just the inner root is hidden; the outer box keeps its size, so a blank still takes its
    // place in the grid. The other parts keep their old content until a real day is set.
    m_goRoot->SetActive(day != 0);
    if (day == 0) return;
    const int today = Calendar::Today().day;
    const bool isPast = day < today;
    const bool isLater = day > today;
    // White text is kept for the one day that can be checked in now. With today the 15th, an
    // unchecked 15 is due, 14 is past and 16 is later.
    const bool isDue = day == today && !bChecked;

    m_textDay->SetText((day < 10 ? "0" : "") + std::to_string(day));
    m_textDay->SetColor(isLater ? kLaterDayText : isDue ? kWhite : kDayText);
    m_textCount->SetText(Gain(rewardCount));
    m_textCount->SetColor(isDue ? kWhite : Colors::Muted);
    // A reward of one is shown by its icon alone.
    m_textCount->SetActive(rewardCount > 1);
    m_goChecked->SetActive(bChecked);
    // With today the 15th, day 9 gets the frame whether checked or not, and day 15 gets it once
    // checked. The background has the opposite rule, so the two are never shown together.
    m_goFrame->SetActive(isPast || (bChecked && !isLater));
    m_background->SetColor(isLater ? kLaterDay : Colors::Gold, isLater ? kLaterDay : Colors::Accent);
    m_background->SetActive(!bChecked && !isPast);

    m_imageIcon->SetTexture(ResMgr::S().GetToolSmallSprite(rewardId));
    // A missed day is greyed. Null takes the material off again when the cell is reused.
    m_imageIcon->SetMaterial(isPast && !bChecked ? &m_grayMaterial : nullptr);
    m_imageIconBg->GetNode().Get<ShadeColor>().SetEnabled(bChecked);
    m_imageIconBg->SetColor(bChecked ? kWhite : kUncheckedIconBg);
}

} // namespace Palwick
