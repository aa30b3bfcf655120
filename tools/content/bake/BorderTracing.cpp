#include "bake/BorderTracing.h"

#include <array>
#include <bit>

namespace ContentTool::Baking {

namespace {

/// East, south, west and north: each a right turn from the last.
constexpr std::array<Corner, 4> kSteps = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
/// From a corner, the pixel on the left of each step. The one on its right is the next step's left.
constexpr std::array<Corner, 4> kLeftPixels = {{{0, -1}, {0, 0}, {-1, 0}, {-1, -1}}};

/// A turn is judged over this many steps either way, so that the stairs of a slope do not count.
constexpr int kTurnReach = 6;
/// In radians. The smallest round region stays below it.
constexpr float kSharpTurn = 1.15f;

class Tracer {
public:
    explicit Tracer(const RegionMap& map) : m_map(map), m_ways(map.labels.width + 1, map.labels.height + 1)
    {
        for (int y = 0; y < m_ways.height; ++y) {
            int upLeft = kOutside;
            int downLeft = kOutside;
            for (int x = 0; x < m_ways.width; ++x) {
                const int up = map.RegionAt(x, y - 1);
                const int down = map.RegionAt(x, y);
                const auto ways = static_cast<uint8_t>(
                    (up != down) | (down != downLeft) << 1 | (downLeft != upLeft) << 2 | (upLeft != up) << 3);
                if (ways != 0) Open({x, y}, ways);
                upLeft = up;
                downLeft = down;
            }
        }
    }

    std::vector<Staircase> Trace()
    {
        std::vector<Staircase> borders;
        // What is left once every junction has been walked from can only be islands.
        for (const int start : {kJunction, kWays}) {
            for (const Corner corner : m_onBorders) {
                const uint8_t& ways = m_ways.At(corner.x, corner.y);
                while ((ways & start) && (ways & kWays))
                    borders.push_back(Walk(corner));
            }
        }
        return borders;
    }

private:
    static constexpr int kWays = 0x0f;
    static constexpr int kJunction = 0x10;

    void Open(Corner corner, uint8_t ways)
    {
        const bool imageCorner = corner.x % m_map.labels.width == 0 && corner.y % m_map.labels.height == 0;
        m_ways.At(corner.x, corner.y) = ways | (std::popcount(ways) > 2 || imageCorner ? kJunction : 0);
        m_onBorders.push_back(corner);
    }

    int WayOn(Corner corner) const { return std::countr_zero(m_ways.At(corner.x, corner.y)); }

    int RegionLeftOf(Corner corner, int way) const
    {
        return m_map.RegionAt(corner.x + kLeftPixels[way % 4].x, corner.y + kLeftPixels[way % 4].y);
    }

    Staircase Walk(Corner start)
    {
        Staircase border{RegionLeftOf(start, WayOn(start)), RegionLeftOf(start, WayOn(start) + 1), {start}};
        Corner at = start;
        do {
            const int way = WayOn(at);
            m_ways.At(at.x, at.y) &= ~(1 << way);
            at = {at.x + kSteps[way].x, at.y + kSteps[way].y};
            m_ways.At(at.x, at.y) &= ~(1 << (way + 2) % 4);
            border.corners.push_back(at);
        } while (at != start && !(m_ways.At(at.x, at.y) & kJunction));
        return border;
    }

    const RegionMap& m_map;
    /// A bit for each step from this corner that follows a border and has not been walked.
    Grid<uint8_t> m_ways;
    std::vector<Corner> m_onBorders;
};

float TurnAt(const std::vector<Corner>& corners, int index)
{
    const auto step = [&](int from, int to) {
        return Point{
            static_cast<float>(corners[to].x - corners[from].x), static_cast<float>(corners[to].y - corners[from].y)};
    };
    const Point in = step(index - kTurnReach, index);
    const Point out = step(index, index + kTurnReach);
    return std::abs(std::atan2(Cross(in, out), Dot(in, out)));
}

void SplitAtSharpTurns(const Staircase& border, std::vector<Staircase>& pieces)
{
    const int count = static_cast<int>(border.corners.size());
    std::vector<float> turns(count);
    for (int index = kTurnReach; index < count - kTurnReach; ++index)
        turns[index] = TurnAt(border.corners, index);

    const auto corners = border.corners.begin();
    int start = 0;
    for (int index = kTurnReach; index < count - kTurnReach; ++index) {
        const auto turn = turns.begin() + index;
        if (*turn < kSharpTurn || std::max_element(turn - kTurnReach, turn + kTurnReach + 1) != turn) continue;
        pieces.push_back({border.left, border.right, {corners + start, corners + index + 1}});
        start = index;
    }
    pieces.push_back({border.left, border.right, {corners + start, border.corners.end()}});
}

} // namespace

std::vector<Staircase> TraceBorders(const RegionMap& map)
{
    std::vector<Staircase> pieces;
    for (const Staircase& border : Tracer(map).Trace())
        SplitAtSharpTurns(border, pieces);
    return pieces;
}

} // namespace ContentTool::Baking
