#pragma once

#include "framework/Prelude.h"

namespace Palwick {

enum class ArtTextAlign { Center, Left, Right };

struct ArtCharacter {
    Ref<Texture> sprite;
    std::string character;
};

/// A text made of a picture for each character, as its node's children. A character without one leaves a gap.
class ArtText : public Component {
public:
    explicit ArtText(std::vector<ArtCharacter> artChars, ArtTextAlign align = ArtTextAlign::Center, float gapX = 0)
        : m_artChars(std::move(artChars)), m_align(align), m_gapX(gapX)
    {}

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    Color32 TextColor() const { return m_textColor; }
    void SetTextColor(Color32 color);

private:
    void OnStart() override { Rebuild(); }
    void Rebuild();

    std::vector<ArtCharacter> m_artChars;
    ArtTextAlign m_align;
    float m_gapX;
    std::string m_text;
    Color32 m_textColor;
};

} // namespace Palwick
