/*
 * Builds the JSON tables that go into the bundles: the lists of pictures, a term table for each
 * language and one table of category names across languages. The JSON type keeps keys in the order
 * they were inserted, so the output follows the order of the sources. CheckJson validates tables
 * that come ready-made.
 */
#include "pipeline/Tables.h"

#include "support/Assignments.h"
#include "support/Refusal.h"

#include <nlohmann/json.hpp>

namespace ContentTool {

namespace {

using Json = nlohmann::ordered_json;

/// The game keeps the downloaded table among its preferences, so it holds only the texts that are looked up there.
constexpr std::array kCategoryTerms = {"All", "Character", "Animal", "Mandala", "Flower", "Fantasy", "Food", "Places",
    "Nature", "Art", "Jigsaw", "Mosaic", "Heart", "Oilpainting", "Messages", "Type5", "Type6", "Type7", "Type8",
    "Type9"};

// Turns a backslash followed by an n, as typed in a text file, into a real line break.
std::string WithLineBreaks(std::string text)
{
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

Json ReadTerms(const Path& file)
{
    Json terms = Json::object();
    for (const Assignment& line : ParseAssignments(ReadFile(file)))
        terms[line.name] = WithLineBreaks(line.value);
    return terms;
}

// One row per term with a column per language, such as `{"Key":"Food","de":"Essen"}`. A language
// without the term gets no column.
std::string LanguageTable(const Json& languages)
{
    Json table = Json::array();
    for (const char* term : kCategoryTerms) {
        Json row = {{"Key", term}};
        for (const auto& [language, terms] : languages.items()) {
            if (terms.contains(term)) row[language] = terms[term];
        }
        // A row holding only its key has no translation at all and is dropped.
        if (row.size() > 1) table.push_back(row);
    }
    return table.dump();
}

// The tags 3 and 7 give '3,7'; no tags give '-1' rather than an empty text.
std::string TagList(const std::vector<int>& tags)
{
    return tags.empty() ? "-1" : fmt::format("{}", fmt::join(tags, ","));
}

Json CatalogueRow(const Picture& picture)
{
    const LibraryEntry& entry = picture.entry;
    // The flags are written as 1 or 0, and the categories as a string of binary digits: 6 becomes
    // '110'. The region count is known only for a prepared picture.
    return {{"ID", entry.id}, {"vaild", 1}, {"pictureUniqueName", entry.name}, {"t1", entry.t1}, {"t2", entry.t2},
        {"t3", entry.t3}, {"t4", entry.t4}, {"mainTag", TagList(entry.mainTags)},
        {"secondTag", TagList(entry.secondTags)}, {"weight", entry.weight},
        {"programColor", entry.programColor ? 1 : 0}, {"grayColor", entry.grayColor ? 1 : 0},
        {"allRegionCount", picture.regionCount}, {"showCategory", fmt::format("{:b}", entry.categories)}};
}

} // namespace

void CheckJson(std::string_view text)
{
    try {
        std::ignore = Json::parse(text);
    } catch (const Json::exception& failure) {
        // The library starts its messages with a bracketed identifier; cutting after the first
        // blank leaves the readable part. Without a blank, npos + 1 wraps to 0 and the whole
        // message stays.
        const std::string_view reason = failure.what();
        throw Refusal("{}", reason.substr(reason.find(' ') + 1));
    }
}

// A picture is listed either as a challenge or in the library, never both. Being shipped is
// separate and adds its name to a third list as well.
FileSet PictureLists(const std::vector<Picture>& pictures)
{
    Json library = Json::array();
    Json challenge = Json::array();
    Json shipped = Json::array();
    for (const Picture& picture : pictures) {
        (picture.entry.challenge ? challenge : library).push_back(CatalogueRow(picture));
        if (picture.entry.shipped) shipped.push_back({{"pictureUniqueName", picture.entry.name}});
    }
    return {{"LevelData.json", library.dump()}, {"ChallengeData.json", challenge.dump()},
        {"LevelLocalData.json", shipped.dump()}};
}

Translations ReadTranslations(const Path& folder)
{
    Translations translations;
    Json languages = Json::object();
    for (const Path& file : FilesUnder(folder)) {
        if (file.extension() != ".txt") continue;
        // The file's name is the language's: de.txt becomes the column 'de' and the table
        // Terms_de.json.
        const std::string language = file.stem().string();
        Concerning(file.string(), [&] {
            languages[language] = ReadTerms(file);
            translations.termTables["Terms_" + language + ".json"] = languages[language].dump();
        });
    }
    // Built after the loop, because each row draws on every language.
    translations.languageTable = LanguageTable(languages);
    return translations;
}

} // namespace ContentTool
