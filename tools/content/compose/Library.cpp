/*
 * Reads the palettes and two lists of recipes into library entries, and draws an entry when asked.
 * ForEachLine feeds each file to a parser line by line and puts the path and line number before
 * the message of a runtime_error. The palettes come first, because each recipe is matched to its
 * palette as it is read. An entry then holds its own copies of both, so Svg can build a new scene
 * on each call without the lists.
 */
#include "compose/Library.h"

#include "compose/Tags.h"
#include "compose/Words.h"
#include "compose/compositions/Compositions.h"
#include "compose/scenery/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace ContentTool {
namespace {

void ForEachLine(const std::filesystem::path& path, const std::function<void(const std::string&)>& read)
{
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            // A line without words is skipped but still counted, so the number in an error matches
            // the file.
            if (!Words(line).AtEnd()) read(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
        }
    }
}

// The result refers into `palettes`, so it lasts only while that vector is unchanged. Of two
// palettes with one name, the first is found.
const Palette& PaletteNamed(const std::vector<Palette>& palettes, const std::string& name)
{
    const auto found = std::ranges::find(palettes, name, &Palette::name);
    if (found == palettes.end()) throw std::runtime_error(fmt::format("there is no palette \"{}\"", name));
    return *found;
}

LibraryEntry EntryOf(const Recipe& recipe, const Palette& palette)
{
    const Compose::Composition& composition = Compose::CompositionNamed(recipe.composition);
    const Theme& theme = ThemeNamed(recipe.theme);

    LibraryEntry entry{.id = recipe.id,
        .name = recipe.name,
        .shipped = recipe.shipped,
        .t1 = static_cast<int>(composition.style),
        .t2 = theme.family,
        .t3 = composition.number,
        .t4 = theme.number,
        .mainTags = {theme.number},
        .categories = composition.categories | theme.categories,
        .programColor = recipe.programColor,
        .grayColor = recipe.grayColor,
        .recipe = recipe,
        .palette = palette};
    // The theme's number is already the first main tag, and the subject's follows it. A recipe
    // without a subject has just the theme's.
    if (!recipe.subject.empty()) entry.mainTags.push_back(MotifTag(recipe.subject));
    for (const std::string& prop : recipe.props)
        entry.secondTags.push_back(MotifTag(prop));
    return entry;
}

// The entries of both lists share one vector, so a challenge picture cannot reuse an id or name
// from the library either.
void CheckIsNew(const std::vector<LibraryEntry>& entries, const Recipe& recipe)
{
    for (const LibraryEntry& entry : entries) {
        if (entry.id == recipe.id) throw std::runtime_error(fmt::format("the id {} is taken", recipe.id));
        if (entry.name == recipe.name) throw std::runtime_error(fmt::format("the name \"{}\" is taken", recipe.name));
    }
}

void ReadList(std::vector<LibraryEntry>& entries, const std::filesystem::path& path,
    const std::vector<Palette>& palettes, bool challenge)
{
    // The vector may already hold the other list, whose flags and weights must stay as they are.
    const size_t first = entries.size();
    ForEachLine(path, [&](const std::string& line) {
        const Recipe recipe = ParseRecipe(line);
        CheckIsNew(entries, recipe);
        entries.push_back(EntryOf(recipe, PaletteNamed(palettes, recipe.palette)));
    });
    for (size_t i = first; i < entries.size(); ++i) {
        entries[i].challenge = challenge;
        // Weights fall to 1 at the list's last picture, so they can be set only when the whole
        // file is read. With 3 entries before it and 2 of its own, the size is 5, and indices 3
        // and 4 get weights 2 and 1.
        entries[i].weight = static_cast<int>(entries.size() - i);
    }
}

} // namespace

std::string LibraryEntry::Svg(const Motifs& motifs) const
{
    Compose::Scene scene(motifs, recipe, palette);
    Compose::CompositionNamed(recipe.composition).draw(scene);
    return scene.Document();
}

std::vector<LibraryEntry> ReadLibrary(const std::filesystem::path& folder)
{
    std::vector<Palette> palettes;
    ForEachLine(folder / "palettes.txt", [&](const std::string& line) { palettes.push_back(ParsePalette(line)); });

    std::vector<LibraryEntry> entries;
    ReadList(entries, folder / "library.txt", palettes, false);
    // Read second, so a clash between the two lists is reported at the line in this file.
    ReadList(entries, folder / "challenge.txt", palettes, true);
    return entries;
}

} // namespace ContentTool
