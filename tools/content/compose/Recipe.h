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

    /// The motif in the middle; empty where the composition stands alone.
    std::string subject;
    /// Smaller motifs: beside the subject, above it, and far behind it.
    std::vector<std::string> props;
    std::vector<std::string> flyers;
    std::vector<std::string> scenery;

    /// The subject ends at the shoulders, so a medallion shows it large, with its cut edge behind the rim.
    bool bust = false;
    bool shipped = false;
    bool programColor = false;
    bool grayColor = false;
};

/// Throws `std::runtime_error` with the reason when the line is not a recipe.
Recipe ParseRecipe(std::string_view line);

} // namespace ContentTool
