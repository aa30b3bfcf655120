/*
 * Keeps each picture's bundles in the cache and serves them from there. Prepare comes first: it
 * draws every picture, hashes the drawing together with the settings that shape the result, bakes
 * on a miss, and records the cache key and the counts in the picture. Publish and Glimpses then
 * reach the files through BundleFile, which builds the path from that key, so they need pictures
 * that Prepare returned. The parallel tasks each touch only their own element of the vector.
 */
#include "pipeline/Bakery.h"

#include "bundle/BakeCache.h"
#include "bundle/ContentFolder.h"
#include "image/Png.h"
#include "support/Hash.h"
#include "support/Parallel.h"
#include "support/Refusal.h"

#include <atomic>
#include <set>
#include <sstream>

namespace ContentTool {

namespace {

// One bit of an entry's categories, tested as a mask.
constexpr unsigned kMosaicCategory = 1024;
/// Kept beside a picture's bundles, so that listing it needs none of them opened.
constexpr const char* kCountsFile = "counts.txt";

// Grey wins over the program flag, and the mosaic bit matters only when `programColor` is set; on
// a plain or grey entry it changes nothing.
Colouring ColouringOf(const LibraryEntry& entry)
{
    if (entry.grayColor) return Colouring::Grey;
    if (!entry.programColor) return Colouring::Plain;
    return entry.categories & kMosaicCategory ? Colouring::ProgramMosaic : Colouring::Program;
}

// Looks at the whole list before anything is drawn, so a clash is refused even with a picture that
// would be left out later. Names must differ because Publish builds file names from them.
void CheckUnique(const std::vector<Picture>& pictures)
{
    std::set<int> ids;
    std::set<std::string> names;
    for (const Picture& picture : pictures) {
        const LibraryEntry& entry = picture.entry;
        if (!ids.insert(entry.id).second) throw Refusal("{}: the id {} is taken", entry.name, entry.id);
        if (!names.insert(entry.name).second) throw Refusal("{}: the name is taken", entry.name);
    }
}

FileSet CacheFiles(const BakedPicture& baked, const std::string& name)
{
    FileSet files = baked.Bundles(name);
    const Baking::Level& level = baked.level;
    // PrepareOne reads these back in the same order: regions, colours, triangles.
    files[kCountsFile] = fmt::format("{} {} {}\n", level.regions.size(), level.palette.size(), level.TriangleCount());
    return files;
}

} // namespace

Bakery::Bakery(const BakeCache& cache, int jobs) : m_cache(cache), m_jobs(jobs) {}

std::vector<Picture> Bakery::Prepare(std::vector<Picture> pictures, Scope scope) const
{
    CheckUnique(pictures);
    std::atomic<size_t> baked = 0;
    RunInParallel("Pictures", pictures.size(), m_jobs, [&](size_t index) {
        if (Concerning(pictures[index].entry.name, [&] { return PrepareOne(pictures[index], scope); })) ++baked;
    });

    // A key still empty means that PrepareOne left the picture out. Those were not counted as
    // baked, so after the erasure the rest came from the cache: of 10 pictures with 2 left out and
    // 3 baked, 8 remain and 5 are from the cache.
    const size_t leftOut = std::erase_if(pictures, [](const Picture& picture) { return picture.cacheKey.empty(); });
    fmt::print("{} pictures: {} baked, {} from the cache{}\n", pictures.size(), baked.load(), pictures.size() - baked,
        leftOut == 0 ? "" : fmt::format("; {} more left out", leftOut));
    return pictures;
}

Path Bakery::BundleFile(const Picture& picture, const char* suffix) const
{
    return m_cache.Folder(picture.cacheKey) / (picture.entry.name + suffix);
}

void Bakery::Publish(const Picture& picture, ContentFolder& output) const
{
    // Shipped pictures are on the mirror too, for an installation from before they were shipped.
    const Delivery delivery = picture.entry.shipped ? Delivery::Both : Delivery::Mirror;
    for (const char* suffix : {kGameSuffix, kIconSuffix, kFinishedIconSuffix})
        output.Link(picture.entry.name + suffix, delivery, BundleFile(picture, suffix));
}

std::vector<NamedGlimpse> Bakery::Glimpses(const std::vector<Picture>& pictures) const
{
    std::vector<NamedGlimpse> glimpses(pictures.size());
    RunInParallel("Glimpses", pictures.size(), m_jobs, [&](size_t index) {
        const Picture& picture = pictures[index];
        const std::string bytes = Concerning(picture.entry.name, [&] {
            // The key holds the glimpse's side and the picture's own key, so a change of either
            // asks for a new glimpse.
            return m_cache.Remembered(fmt::format("glimpse {} {}", Glimpse::kSide, picture.cacheKey), [&] {
                const FileSet game = UnpackBundle(ReadFile(BundleFile(picture, kGameSuffix)));
                return GlimpseOf(DecodePng(game.at(picture.entry.name + kArtSuffix))).Bytes();
            });
        });
        glimpses[index] = {picture.entry.name, Glimpse::FromBytes(bytes)};
    });
    return glimpses;
}

bool Bakery::PrepareOne(Picture& picture, Scope scope) const
{
    // Drawn even when the bundles are cached, because the key depends on the SVG text.
    const std::string svg = picture.draw();
    const BakeOptions options{ColouringOf(picture.entry), picture.side};
    const std::string key = Hash(fmt::format("picture {} {} {} {} {}", kBakerVersion, picture.entry.name,
        static_cast<int>(options.colouring), options.side, svg));

    const bool missing = !m_cache.Has(key);
    // Returns before the key is set, which is how Prepare recognises a picture to leave out.
    if (missing && scope == Scope::ShippedOnly && !picture.entry.shipped) return false;
    if (missing) m_cache.Store(key, CacheFiles(Bake(svg, options), picture.entry.name));

    std::istringstream counts(ReadFile(m_cache.Folder(key) / kCountsFile));
    if (!(counts >> picture.regionCount >> picture.colourCount >> picture.triangleCount))
        throw Refusal("the cache is damaged: remove {}", m_cache.Folder(key).string());
    // Set only after the counts were read, so a picture with a key has its counts too.
    picture.cacheKey = key;
    return missing;
}

} // namespace ContentTool
