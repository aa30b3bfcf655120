/*
 * Bakes one drawing in an isolated run with a time limit, then writes the resulting bundles
 * outside it. Nothing is written until the bake has succeeded.
 */
#include "pipeline/SinglePicture.h"

#include "support/Isolation.h"
#include "support/Refusal.h"

namespace ContentTool {

namespace {

/// A picture takes about a second. A few lines of SVG filters can take a day.
constexpr std::chrono::seconds kTimeLimit{60};

void WriteAllOrNone(const FileSet& files, const Path& folder)
{
    try {
        for (const auto& [name, bytes] : files)
            WriteFile(folder / name, bytes);
    } catch (const std::exception&) {
        std::error_code ignored;
        // Removes every name in the set, reached or not. The error code keeps a failed removal
        // from throwing in place of the first failure, which is passed on.
        for (const auto& file : files)
            std::filesystem::remove(folder / file.first, ignored);
        throw;
    }
}

} // namespace

void BakeFile(const Path& drawing, const Path& folder, const BakeOptions& options)
{
    Concerning(drawing.string(), [&] {
        const std::string svg = ReadFile(drawing);
        const std::string name = drawing.stem().string();
        // The bundles are packed into one string to leave the isolated run, and unpacked again for
        // writing.
        const std::string packed = RunIsolated(kTimeLimit, [&] {
            const BakedPicture picture = Bake(svg, options);
            std::string bundles = PackBundle(picture.Bundles(name));
            fmt::print(stderr, "{}: {} regions, {} colours, {} triangles\n", name, picture.level.regions.size(),
                picture.level.palette.size(), picture.level.TriangleCount());
            return bundles;
        });
        WriteAllOrNone(UnpackBundle(packed), folder);
    });
}

} // namespace ContentTool
