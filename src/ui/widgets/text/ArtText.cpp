/*
 * Lays out one tinted picture for each character, rebuilding the whole row whenever the text or
 * colour changes.
 */
#include "ui/widgets/text/ArtText.h"

#include "engine/core/Strings.h"
#include "engine/ui/Views.h"

namespace Palwick {

namespace {

/// The share of the text that lies to the left of the node's pivot.
float ShareToTheLeft(ArtTextAlign align)
{
    if (align == ArtTextAlign::Center) return 0.5f;
    return align == ArtTextAlign::Right ? 1 : 0;
}

} // namespace

void ArtText::SetText(std::string text)
{
    if (text == m_text) return;
    m_text = std::move(text);
    Rebuild();
}

void ArtText::SetTextColor(Color32 color)
{
    m_textColor = color;
    Rebuild();
}

void ArtText::Rebuild()
{
    for (Node* child : GetNode().Children()) {
        // Hidden at once, whenever the destruction takes effect.
        child->SetActive(false);
        child->Destroy();
    }

    const std::vector<std::string> characters = Characters(m_text);
    for (size_t i = 0; i < characters.size(); ++i) {
        const auto art = std::ranges::find(m_artChars, characters[i], &ArtCharacter::character);
        // The index still advances, which leaves the gap.
        if (art == m_artChars.end()) continue;
        Node& glyph = Picture(art->sprite).Named("artChar").Tint(Color::From(m_textColor)).BuildIn(*this);
        glyph.Get<Image>().SetNativeSize();

        const float width = glyph.Size().x;
        // Every character is taken to be as wide as this glyph. Three of width 20 with a gap of 4
        // total 68; centred, the first starts at -34 and has its middle at -24, and the second's
        // middle is at 0.
        const float total = (width + m_gapX) * static_cast<float>(characters.size()) - m_gapX;
        const float left = (width + m_gapX) * static_cast<float>(i) - total * ShareToTheLeft(m_align);
        glyph.SetLocalPosition({left + width / 2, 0});
    }
}

} // namespace Palwick
