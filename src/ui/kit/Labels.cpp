/*
 * Turns strings into styled labels, icon glyphs and pictures that the rest of the kit is composed
 * of. The text builders differ only in size, colour and wrapping. ShareOneSize is the exception:
 * it works on labels that are built already, and changes their font sizes after a layout pass.
 */
#include "ui/kit/Labels.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Palwick {

View Display(std::string text)
{
    return Label(std::move(text), {.size = FontSize::Display, .color = Colors::Ink});
}

View Title(std::string text)
{
    return Label(std::move(text), {.size = FontSize::Title, .color = Colors::Ink});
}

View Heading(std::string text)
{
    return Label(std::move(text), {.size = FontSize::Button, .color = Colors::Ink});
}

View Body(std::string text)
{
    return Label(std::move(text), {.size = FontSize::Body, .color = Colors::Ink, .wraps = true});
}

View Strong(std::string text)
{
    return Label(std::move(text), {.size = FontSize::Body, .color = Colors::Ink});
}

View Caption(std::string text)
{
    return Label(std::move(text), {.size = FontSize::Caption, .color = Colors::Muted});
}

View Note(std::string text)
{
    return Label(std::move(text), {.size = FontSize::Caption, .color = Colors::Muted, .wraps = true});
}

View LeftAligned(const View& text)
{
    return text.Set<Text>([](Text& label) { label.SetAlignment(Anchor::Left); });
}

View RightAligned(const View& text)
{
    return text.Set<Text>([](Text& label) { label.SetAlignment(Anchor::Right); });
}

View Icon(std::string name, float size, Color color)
{
    // The name is itself the text, drawn as a glyph by the icon font. Shrinking is off so that the
    // glyph keeps the size asked for.
    return Label(std::move(name), {.size = size, .color = color, .shrinks = false, .font = Font::Icons}).Size(size);
}

Ref<Texture> Art(std::string_view name)
{
    return Resources::Load<Texture>(name);
}

View Motif(std::string_view name, float size)
{
    // Art that is not square is fitted into the square rather than stretched.
    return Picture(Art(name)).Size(size).Set<Image>([](Image& image) { image.SetKeepsAspect(true); });
}

void ShareOneSize(Node& list, const std::vector<Ref<Text>>& labels, float size)
{
    // Back to full size first; otherwise a second call would measure labels that an earlier one
    // had made smaller.
    for (const Ref<Text>& label : labels)
        label->SetFontSize(size);
    ResolveLayout(list);
    float factor = 1;
    // Hidden labels have no say in the factor but still receive the result. With size 26 and
    // factors 1, 0.9 and 0.5, every label ends at 13. Starting from 1 keeps the result from
    // exceeding the size given.
    for (const Ref<Text>& label : labels)
        if (label->GetNode().IsActiveInTree()) factor = std::min(factor, label->ShrinkFactor());
    for (const Ref<Text>& label : labels)
        label->SetFontSize(size * factor);
}

} // namespace Palwick
