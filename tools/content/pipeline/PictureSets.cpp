/*
 * Reads the lists of pictures to bake and gives each a function that produces its SVG later, when
 * it is called. Library pictures come from recipes and then from an optional list of hand-named
 * drawings, while test pictures come from a list alone. Both lists go through DrawnPictures, which
 * turns each line into an entry.
 */
#include "pipeline/PictureSets.h"

#include "compose/Tags.h"
#include "support/Assignments.h"
#include "support/Refusal.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace ContentTool {

namespace {

constexpr int kTestPictureSide = 768;

// Maps a flag's word to the member it sets, so a new flag needs only a new row here.
const std::map<std::string, bool LibraryEntry::*> kFlags = {{"shipped", &LibraryEntry::shipped},
    {"challenge", &LibraryEntry::challenge}, {"program", &LibraryEntry::programColor},
    {"gray", &LibraryEntry::grayColor}};

/// A line of a list of drawings: `name = id drawing style theme categories [flags]`, the drawing being
/// `folder/drawing.svg`.
Picture DrawnPicture(const Path& folder, const Assignment& line, int side)
{
    LibraryEntry entry{.name = line.name};
    std::string drawing;
    std::istringstream words(line.value);
    // `fox = 12 animals/fox 3 5 6 shipped` has id 12, style 3, theme 5 and categories 6, and is
    // drawn from animals/fox.svg. The five words are required and whatever follows must be flags.
    if (!(words >> entry.id >> drawing >> entry.t1 >> entry.t4 >> entry.categories))
        throw Refusal("expected 'id drawing style theme categories [flags]'");
    for (std::string flag; words >> flag;) {
        if (!kFlags.contains(flag)) throw Refusal("'{}' is not a flag", flag);
        entry.*kFlags.at(flag) = true;
    }
    // Like a recipe's, its second tag is its theme's family, by which the feed finds its neighbours.
    entry.t2 = ThemeNumbered(entry.t4).family;
    entry.t3 = entry.t1;
    entry.mainTags = {entry.t4};
    // Holds for test pictures; LibraryPictures overwrites it.
    entry.weight = entry.id;
    // The lambda holds only the path, so a missing SVG comes to light when the picture is drawn,
    // not when the list is read.
    return {entry, [file = folder / (drawing + ".svg")] { return ReadFile(file); }, side};
}

std::vector<Picture> DrawnPictures(const Path& folder, const Path& list, int side)
{
    return Concerning(list.string(), [&] {
        std::vector<Picture> pictures;
        for (const Assignment& line : ParseAssignments(ReadFile(list)))
            pictures.push_back(Concerning(line.name, [&] { return DrawnPicture(folder, line, side); }));
        return pictures;
    });
}

} // namespace

std::vector<Picture> LibraryPictures(const Path& folder, const Motifs& motifs)
{
    std::vector<Picture> pictures;
    // The entry is copied into the lambda, which outlives this loop, but the motifs are only
    // referred to.
    for (const LibraryEntry& entry : ReadLibrary(folder))
        pictures.push_back({entry, [entry, &motifs] { return entry.Svg(motifs); }});
    const Path drawings = folder / "drawings";
    // The list is optional: without it the recipes are the whole library.
    if (!std::filesystem::exists(drawings / "drawings.txt")) return pictures;
    for (Picture& drawn : DrawnPictures(drawings, drawings / "drawings.txt", BakeOptions().side)) {
        const auto clashes = [&](const Picture& other) {
            return other.entry.id == drawn.entry.id || other.entry.name == drawn.entry.name;
        };
        // After every recipe, so lighter than any.
        drawn.entry.weight = 0;
        // Accepted drawings join `pictures`, so each is checked against the recipes and the
        // drawings before it.
        if (std::ranges::any_of(pictures, clashes))
            throw Refusal("{}: the id {} or the name \"{}\" is taken", (drawings / "drawings.txt").string(),
                drawn.entry.id, drawn.entry.name);
        pictures.push_back(std::move(drawn));
    }
    return pictures;
}

std::vector<Picture> TestPictures(const Path& folder)
{
    return DrawnPictures(folder, folder / "pictures.txt", kTestPictureSide);
}

} // namespace ContentTool
