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

TEST(Phrases, AJapaneseTextIsCutAfterPunctuationAndBeforeAWordThatFollowsKanaButNeverInsideAWord)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"塗りかけの絵はありません。ライブラリから選びましょう！",
            "[塗りかけの][絵はありません。][ライブラリから][選びましょう！]"},
        {"短い動画を見て、無料でコインをもらいましょう。", "[短い動画を][見て、][無料で][コインをもらいましょう。]"},
        {"「スター」を集めよう", "[「スター」を][集めよう]"},
        {"フォルダに書き込めません。空き容量を増やして", "[フォルダに][書き込めません。][空き容量を][増やして]"},
        {"その日の絵を開く", "[その][日の][絵を][開く]"},
        {"#SignedDay#日連続ログイン中！", "#SignedDay#[日連続ログイン中！]"},
        // A kana prefix binds to the kanji after it, and starts a phrase after kana.
        {"ちょっとひと休み", "[ちょっと][ひと休み]"},
        {"広告を見てひと休みすると、", "[広告を][見て][ひと休みすると、]"},
        {"最初からやり直しますか？", "[最初から][やり直しますか？]"},
        {"意見をお聞かせください。変更せずにお送りください。",
            "[意見を][お聞かせください。][変更せずに][お送りください。]"},
        {"お知らせ", "[お知らせ]"},
        {"ご意見・ご要望", "[ご意見・][ご要望]"},
        {"動作が重い・強制終了する", "[動作が][重い・][強制終了する]"},
        // A word or a number keeps the kana or the counter that it touches.
        {"5分だけ、自分のための時間を。", "[5分だけ、][自分のための][時間を。]"},
        {"ブラシは1枚につき2回まで使えます。", "[ブラシは][1枚につき][2回まで][使えます。]"},
        {"Pellamorはいかがですか？", "[Pellamorはいかがですか？]"},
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
    // "ライブラリ" used to be cut into "ライ" and "ブラリ", and "ひと休み" of the ad break's words into "ひと" and
    // "休み".
    const std::pair<std::string_view, std::vector<size_t>> cases[] = {
        {"塗りかけの絵はありません。ライブラリから選びましょう！", {5, 13, 20, 27}},
        {"12色を塗り終えました。広告を見てひと休みすると、コインがもらえます。", {4, 12, 15, 17, 25, 35}},
    };
    const TextStyle style{.size = 26, .wraps = true};
    const float longestPhrase = 10 * style.size;
    for (const auto& [text, phraseEnds] : cases) {
        for (float width = longestPhrase; width < 36 * style.size; width += 10) {
            SCOPED_TRACE(fmt::format("{} at {}", text, width));
            const TextBlock block = Typeset(text, style, width);
            size_t characters = 0;
            for (const TextLine& line : block.lines) {
                characters += line.glyphs.size();
                EXPECT_THAT(phraseEnds, testing::Contains(characters));
            }
            EXPECT_EQ(characters, phraseEnds.back());
        }
    }
}

} // namespace
