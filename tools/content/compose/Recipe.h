#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ContentTool {

/// One line of a recipe file; assets/pictures/README.md describes the format.
struct Recipe {
    int id = 0;
    std::string name;
    std::string composition;
    std::string palette;
    /// How finely the backdrop is divided, from 1 to 5.
    int detail = 0;
    std::string theme;
    /// The motifs, in the order of the roles that the composition gives them; the subject comes first.
    std::vector<std::string> cast;

    bool shipped = false;
    bool programColor = false;
    bool grayColor = false;
};

/// Throws `std::runtime_error` with the reason when the line is not a recipe.
Recipe ParseRecipe(std::string_view line);

} // namespace ContentTool
