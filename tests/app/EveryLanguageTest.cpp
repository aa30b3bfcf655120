#include "app/tables/Popups.h"
#include "content/language/UpdatableLanguageMgr.h"
#include "content/tables/CategoryType.h"
#include "drive/GameCommands.h"
#include "drive/Sight.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "ui/kit/Theme.h"

#include <ranges>

using namespace Palwick;

namespace {

/// A label that has to shrink further looks out of place beside its neighbours.
constexpr float kSmallestShrink = 0.7f;

/// The game from its start in the language of that name.
class EveryLanguageTest : public Testing::GameTest, public testing::WithParamInterface<std::string> {
protected:
    void OnLaunched() override
    {
        ASSERT_THAT(Localization::S().Languages(), testing::Contains(GetParam())) << "it has no locale code";
        Localization::S().SetCurrentLanguage(GetParam());
        GameTest::OnLaunched();
    }

    /// A button's or a tab's words, and a title, shrink rather than break.
    static bool IsOneLine(const Node& label)
    {
        return label.Name().find("Title") != std::string::npos || label.FindUpwards<Button>();
    }

    /// Checks the labels that show, or only those below `root`.
    static void ExpectLegible(const Node* root = nullptr)
    {
        for (const Drive::VisibleNode& sight : Drive::VisibleNodes()) {
            Text* text = sight.node->Find<Text>();
            if (!text || text->Style().font != Font::Interface || (root && !sight.node->IsInside(*root))) continue;
            SCOPED_TRACE(fmt::format("{}: \"{}\" at {}", Localization::S().CurrentLanguage(), text->GetText(),
                Drive::NamedPath(*sight.node)));
            EXPECT_EQ(text->MissingGlyphCount(), 0);
            EXPECT_GE(text->ShrinkFactor(), kSmallestShrink);
            EXPECT_GE(text->Style().size * text->ShrinkFactor(), FontSize::Caption - 0.05f)
                << "it shrinks below the smallest size of text";
            EXPECT_EQ(text->GetText().find('{'), std::string::npos) << "a placeholder is not filled";
            if (IsOneLine(*sight.node)) {
                EXPECT_EQ(text->LineCount(), 1) << "a one-line label breaks";
            }
            // Only a row or a column promises its labels room: others hang from a point or below a round button.
            const Node& box = *sight.node->Parent();
            if (!box.Find<LayoutGroup>() || sight.node->Hints().isFloating) continue;
            EXPECT_LE(sight.node->Size().x, box.Size().x + 1) << "it is wider than its box";
        }
    }

    /// The rows of one list, "Goal1/TextTitle" and "Goal4/TextTitle", set their like labels at one size.
    static void ExpectEvenRows(const Node* root = nullptr)
    {
        std::map<std::string, std::vector<Text*>> alike;
        for (const Drive::VisibleNode& sight : Drive::VisibleNodes()) {
            Text* text = sight.node->Find<Text>();
            if (!text || text->Style().font != Font::Interface || (root && !sight.node->IsInside(*root))) continue;
            std::string path = Drive::NamedPath(*sight.node);
            std::erase_if(path, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            alike[path].push_back(text);
        }
        for (const auto& [path, texts] : alike) {
            // A label that is larger on purpose, such as the chosen category, is no such row.
            const float size = texts.front()->Style().size;
            if (texts.size() < 2 || std::ranges::any_of(texts, [&](Text* t) { return t->Style().size != size; }))
                continue;
            float least = texts.front()->ShrinkFactor();
            float most = least;
            for (Text* text : texts) {
                least = std::min(least, text->ShrinkFactor());
                most = std::max(most, text->ShrinkFactor());
            }
            EXPECT_NEAR(least, most, 0.01f) << Localization::S().CurrentLanguage() << ": " << path << " mixes sizes";
        }
    }

    void Visit(const std::string& script)
    {
        Play(script);
        ExpectLegible();
        ExpectEvenRows();
    }
};

TEST_P(EveryLanguageTest, FitsEveryScreenAndPopup)
{
    Visit("home");
    for (const UIManager::PopupInfo& info : AllPopups()) {
        // The home screen's bars are open already, and the debug menu is not translated.
        if (UIManager::S().GetPopup(info.enumName) || info.enumName == eUIPopupClassName::Test) continue;
        Drive::OpenPopup(Driver(), static_cast<int>(info.enumName));
        Play("wait 0.2");
        if (const auto popup = UIManager::S().GetPopup(info.enumName)) {
            ExpectLegible(&popup->GetNode());
            ExpectEvenRows(&popup->GetNode());
        }
        UIManager::S().ClosePopup(info.enumName, true);
        Play("wait 0.4");
    }

    Restart();
    Visit("home \n tap ButtonMyWorks \n wait 1");
    Visit("tap ButtonChallenge \n wait 1");
    Restart();
    Visit("home \n open program");
    Visit("paint 3 \n tap GameScreen/ButtonBack \n wait 2 \n home \n tap ButtonMyWorks \n wait 1");
    Visit("tap MyWorksScreen/LevelListItem \n wait 1");
    Restart();
    Visit("home \n open plain \n paint all \n until ButtonContinue \n wait 1");
    Visit("tap ButtonContinue \n until RewardScreen/ButtonDone \n wait 1");
    const std::string language = Localization::S().CurrentLanguage();
    // German has art with the title's words drawn in, and Vietnamese has none.
    if (language == "German") {
        EXPECT_TRUE(RunUntil([] { return !Sees("Perfect/TextPraise"); }));
    } else if (language == "Vietnamese") {
        EXPECT_EQ(TextAt("Perfect"), "Tuyệt vời!");
    }
}

TEST_P(EveryLanguageTest, TheDownloadableTableNamesTheCategories)
{
    Play("home");
    for (const CategoryType category : CategoryTypeMethod::AllTypes()) {
        if (category >= CategoryType::Type5) break;
        const std::string name(CategoryTypeMethod::Name(category));
        EXPECT_EQ(UpdatableLanguageMgr::S().GetString(name), Term(name));
    }
}

/// A test's name in letters only: "Chinese (Traditional)" is ChineseTraditional.
std::string LettersOf(const testing::TestParamInfo<std::string>& language)
{
    std::string name = language.param;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

INSTANTIATE_TEST_SUITE_P(, EveryLanguageTest, testing::ValuesIn(Testing::LanguageFiles()), LettersOf);

} // namespace
