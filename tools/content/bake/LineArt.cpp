#include "bake/LineArt.h"

namespace ContentTool::Baking {

namespace {

constexpr float kHalfWidth = 1.5f;
/// The field's alpha falls from a half at the line's edge to nothing this many pixels outside it.
constexpr float kSpread = 4;
constexpr float kReach = kHalfWidth + kSpread;
/// Alpha goes in steps of an eighth of a pixel around the line's edge, and of half a pixel where it has faded to
/// `kFaintAlpha`. That halves the file, and the eye is none the wiser.
constexpr int kFineStep = 4;
constexpr int kCoarseStep = 16;
constexpr float kFaintAlpha = 64;

/// Too little to see at the closest zoom.
constexpr float kTolerance = 0.08f;
/// A long slanting segment is drawn in pieces, or most of the box around it would be visited for nothing.
constexpr float kLongestPiece = 16;

constexpr Pixel kInk{0x20, 0x20, 0x20, 255};

} // namespace

LineArt::LineArt(const std::vector<Border>& borders, int width, int height)
    : m_squaredDistances(width, height, kReach * kReach)
{
    for (const Border& border : Simplified(borders, kTolerance)) {
        if (border.left == kOutside || border.right == kOutside) continue;
        for (size_t index = 1; index < border.points.size(); ++index)
            AddSegment(border.points[index - 1], border.points[index]);
    }
}

Image LineArt::DistanceField() const
{
    Image field(m_squaredDistances.width, m_squaredDistances.height);
    std::ranges::transform(m_squaredDistances.values, field.values.begin(), [](float squared) {
        if (squared >= kReach * kReach) return Pixel{};
        const float alpha = 255 * (kReach - std::sqrt(squared)) / (2 * kSpread);
        const int step = alpha < kFaintAlpha ? kCoarseStep : kFineStep;
        return Pixel{.a = static_cast<uint8_t>((static_cast<int>(alpha) + step / 2) / step * step)};
    });
    return field;
}

void LineArt::DrawOn(Image& image, float lineWidth) const
{
    const float reach = lineWidth / 2 + 0.5f;
    std::ranges::transform(
        image.values, m_squaredDistances.values, image.values.begin(), [reach](Pixel pixel, float squared) {
            return squared >= reach * reach ? pixel : Mixed(pixel, kInk, std::min(reach - std::sqrt(squared), 1.0f));
        });
}

void LineArt::AddSegment(Point from, Point to)
{
    if (Length(to - from) > kLongestPiece) {
        const Point middle = (from + to) * 0.5f;
        AddSegment(from, middle);
        AddSegment(middle, to);
        return;
    }

    const auto within = [](float a, float b, int side) {
        return std::pair(std::max(static_cast<int>(std::min(a, b) - kReach), 0),
            std::min(static_cast<int>(std::max(a, b) + kReach), side - 1));
    };
    const auto [left, right] = within(from.x, to.x, m_squaredDistances.width);
    const auto [top, bottom] = within(from.y, to.y, m_squaredDistances.height);
    for (int y = top; y <= bottom; ++y) {
        float* line = &m_squaredDistances.At(0, y);
        for (int x = left; x <= right; ++x) {
            const Point centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            line[x] = std::min(line[x], SquaredDistanceToSegment(centre, from, to));
        }
    }
}

} // namespace ContentTool::Baking
