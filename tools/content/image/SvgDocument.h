#pragma once

#include "image/Image.h"

#include <memory>
#include <string_view>

namespace ContentTool {

/// A parsed SVG that can be drawn at any size. It has no address of its own, so it can refer to no other file.
class SvgDocument {
public:
    explicit SvgDocument(std::string_view text);
    ~SvgDocument();

    /// The drawing at the width and height that it states, on a transparent ground.
    Image Render() const;

    /// The drawing, fitted whole into the middle of a white sheet.
    Image RenderOnWhite(int width, int height) const;

    /// From now on a pixel belongs wholly to one shape, with no blend at the edges.
    void UseCrispEdges();

private:
    struct Handle;

    Image Draw(int width, int height, Pixel ground) const;

    std::unique_ptr<Handle> m_handle;
};

} // namespace ContentTool
