#pragma once

#include "bundle/Bundle.h"
#include "pipeline/Picture.h"
#include "support/Files.h"

namespace ContentTool {

/// Refuses text that is not JSON, saying where it goes wrong.
void CheckJson(std::string_view text);

/// The lists "LevelData", "ChallengeData" and "LevelLocalData" of baked pictures.
FileSet PictureLists(const std::vector<Picture>& pictures);

struct Translations {
    /// `Terms_<Language>.json` for each language: an object from term to text.
    FileSet termTables;
    /// The downloadable "Language" table: the names of the picture categories, in every language.
    std::string languageTable;
};

/// Reads every `<Language>.txt` in `folder`.
Translations ReadTranslations(const Path& folder);

} // namespace ContentTool
