#include "ui/settings/BasepicItem.h"

#include "ui/kit/Kit.h"

namespace Palwick {

namespace {

constexpr float kTickSize = 34;

} // namespace

View BasepicItem::Layout()
{
    // clang-format off
    return Tappable(Row(Space::Medium,
        Shape(Colors::AccentTint, Space::Medium).Fill({0, Space::Tight}).As("SelectImage", m_selectImage),
        LeftAligned(Strong("")).Grow().As("Text", m_text),
        Box(IconBadge("check", Colors::Accent, kTickSize).As("ImageTrue", m_imageTrue))
            .Outlined(Colors::Track, kLineWidth, Corner::Round).Size(kTickSize)))
        .Padding({Space::Medium, 0}).OnClick(this, &BasepicItem::OnClickItem);
    // clang-format on
}

void BasepicItem::Refresh(const PicItem& item, ClickCallback callback)
{
    m_index = item.index;
    m_clickItemCallback = std::move(callback);
    const int number = item.index + 1;
    m_text->SetText(fmt::format("{}. {}", number, Term(fmt::format("FeedbackContent{}", number))));
    m_selectImage->SetActive(item.isSelect);
    m_imageTrue->SetActive(item.isSelect);
}

} // namespace Palwick
