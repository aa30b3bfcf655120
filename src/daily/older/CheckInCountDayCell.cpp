/*
 * Draws one check-in milestone in either of two looks, reached or still open. SetData sets every
 * part that differs between them, so a cell can be filled again in any order.
 */
#include "daily/older/CheckInCountDayCell.h"

#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr Color kCheckedText = Color::Hex(0xd8d8d8);
constexpr Color kCheckedDot = Color::Hex(0x57e382);
constexpr Color kOpenDot = Color::Hex(0xc8c8c8, 200 / 255.0f);

} // namespace

View CheckInCountDayCell::Layout()
{
    // clang-format off
    return Box(
        Shape(Colors::Accent, Corner::Card).As("ImageBg", m_imageBg).Fill(),
        Box().Outlined(Colors::Track, kLineWidth, Corner::Card).As("Frame", m_goFrame).Fill(),
        Column(Space::Small,
            Caption("").As("TextDay", m_textDay),
            Strong("").As("TextReward", m_textReward),
            Shape(kOpenDot, Corner::Round).Size(Space::Medium).As("ImageDot", m_imageDot)).Aligned(Align::Center),
        IconBadge("check", Colors::Green, IconSize::Small).As("Checked", m_goChecked).Pin(Anchor::BottomRight, {Space::Small, Space::Small})).Size(IconSize::Emblem);
    // clang-format on
}

// The currency is ignored: the cell shows the amount, as "+ 50" for 50, but not what it is an
// amount of.
void CheckInCountDayCell::SetData(int dayCount, ConstData::eCurrencyId, int rewardsCount, bool bChecked)
{
    m_textDay->SetText(Term("Days", dayCount));
    m_textReward->SetText("+ " + std::to_string(rewardsCount));
    m_goChecked->SetActive(bChecked);
    // Frame and background exclude each other: a reached milestone is an outline with a tick, an
    // open one is filled. The text colours follow, grey for the one and white for the other.
    m_goFrame->SetActive(bChecked);
    m_imageBg->SetActive(!bChecked);
    m_textDay->SetColor(bChecked ? kCheckedText : kWhite);
    m_textReward->SetColor(bChecked ? kCheckedText : kWhite);
    m_imageDot->SetColor(bChecked ? kCheckedDot : kOpenDot);
}

} // namespace Palwick
