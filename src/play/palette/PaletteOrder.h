#pragma once

#include <optional>
#include <vector>

namespace Palwick {

/// The order of the palette's colours: unfinished ones by number, then finished ones. A colour that has just been
/// finished keeps its place until its swatch has flown to the end. The `ColorList` owns it.
class PaletteOrder {
public:
    struct ColorState {
        bool isFinished = false;
        /// Its place in the colouring order, by which those that are finished already are sorted.
        int coloredAt = -1;
    };

    PaletteOrder() = default;
    /// By colour index.
    explicit PaletteOrder(const std::vector<ColorState>& colors);

    /// Colour indices, from the left.
    const std::vector<int>& Shown() const { return m_shown; }
    std::optional<int> PlaceOf(int color) const;
    /// Where it will be once the order has settled.
    int TargetPlaceOf(int color) const;

    void Finish(int color);
    void Settle() { m_shown = m_target; }

    bool IsFinished(int color) const { return Has(color) && m_isFinished[color]; }
    bool IsUnfinished(int color) const { return Has(color) && !m_isFinished[color]; }
    int FinishedCount() const;
    /// Counted from 1; 1 when none is finished.
    int HighestFinishedNumber() const;

    std::optional<int> FirstUnfinished() const;
    /// What the brush turns to; nothing when it stays with the selected colour. By number it goes on upwards before it
    /// starts again from the left.
    std::optional<int> NextForBrush(int selected, bool byNumber) const;

private:
    bool Has(int color) const { return color >= 0 && color < std::ssize(m_isFinished); }

    std::vector<bool> m_isFinished;
    std::vector<int> m_shown;
    std::vector<int> m_target;
};

} // namespace Palwick
