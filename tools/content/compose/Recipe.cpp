/*
 * Parses a recipe line in two stages: six fixed words, then a free cast of motifs and marks up to
 * the end of the line. ParseRecipe hands the cast to AddCast, which sends the marks on to AddMark.
 * They share one Words reader, so each takes up where the last one stopped.
 */
#include "compose/Recipe.h"

#include "compose/Words.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <utility>

namespace ContentTool {
namespace {

void AddMark(Recipe& recipe, const std::string& mark)
{
    if (mark == "+shipped")
        recipe.shipped = true;
    else if (mark == "+bust")
        recipe.bust = true;
    else if (mark == "+flat")
        recipe.programColor = true;
    else if (mark == "+gray")
        recipe.grayColor = true;
    else
        throw std::runtime_error(fmt::format("there is no mark \"{}\"", mark));
}

// Sorts words by their first character, which exists because Next never returns an empty word. For
// example, "- ball ^bee +flat" leaves the subject empty, adds a prop and a flyer, and sets
// programColor.
void AddCast(Recipe& recipe, Words& words)
{
    bool hasSubject = false;
    while (!words.AtEnd()) {
        const std::string word = words.Next("motif");
        switch (word.front()) {
        case '+': AddMark(recipe, word); break;
        case '^': recipe.flyers.push_back(word.substr(1)); break;
        case '~': recipe.scenery.push_back(word.substr(1)); break;
        default:
            // Only the first plain word can be the subject; "-" uses up that place without setting
            // it.
            if (std::exchange(hasSubject, true))
                recipe.props.push_back(word);
            else if (word != "-")
                recipe.subject = word;
        }
    }
}

} // namespace

Recipe ParseRecipe(std::string_view line)
{
    Words words(line);
    Recipe recipe;
    recipe.id = words.NextNumber("id", 1, std::numeric_limits<int>::max());
    recipe.name = words.Next("name");
    // The name becomes part of file names and addresses.
    if (recipe.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a valid name", recipe.name));
    recipe.composition = words.Next("composition");
    recipe.palette = words.Next("palette");
    recipe.detail = words.NextNumber("detail", 1, 5);
    recipe.theme = words.Next("theme");
    AddCast(recipe, words);
    // Marks may come in any order, so the conflict shows only after the whole cast is read.
    if (recipe.programColor && recipe.grayColor) throw std::runtime_error("a picture cannot be both flat and gray");
    return recipe;
}

} // namespace ContentTool
