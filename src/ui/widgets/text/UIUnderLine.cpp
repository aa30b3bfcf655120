/*
 * Lays a label of repeated underscores over a text, sized by measured widths.
 */
#include "ui/widgets/text/UIUnderLine.h"

#include "engine/ui/Views.h"

namespace Palwick {

void UIUnderLine::CreateLink(Text& text)
{
    Text& line = Label("_", text.Style()).Named("Underline").Fill().BuildIn(text).Get<Text>();
    const float count = std::nearbyint(text.PreferredWidth() / line.PreferredWidth());
    // A text 103 wide and an underscore 10 wide give 10. A width of zero can make the quotient
    // infinite or NaN, which keeps the single underscore.
    if (std::isfinite(count) && count > 1) line.SetText(std::string(static_cast<size_t>(count), '_'));
}

void UIUnderLine::OnStart()
{
    if (auto* linkText = GetNode().Find<Text>()) CreateLink(*linkText);
}

} // namespace Palwick
