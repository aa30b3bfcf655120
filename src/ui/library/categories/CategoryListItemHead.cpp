#include "ui/library/categories/CategoryListItemHead.h"

#include "ui/kit/Kit.h"
#include "ui/widgets/effects/ShadeColor.h"

namespace Palwick {

View CategoryListItemHead::Layout()
{
    // clang-format off
    return Row(0,
        Make<CategoryListItem>().Bind(m_copy),
        // Turned on its side, the gradient runs from left to right. It overlaps the background, to leave no seam.
        Shape(kWhite).With<ShadeColor>().As("Gradient", m_gradient)
            .Size(kTouchSize, Space::Large).At(Anchor::Right, {Space::Large / 2 - Space::Tight, 0}).Rotated(90))
        .Padding({m_margin, 0, Space::Medium, 0}).Pin(Anchor::Left)
        .Backed(Colors::Page).Bind(m_imageBg).BlocksTouches().Alpha(0).Bind(m_cg);
    // clang-format on
}

void CategoryListItemHead::Init(const CategoryListItem& item, CategoryListItem::ClickCallback callback)
{
    m_scrollContent = item.GetNode().Parent();
    m_copy->Init(0, CategoryType::All, false, std::move(callback));
}

void CategoryListItemHead::SetBgColor(Color color)
{
    m_imageBg->SetColor(color);
    m_gradient->SetColor(color, color.WithAlpha(0));
}

void CategoryListItemHead::OnLateUpdate()
{
    m_cg->SetShown(m_scrollContent && m_scrollContent->AnchoredPosition().x < 0);
}

} // namespace Palwick
