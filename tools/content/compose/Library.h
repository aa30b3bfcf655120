#pragma once

#include "compose/Palette.h"
#include "compose/Recipe.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ContentTool {

class Motifs;

/// One picture of the library: its columns in the picture list, and how to draw it.
struct LibraryEntry {
    int id = 0;
    std::string name;
    /// Listed in "ChallengeData", not in "LevelData".
    bool challenge = false;
    /// Its bundles go into the package, and its name into "LevelLocalData".
    bool shipped = false;

    int t1 = 0;
    int t2 = 0;
    int t3 = 0;
    int t4 = 0;
    std::vector<int> mainTags;
    std::vector<int> secondTags;
    int weight = 0;
    /// Category bits, for "showCategory".
    unsigned categories = 0;
    bool programColor = false;
    bool grayColor = false;

    Recipe recipe;
    Palette palette;

    /// The picture as a square SVG document: the same text on every call, from any thread.
    std::string Svg(const Motifs& motifs) const;
};

/// Reads the recipes in `folder` (assets/pictures): the library's pictures, then the daily challenge's, each in
/// the order of their file. Ids and names are unique. Throws `std::runtime_error` with the file, line and reason.
std::vector<LibraryEntry> ReadLibrary(const std::filesystem::path& folder);

} // namespace ContentTool
