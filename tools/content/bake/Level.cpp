/*
 * Writes a level as a flat run of little-endian 32-bit words and reads it back, with geometry
 * helpers for its triangles. Writer and reader hold no description of the layout, so the order of
 * calls in Encode and WriteRegion must match that in Decode and ReadRegion word for word. Decoding
 * refuses short data, impossible counts and triangle indices without a point.
 */
#include "bake/Level.h"

#include "support/Refusal.h"

#include <bit>

namespace ContentTool::Baking {

namespace {

class LevelWriter {
public:
    void Ints(std::initializer_list<int> values)
    {
        for (const int value : values) {
            for (int shift = 0; shift < 32; shift += 8)
                m_bytes.push_back(static_cast<char>(value >> shift));
        }
    }

    void Count(size_t count) { Ints({static_cast<int>(count)}); }

    // The floats' bits are stored unchanged, so LevelReader::Float gets back exactly the same
    // values.
    void Position(Point point) { Ints({std::bit_cast<int>(point.x), std::bit_cast<int>(point.y)}); }

    void List(const std::vector<int>& values)
    {
        Count(values.size());
        for (const int value : values)
            Ints({value});
    }

    // Hands the bytes over by moving them out, so it is to be called once, at the end.
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

class LevelReader {
public:
    explicit LevelReader(std::string_view bytes) : m_bytes(bytes) {}

    int Int()
    {
        if (m_bytes.size() < 4) throw Refusal("the level file is cut short");
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(m_bytes[shift / 8])) << shift;
        m_bytes.remove_prefix(4);
        return static_cast<int>(value);
    }

    /// Within what the rest of the file could hold.
    size_t Count(size_t entryBytes)
    {
        // Checked before anything is resized, so a damaged count cannot ask for a huge allocation.
        // Dividing the bytes left, rather than multiplying the count, cannot overflow: with 20
        // bytes left and 8 to an entry, 2 passes and 3 is refused.
        const int count = Int();
        if (count < 0 || static_cast<size_t>(count) > m_bytes.size() / entryBytes)
            throw Refusal("the level file counts {} entries where it has no room for them", count);
        return static_cast<size_t>(count);
    }

    float Float() { return std::bit_cast<float>(Int()); }

private:
    std::string_view m_bytes;
};

LevelRegion ReadRegion(LevelReader& reader)
{
    LevelRegion region{.colour = reader.Int()};
    const auto left = static_cast<float>(reader.Int());
    const auto bottom = static_cast<float>(reader.Int());
    // The width and height of the region's box are not kept, but must be read to reach the
    // number's position behind them.
    reader.Int();
    reader.Int();
    region.numberX = reader.Int();
    region.numberY = reader.Int();
    region.numberSize = reader.Int();
    region.points.resize(reader.Count(8));
    for (Point& point : region.points) {
        const float x = reader.Float();
        point = Point{x, reader.Float()} + Point{left, bottom};
    }
    region.indices.resize(reader.Count(4));
    for (int& index : region.indices) {
        // Triangles() looks points up without checking, so a bad index has to be stopped here.
        index = reader.Int();
        if (index < 0 || static_cast<size_t>(index) >= region.points.size())
            throw Refusal("a triangle of the level file has no point {}", index);
    }
    return region;
}

/// The first pixel that the points reach along an axis, and how many they reach.
std::pair<int, int> Extent(const std::vector<Point>& points, float Point::*axis, int side)
{
    // The points must not be empty. Points from 3.5 to 10.0 give first pixel 3 and a count of 8. A
    // point on the far edge, at 100 of 100, counts as pixel 99, so the box stays within the
    // picture.
    const auto [low, high] = std::ranges::minmax(points, {}, axis);
    const int first = static_cast<int>(low.*axis);
    return {first, std::min(static_cast<int>(high.*axis), side - 1) - first + 1};
}

void WriteRegion(LevelWriter& writer, const LevelRegion& region, const Level& level)
{
    const auto [left, width] = Extent(region.points, &Point::x, level.width);
    const auto [bottom, height] = Extent(region.points, &Point::y, level.height);
    writer.Ints({region.colour, left, bottom, width, height, region.numberX, region.numberY, region.numberSize});
    writer.Count(region.points.size());
    // Stored from the box's lower left pixel; ReadRegion adds the same whole numbers back.
    for (const Point point : region.points)
        writer.Position(point - Point{static_cast<float>(left), static_cast<float>(bottom)});
    writer.List(region.indices);
}

} // namespace

// The extremes of x over a band lie at corners inside it or where edges cross its limits, so only
// those are gathered. For (0, 0), (4, 0), (0, 4) between 1 and 2, the slanted edge gives 3 and 2
// and the upright one 0: the span is 0 to 3. Both heights may be equal, which gives the cut along
// a single line.
std::optional<std::pair<float, float>> SpanBetween(const Triangle& triangle, float low, float high)
{
    std::optional<std::pair<float, float>> span;
    const auto reach = [&](float x) {
        span = span ? std::pair(std::min(span->first, x), std::max(span->second, x)) : std::pair(x, x);
    };
    for (size_t corner = 0; corner < 3; ++corner) {
        // Always from the lower end, so that two triangles round their shared edge alike.
        const auto [from, to] = std::ranges::minmax(triangle[corner], triangle[(corner + 1) % 3], {}, &Point::y);
        if (triangle[corner].y >= low && triangle[corner].y <= high) reach(triangle[corner].x);
        for (const float y : {low, high}) {
            // Strict on both sides: an end that lies right on the limit was taken as a corner
            // above, and a level edge never gets here to divide by zero.
            if (from.y < y && y < to.y) reach(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
        }
    }
    return span;
}

std::pair<float, float> HeightsOf(const Triangle& triangle)
{
    return std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
}

std::vector<Triangle> LevelRegion::Triangles() const
{
    std::vector<Triangle> triangles;
    // Written as a sum because the size is unsigned: with no indices, subtracting 2 would wrap
    // round to a huge number.
    for (size_t first = 0; first + 2 < indices.size(); first += 3)
        triangles.push_back({points[indices[first]], points[indices[first + 1]], points[indices[first + 2]]});
    return triangles;
}

size_t Level::TriangleCount() const
{
    size_t count = 0;
    for (const LevelRegion& region : regions)
        count += region.indices.size() / 3;
    return count;
}

std::string Level::Encode() const
{
    LevelWriter writer;
    writer.Ints({width, height});

    writer.Count(palette.size());
    for (const Pixel colour : palette)
        writer.Ints({colour.r, colour.g, colour.b});

    writer.Count(regions.size());
    for (const LevelRegion& region : regions)
        WriteRegion(writer, region, *this);

    writer.Count(cells.values.size());
    for (int column = 0; column < cells.width; ++column) {
        for (int row = 0; row < cells.height; ++row) {
            // Cells are numbered up each column in turn: with 4 rows, column 2 and row 1 make 9.
            // Empty cells are written too, with a count of 0.
            writer.Ints({cells.height * column + row});
            writer.List(cells.At(column, row));
        }
    }
    return writer.Take();
}

Level Level::Decode(std::string_view bytes)
{
    LevelReader reader(bytes);
    Level level;
    level.width = reader.Int();
    level.height = reader.Int();
    level.palette.resize(reader.Count(12));
    for (Pixel& colour : level.palette) {
        // Each channel takes a whole word, hence 12 bytes a colour. Alpha is not stored and comes
        // back opaque.
        const int red = reader.Int();
        const int green = reader.Int();
        colour = {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(reader.Int()), 255};
    }
    level.regions.resize(reader.Count(36));
    for (LevelRegion& region : level.regions)
        region = ReadRegion(reader);
    return level;
}

} // namespace ContentTool::Baking
