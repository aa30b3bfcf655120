#include "engine/text/Phrases.h"

#include "engine/text/Typesetter.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// The text with each phrase in brackets.
std::string Bracketed(std::string_view text)
{
    std::string marked;
    int at = 0;
    for (const ByteRange& phrase : WholePhrases(text)) {
        marked += fmt::format(
            "{}[{}]", text.substr(at, phrase.start - at), text.substr(phrase.start, phrase.end - phrase.start));
        at = phrase.end;
    }
    return marked + std::string(text.substr(at));
}

TEST(Phrases, AJapaneseTextIsCutAfterPunctuationAndBeforeAWordThatFollowsKana)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"塗りかけの絵はありません。ライブラリから選びましょう！",
            "[塗りかけの][絵はありません。][ライブラリから][選びましょう！]"},
        {"短い動画を見て、無料でコインをもらいましょう。", "[短い動画を][見て、][無料で][コインをもらいましょう。]"},
        {"「スター」を集めよう", "[「スター」を][集めよう]"},
        {"フォルダに書き込めません。空き容量を増やして", "[フォルダに][書き込めません。][空き容量を][増やして]"},
        {"その日の絵を開く", "[その][日の][絵を][開く]"},
        {"#SignedDay#日連続ログイン中！", "#SignedDay#[日連続ログイン中！]"},
        {"{0} コイン", "{0} [コイン]"},
        {"涂色游戏，放松心情。", "涂色游戏，放松心情。"},
        {"색칠하기 게임", "색칠하기 게임"},
        {"Colour by number", "Colour by number"},
        {"a の b", "a の b"},
    };
    for (const auto& [text, phrases] : cases)
        EXPECT_EQ(Bracketed(text), phrases);
}

class PhrasesTest : public Testing::EngineTest {};

TEST_F(PhrasesTest, AWrappedJapaneseTextBreaksOnlyBetweenPhrases)
{
    // "ライブラリ" used to be cut into "ライ" and "ブラリ".
    const std::string_view text = "塗りかけの絵はありません。ライブラリから選びましょう！";
    const std::vector<size_t> phraseEnds = {5, 13, 20, 27};
    const TextStyle style{.size = 26, .wraps = true};
    const float longestPhrase = 8 * style.size;
    for (float width = longestPhrase; width < 28 * style.size; width += 10) {
        SCOPED_TRACE(width);
        const TextBlock block = Typeset(text, style, width);
        size_t characters = 0;
        for (const TextLine& line : block.lines) {
            characters += line.glyphs.size();
            EXPECT_THAT(phraseEnds, testing::Contains(characters));
        }
        EXPECT_EQ(characters, 27u);
    }
}

} // namespace
