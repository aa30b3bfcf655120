#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Measurable.h"

#include <string>

namespace Engine {

struct TextBlock;

enum class Font {
    /// The game's typeface, with fallbacks for every language.
    Interface,
    /// The text is the name of a Material icon, such as "arrow_back".
    Icons,
};

struct TextStyle {
    /// The height of an em, in the node's units.
    float size = 26;
    Color color = kBlack;
    /// Where the text sits in its rectangle, as an anchor; lines are aligned likewise.
    Vec2 alignment = Anchor::Center;
    bool wraps = false;
    /// A text that is too large for its rectangle is made smaller until it fits.
    bool shrinks = true;
    Font font = Font::Interface;
};

/// A label. It understands `<color=#rrggbb>…</color>`, `<size=30>…</size>` and "#coin#", which draws the resource
/// "coin" in the line; any other markup is shown as it stands.
class Text : public Graphic, public Measurable {
public:
    explicit Text(std::string text = {}, TextStyle style = {});

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    void SetNumber(int number) { SetText(std::to_string(number)); }

    /// Its colour is the graphic's.
    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlignment(Vec2 alignment);
    void SetWraps(bool wraps);

    /// On one line, at its full size.
    float PreferredWidth();
    Vec2 Measure(float maxWidth) override;

    /// How far it had to shrink to fit: 1 when it did not.
    float ShrinkFactor();
    /// Characters that no font has.
    int MissingGlyphCount();
    /// As it is drawn in its rectangle.
    int LineCount();

    Appearance PrepareToDraw(PixelDensity density) override;

protected:
    /// A quad for each character that has ink, in reading order.
    void BuildMesh(Mesh& mesh) override;
    void OnAttach() override;

private:
    struct Fit {
        const TextBlock& block;
        float factor = 1;
    };

    void Reset();
    const TextBlock& Unwrapped();
    /// Valid until the next call.
    const TextBlock& Within(float width);
    Fit FitToNode();

    std::string m_text;
    TextStyle m_style;
    std::shared_ptr<const TextBlock> m_unwrapped;
    std::shared_ptr<const TextBlock> m_wrapped;
    float m_wrapWidth = 0;
    /// What the mesh was built for.
    float m_pixelsPerUnit = 1;
    Color m_meshColor;
    bool m_isAttached = false;
};

} // namespace Engine
