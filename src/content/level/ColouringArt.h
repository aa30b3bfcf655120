#pragma once

#include "framework/Prelude.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Palwick {

/// Where a picture's art, as the colouring screen shows it, differs from the art as drawn. Beside the lines, where a
/// stroke of the drawing wider than them lies along them, a filled region shows the art from a little further in; and
/// a crumb of a sliver that regions share shows its region's colour, rather than a speck of another past the line. The
/// content tool finds these pixels once, into the picture's game bundle; they go into the art while the picture is
/// coloured, and come out again once it is finished, which shows its art as drawn. The picture's `LevelInfo` holds it,
/// for the art that it was read with.
class ColouringArt {
public:
    /// Null for no bytes, and, with the reason in the log, for bytes that do not fit the art: a bundle from before
    /// them, or a damaged one, is coloured on its art as drawn.
    static std::shared_ptr<ColouringArt> Read(std::string_view bytes, Texture& art, std::string_view picture);

    bool IsFor(const Texture& art) const { return m_art.Get() == &art; }
    size_t PixelCount() const { return m_places.size(); }
    /// Puts its pixels into the art, or takes them out, each only once.
    void Show(bool isColouring);

private:
    Ref<Texture> m_art;
    /// As the art's `Bitmap` holds its pixels.
    std::vector<uint32_t> m_places;
    std::vector<Color32> m_colours;
    /// The art as drawn there, while it shows the others.
    std::vector<Color32> m_drawn;
};

} // namespace Palwick
