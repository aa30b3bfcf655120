/*
 * Compares the game's translated terms with each other, with the source code that names them and
 * with the places that list languages. The helpers turn each side into a set or map: a language's
 * terms, the marks within a text, and the names found by scanning the code as plain text. The
 * tests then check both directions, so something missing and something left over both fail. They
 * read the source folder and the build folder from disk, so the desktop files must have been built
 * first.
 */
#include "content/language/TranslationTable.h"
#include "daily/tasks/TaskLanguageSetting.h"
#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/text/Languages.h"
#include "engine/text/Localization.h"
#include "engine/text/Typesetter.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::IsEmpty;

using Terms = std::map<std::string, std::string>;

Terms TermsOf(const std::string& language)
{
    const Json table = Json::Parse(Resources::Load<TextAsset>("Terms_" + language)->Bytes()).value();
    Terms terms;
    for (const auto& [term, text] : table.Entries())
        terms.emplace(term, text.AsString().value());
    return terms;
}

/// What a translation must carry over, in any order: placeholders, spans and line breaks.
std::multiset<std::string> MarksOf(const std::string& text)
{
    // For "{0} of <b>5</b>" this finds "{0}", "<b>" and "</b>". The closing brace is optional, so
    // "{0:" still yields "{0". The multiset ignores order but counts repeats, so a placeholder
    // used twice must appear twice in the translation.
    static const std::regex mark(R"(\{\d*\}?|#\w*#?|<[^>]*>|\n)");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

/// Every source file of the game, end to end.
std::string AllCode()
{
    std::ostringstream code;
    // Only .cpp files under src are read. A term named just in a header counts as unused, and the
    // names in these tests don't count as uses.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Testing::SourceFolder() + "/src"))
        if (file.path().extension() == ".cpp") code << std::ifstream(file.path()).rdbuf();
    // The desktop's menu takes its texts from the game's terms when the game is built.
    code << std::ifstream(Testing::SourceFolder() + "/cmake/DesktopFiles.cmake").rdbuf();
    return code.str();
}

/// The texts in quotes within the first argument of each `Term(...)`.
std::set<std::string> NamedTerms(std::string_view code)
{
    std::set<std::string> names;
    constexpr std::string_view kCall = "Term(";
    // The text is searched, not parsed: for Term(isNew ? "A" : "B", 1) the scan picks up A and B
    // and stops at the comma. The first closing bracket outside quotes ends it too, even that of a
    // nested call. Longer function names that end in "Term(" match as well.
    for (size_t at = code.find(kCall); at != code.npos; at = code.find(kCall, at)) {
        for (at += kCall.size(); code[at] != ',' && code[at] != ')'; ++at) {
            if (code[at] != '"') continue;
            const size_t end = code.find('"', at + 1);
            names.emplace(code.substr(at + 1, end - at - 1));
            // Jumps to the closing quote, so a comma or bracket within the literal can't end the
            // argument, and that quote isn't taken for the start of another.
            at = end;
        }
    }
    return names;
}

/// A numbered series is named by its stem, with or without a format's braces after it.
std::string StemOf(const std::string& name)
{
    // "Day12" and "Day{:02}" both give "Day". A name made up only of these characters gives an
    // empty stem, since npos + 1 is 0.
    return name.substr(0, name.find_last_not_of("0123456789{:}") + 1);
}

using TermsTest = Testing::EngineTest;

TEST_F(TermsTest, EveryLanguageHasEveryTermWithItsPlaceholdersAndGlyphs)
{
    const Terms english = TermsOf("English");
    const std::vector<std::string> languages = Localization::S().Languages();
    EXPECT_THAT(languages, testing::UnorderedElementsAreArray(Testing::LanguageFiles()))
        << "a language has no locale code";
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        Localization::S().SetCurrentLanguage(language);
        // A working copy: each English term is struck off as it is checked, so what is left at the
        // end are terms that English lacks.
        Terms terms = TermsOf(language);
        for (const auto& [term, original] : english) {
            // Indexing the map adds an empty text for a missing term, so a missing translation and
            // an empty one fail the same check.
            const std::string text = terms[term];
            terms.erase(term);
            EXPECT_NE(text, "") << term << " is not translated";
            EXPECT_EQ(MarksOf(text), MarksOf(original)) << term;
            EXPECT_EQ(Typeset(text, {}).missingGlyphs, 0) << term;
        }
        EXPECT_THAT(terms, IsEmpty()) << "English has no such terms";
    }
}

TEST_F(TermsTest, TheCodeNamesEveryTermAndNoOther)
{
    const std::string code = AllCode();
    // Searches the whole code and not just the calls of Term, since a name may sit in a table and
    // reach the call through a variable.
    const auto holds = [&](const std::string& text) { return code.find(text) != code.npos; };

    std::set<std::string> known;
    for (const auto& [term, text] : TermsOf("English")) {
        const std::string stem = StemOf(term);
        // For "Day12" the code may write "Day12", "Day", "Day0", "Day{}" or "Day{:02}". A new
        // format for numbered terms, such as one with three digits, has to be added here, or its
        // names are reported as unknown.
        known.insert({term, stem, stem + "0", stem + "{}", stem + "{:02}"});
        EXPECT_TRUE(holds('"' + term + '"') || holds('"' + stem + '"') || holds('"' + stem + '{'))
            << term << " is unused";
    }
    const std::set<std::string> named = NamedTerms(code);
    // Guards the loop below, which would pass without checking anything if the scan found no
    // names.
    EXPECT_THAT(named, testing::Contains("Cancel"));
    for (const std::string& name : named)
        EXPECT_TRUE(known.contains(name)) << name << " is not a term";
}

TEST_F(TermsTest, EveryLanguageOfTheTableReachesTheDesktopTheLanguageListAndTheDownloadedTranslations)
{
    const std::string desktop = Testing::BinaryFolder() + "/desktop/";
    // A file that can't be read becomes an empty text, so it fails below for each language except
    // English.
    const std::string entry = Files::Read(desktop + "pellamor.desktop").value_or("");
    const std::string metainfo = Files::Read(desktop + "example.pellamor.Pellamor.metainfo.xml").value_or("");
    std::set<std::string> listed;
    for (const auto& [group, infos] : Palwick::TaskLanguageSetting::GetLanguagesInfo())
        for (const auto& info : infos)
            listed.insert(info.languageRealName);
    // Builds a table of one row with a column for each known language. Each text carries its
    // language's own code, so a mix-up between two columns shows.
    std::string row = R"({"Key": "Cat")";
    for (const KnownLanguage& language : KnownLanguages())
        row += fmt::format(R"(, "{}": "cat in {}")", language.name, language.code);
    Palwick::TranslationTable translations;
    translations.Load(Json::Parse("[" + row + "}]").value());

    for (const KnownLanguage& language : KnownLanguages()) {
        SCOPED_TRACE(language.name);
        EXPECT_TRUE(Localization::S().HasLanguage(language.name)) << "it has no terms";
        EXPECT_TRUE(listed.contains(std::string(language.ownName)));
        EXPECT_EQ(translations.Find("Cat", std::string(language.name)), fmt::format("cat in {}", language.code));
        if (language.name == "English") continue;
        const std::string locale = ReplaceAll(language.code, "-", "_");
        // The line break in front ties the match to the start of a line, so a key that merely ends
        // in "Name", such as GenericName, doesn't count.
        EXPECT_THAT(entry, HasSubstr(fmt::format("\nName[{}]=", locale)));
        EXPECT_THAT(metainfo, HasSubstr(fmt::format("<summary xml:lang=\"{}\">", locale)));
    }
    // Each language's own name was looked up in the list above, so equal sizes mean that the list
    // holds no further languages.
    EXPECT_EQ(listed.size(), KnownLanguages().size());
}

} // namespace
