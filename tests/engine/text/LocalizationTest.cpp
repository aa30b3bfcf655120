/*
 * Checks which language is chosen and how its terms are looked up and filled in. The fixture ships
 * an archive with two languages before the engine launches, and the tests set the device's locale
 * and read terms or language names back. The tests of known languages and of placeholders need no
 * engine and call their functions directly.
 */
#include "engine/text/Localization.h"

#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "engine/text/Languages.h"
#include "support/EngineTest.h"
#include "support/Samples.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest()
    {
        m_options.contentFolder = m_folder / "content";
        // German lacks "Retry" on purpose, so that the fallback to English can be seen.
        Files::Write(m_folder / "content/shipped/resources",
            ZipOf({{"Terms_German.json", R"({"Level": "Stufe {0}"})"},
                {"Terms_English.json", R"({"Level": "Level {0}", "Retry": "Retry"})"}}));
    }
};

TEST_F(LocalizationTest, StartsInTheDevicesLanguageUntilOneIsChosen)
{
    Device::S().locale = "de_AT";
    EXPECT_THAT(Localization::S().Languages(), ElementsAre("English", "German"));
    EXPECT_THAT((std::array{Term("Level", 3), Term("Retry"), Term("Unknown")}), ElementsAre("Stufe 3", "Retry", ""));

    Localization::S().SetCurrentLanguage("English");
    // French is not shipped, so this must leave English chosen.
    Localization::S().SetCurrentLanguage("French");
    Restart();
    // The device asks for German once more; "en" can then come only from the stored choice.
    Device::S().locale = "de_AT";
    EXPECT_EQ(Localization::S().CurrentLanguageCode(), "en");
}

TEST_F(LocalizationTest, LocalesMapToLanguages)
{
    // "qaa" is reserved for private use, so no language of ours will ever have it.
    const std::pair<const char*, const char*> cases[] = {{"zh_CN", "Chinese"}, {"zh_HK", "Chinese (Traditional)"},
        {"nn_NO", "Norwegian"}, {"pt_BR", "Portuguese"}, {"qaa_ZZ", "English"}, {"", "English"}};
    for (const auto& [locale, language] : cases) {
        Device::S().locale = locale;
        // The result follows the locale and not the shipped terms: the archive holds no Chinese,
        // for example.
        EXPECT_EQ(Localization::S().DeviceLanguage(), language);
    }
}

TEST(KnownLanguages, NameThemselvesAsTheirSpeakersWriteThem)
{
    // "Русский" begins with a Cyrillic Р, which a Latin P mimics on screen.
    const std::pair<const char*, std::string_view> cases[] = {{"Russian", "Русский"}, {"Italian", "Italiano"},
        {"Finnish", "Suomi"}, {"Turkish", "Türkçe"}, {"Vietnamese", "Tiếng Việt"}};
    for (const auto& [language, ownName] : cases) {
        const KnownLanguage* known = FindKnownLanguage(language);
        ASSERT_NE(known, nullptr) << language;
        EXPECT_EQ(known->ownName, ownName) << language;
    }
}

TEST(FillPlaceholders, LeavesStrayBracesAndNeverFillsAValue)
{
    // One pass from left to right: {1} becomes "{0}", which is not filled again, {2} has no value
    // and stays, and {{0}} keeps its outer braces around "a".
    EXPECT_EQ(FillPlaceholders("{1}{0} {2} {x} {{0}} {", {"a", "{0}"}), "{0}a {2} {x} {a} {");
}

} // namespace
