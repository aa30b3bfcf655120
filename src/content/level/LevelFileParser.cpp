/*
 * Reads a level file front to back in one pass, then judges separately whether the result can be
 * played. Each section begins where the last one ended, so the order of the reads is the file
 * format, and a skipped or swapped read shifts everything after it. Every number goes through
 * GetNextBits(), which refuses to read past the end. Parsing checks little beyond the structure;
 * ranges of colours and ids are left to RefuseUnplayable(), which needs a complete parse.
 */
#include "content/level/LevelFileParser.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace Palwick {

namespace {

constexpr size_t kIntSize = 4;
constexpr size_t kColorSize = 3 * kIntSize;
constexpr size_t kPointSize = 2 * kIntSize;
// A region with no points and no triangles: its colour, four ints of bounds, three for its number,
// and two counts of zero.
constexpr size_t kSmallestRegionSize = 10 * kIntSize;
constexpr int kSmallCellsMarker = 1;

[[noreturn]] void Refuse(const std::string& reason)
{
    throw Error("LevelFileError", reason);
}

/// One pass over the little-endian bytes of a level file.
class LevelFileParser {
public:
    LevelFileParser(std::string_view bytes, const std::function<bool()>& shouldStop)
        : m_bytes(bytes), m_shouldStop(shouldStop)
    {}

    LevelFileData Parse()
    {
        LevelFileData data;
        data.imageWidth = GetNextInt();
        data.imageHeight = GetNextInt();
        // A stop is noticed between the sections and at each colour or region. Once the cells
        // begin, the parse runs to its end.
        if (IsStopping()) return data;
        ParseColors(data);
        if (IsStopping()) return data;
        ParseRegions(data);
        if (IsStopping()) return data;

        data.cells = ParseCells(&LevelFileParser::GetNextInt);
        // A file may end after the main table, but one to three stray bytes are refused as a
        // cut-off int. After any other marker the rest stays unread.
        if (Remaining() > 0 && GetNextInt() == kSmallCellsMarker) ParseSmallCells(data);

        data.numSizes.reserve(data.regions.size());
        for (const Region& region : data.regions)
            data.numSizes.push_back(region.numberSize);
        return data;
    }

private:
    void ParseColors(LevelFileData& data)
    {
        const int count = GetNextInt();
        if (count < 0) Refuse(fmt::format("the palette has {} colours", count));
        data.colors.reserve(RoomFor(count, kColorSize));
        for (int i = 0; i < count && !IsStopping(); ++i) {
            Color32& color = data.colors.emplace_back();
            // Each channel takes a whole int in the file, of which the lowest byte is kept.
            for (uint8_t* channel : {&color.r, &color.g, &color.b})
                *channel = static_cast<uint8_t>(GetNextInt());
        }
    }

    void ParseRegions(LevelFileData& data)
    {
        // Unlike the palette's, a negative count here is read as zero, and so are those of points,
        // triangles and cells.
        const int count = GetNextInt();
        data.regions.reserve(RoomFor(count, kSmallestRegionSize));
        for (int id = 0; id < count && !IsStopping(); ++id)
            data.regions.push_back(ParseRegion(id));
    }

    Region ParseRegion(int id)
    {
        Region region;
        // The id is the region's position in the file, which lets FindRegion() use it as an index.
        region.id = id;
        region.colorIndex = GetNextInt();
        region.bounds.minX = GetNextInt();
        region.bounds.minY = GetNextInt();
        // The file gives a width and a height, while the bounds include their last pixel: minX 10
        // and width 5 give maxX 14. The sum is made in 64 bits because two large ints would
        // overflow.
        region.bounds.maxX = static_cast<int>(int64_t{region.bounds.minX} + GetNextInt() - 1);
        region.bounds.maxY = static_cast<int>(int64_t{region.bounds.minY} + GetNextInt() - 1);
        region.numberX = GetNextInt();
        region.numberY = GetNextInt();
        region.numberSize = GetNextInt();
        region.points = ParseRegionPoints();
        region.triangles = ParseRegionTriangles();
        return region;
    }

    std::vector<Vec2> ParseRegionPoints()
    {
        const int count = GetNextInt();
        std::vector<Vec2> points;
        points.reserve(RoomFor(count, kPointSize));
        for (int i = 0; i < count; ++i) {
            // Read on its own line first, since C++ does not fix the order in which two arguments
            // of one call are evaluated, and x and y could change places.
            const float x = GetNextFloat();
            points.emplace_back(x, GetNextFloat());
        }
        return points;
    }

    std::vector<int> ParseRegionTriangles()
    {
        const int count = GetNextInt();
        std::vector<int> corners;
        corners.reserve(RoomFor(count, kIntSize));
        for (int i = 0; i < count; ++i)
            corners.push_back(GetNextInt());
        return corners;
    }

    /// A cell's count and entries are ints in the main table and shorts in the finer one.
    using ReadNumber = int (LevelFileParser::*)();

    CellTable ParseCells(ReadNumber readEntry)
    {
        const int count = GetNextInt();
        // A key and a count take eight bytes in the main table. In the finer one they take six, so
        // the reservation may fall short there, and the vectors then grow as usual.
        CellTable::Builder cells(RoomFor(count, 2 * kIntSize));
        for (int i = 0; i < count; ++i) {
            // The number of cells and their keys are full ints in both tables; only what follows a
            // key varies in width.
            cells.AddCell(GetNextInt());
            const int size = (this->*readEntry)();
            for (int j = 0; j < size; ++j)
                cells.AddId((this->*readEntry)());
        }
        return std::move(cells).Build();
    }

    void ParseSmallCells(LevelFileData& data)
    {
        data.cellSize = GetNextInt();
        data.smallCells = ParseCells(&LevelFileParser::GetNextUShort);
    }

    int GetNextInt() { return static_cast<int>(GetNextBits(kIntSize)); }
    int GetNextUShort() { return static_cast<int>(GetNextBits(2)); }
    float GetNextFloat() { return std::bit_cast<float>(GetNextBits(kIntSize)); }

    uint32_t GetNextBits(size_t size)
    {
        if (Remaining() < size) Refuse(fmt::format("the file ends early, after {} bytes", m_bytes.size()));
        uint32_t bits = 0;
        // The lowest byte comes first: 0x34, 0x12 gives 0x1234.
        for (size_t i = 0; i < size; ++i)
            bits |= uint32_t{static_cast<uint8_t>(m_bytes[m_byteIndex++])} << (8 * i);
        return bits;
    }

    /// A count is only a claim: no more is reserved than the rest of the file could hold.
    size_t RoomFor(int count, size_t entrySize) const
    {
        // A claim of a million colours with 120 bytes left reserves 120 / 12 = 10. The reading
        // loop still goes by the claim, and fails at the end of the file.
        return std::min<size_t>(std::max(count, 0), Remaining() / entrySize);
    }

    size_t Remaining() const { return m_bytes.size() - m_byteIndex; }
    bool IsStopping() const { return m_shouldStop && m_shouldStop(); }

    std::string_view m_bytes;
    size_t m_byteIndex = 0;
    // A reference, like the view of the bytes, so both must outlive the parser; it lives for one
    // statement in ParseLevelFileContents().
    const std::function<bool()>& m_shouldStop;
};

} // namespace

LevelFileData ParseLevelFileContents(std::string_view bytes, const std::function<bool()>& shouldStop)
{
    return LevelFileParser(bytes, shouldStop).Parse();
}

void RefuseUnplayable(const LevelFileData& data)
{
    if (data.imageWidth <= 0 || data.imageHeight <= 0)
        Refuse(fmt::format("the picture is {} x {} pixels", data.imageWidth, data.imageHeight));
    const int palette = static_cast<int>(data.colors.size());
    for (const Region& region : data.regions)
        if (region.colorIndex >= palette)
            Refuse(fmt::format("region {} has colour {} of a palette of {}", region.id, region.colorIndex, palette));
    // This also catches a file without regions, for which none_of is true.
    if (std::ranges::none_of(data.regions, [](const Region& region) { return region.colorIndex >= 0; }))
        Refuse(fmt::format("none of its {} regions has a colour", data.regions.size()));
    // Checked once here, so that a lookup in the main table yields ids that FindRegion() knows.
    for (const int id : data.cells.AllIds())
        if (!data.FindRegion(id)) Refuse(fmt::format("a cell names region {} of {}", id, data.regions.size()));
}

} // namespace Palwick
