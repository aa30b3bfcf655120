#pragma once

#include "bake/BorderSmoothing.h"

namespace ContentTool::Baking {

/// The lines between a picture's regions, held as each pixel's distance to the nearest of them.
class LineArt {
public:
    LineArt(const std::vector<Border>& borders, int width, int height);

    /// What the game draws the lines from, sharp at any zoom; assets/README.md gives the encoding.
    Image DistanceField() const;

    /// Draws the lines on an image of the same size, `lineWidth` pixels wide.
    void DrawOn(Image& image, float lineWidth) const;

private:
    void AddSegment(Point from, Point to);

    Grid<float> m_squaredDistances;
};

} // namespace ContentTool::Baking
