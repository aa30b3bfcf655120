#pragma once

#include "content/level/LevelInfoPtr.h"
#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"

#include <optional>

namespace Palwick {

struct Region;

/// How large colour numbers are. A size is the longer side of a number's box, in picture pixels.
struct NumberStyle {
    float minNumberSize = 10;
    float maxNumberSize = 100;
    /// Size times zoom never goes beyond this.
    float maxNumberScale = 150;
    /// In ems.
    float letterSpacing = 0;
    float padding = 0;

    /// Nothing while size times zoom is below `minSizeToShow`.
    std::optional<float> SizeAt(int numberSize, float zoom, float minSizeToShow) const;
};

/// The number of every uncoloured region, as one mesh of digit quads in picture pixels from its node's pivot. The
/// `PictureArea` owns it.
class ColorNumbersText : public Graphic {
public:
    explicit ColorNumbersText(NumberStyle style) : m_style(style) {}

    /// Null for none.
    void SetLevelInfo(LevelInfoPtr levelInfo);
    void SetScale(float zoom, float minSizeToShow);
    /// The region has been filled. No other number is touched.
    void RemoveNumber(const Region& region);

private:
    /// A number's vertices in the mesh.
    struct Run {
        size_t first = 0;
        size_t count = 0;
    };

    void OnAttach() override;
    void BuildMesh(Mesh& mesh) override;

    NumberStyle m_style;
    LevelInfoPtr m_levelInfo;
    float m_scale = 1;
    float m_minSizeToShow = 0;
    /// By region, as the mesh was last built.
    std::vector<Run> m_runs;
};

} // namespace Palwick
