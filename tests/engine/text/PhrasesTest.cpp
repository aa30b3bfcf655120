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

TEST(Phrases, AJapaneseTextIsCutAfterPunctuationAndBeforeAWordThatFollowsKanaAndAKoreanOneAtSpaces)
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
        // "もう" binds too: "もう少し" and "もう一度" are words.
        {"もう少し塗ってから、また来て", "[もう少し塗ってから、][また][来て]"},
        {"できませんでした。もう一度試しますか？", "[できませんでした。][もう一度試しますか？]"},
        {"涂色游戏，放松心情。", "涂色游戏，放松心情。"},
        // Korean keeps each word whole, with what it touches.
        {"라이브러리에서 골라 보세요!", "[라이브러리에서] [골라] [보세요!]"},
        {"동 왕관을  Pellamor를 (광고)", "동 [왕관을]  [Pellamor를] [(광고)]"},
        {"Colour by number", "Colour by number"},
        {"a の b", "a の b"},
    };
    for (const auto& [text, phrases] : cases)
        EXPECT_EQ(Bracketed(text), phrases);
}

class PhrasesTest : public Testing::EngineTest {};

TEST_F(PhrasesTest, AWrappedJapaneseOrKoreanTextBreaksOnlyBetweenPhrases)
{
    // "ライブラリ" used to be cut into "ライ" and "ブラリ", "ひと休み" of the ad break's words into "ひと" and
    // "休み", and Korean anywhere: "라이브러리 / 에서", "없 / 어요.".
    struct Case {
        std::string_view text;
        std::vector<size_t> phraseEnds;
        /// A line that breaks at a space does not draw it.
        size_t spaceAfterEachLine = 0;
    };
    const Case cases[] = {
        {"塗りかけの絵はありません。ライブラリから選びましょう！", {5, 13, 20, 27}},
        {"12色を塗り終えました。広告を見てひと休みすると、コインがもらえます。", {4, 12, 15, 17, 25, 35}},
        {"진행 중인 그림이 없어요. 라이브러리에서 골라 보세요!", {2, 5, 9, 14, 22, 25, 30}, 1},
    };
    const TextStyle style{.size = 26, .wraps = true};
    const float longestPhrase = 10 * style.size;
    for (const auto& [text, phraseEnds, space] : cases) {
        for (float width = longestPhrase; width < 36 * style.size; width += 10) {
            SCOPED_TRACE(fmt::format("{} at {}", text, width));
            const TextBlock block = Typeset(text, style, width);
            size_t characters = 0;
            for (const TextLine& line : block.lines) {
                characters += line.glyphs.size();
                EXPECT_THAT(phraseEnds, testing::Contains(characters));
                characters += space;
            }
            EXPECT_EQ(characters, phraseEnds.back() + space);
        }
    }
}

TEST_F(PhrasesTest, OnlyAWholeWiderThanItsLineBreaksInsideAndOnlyInALabelThatMayNotShrink)
{
    const TextStyle shrinking{.size = 26, .wraps = true};
    const TextStyle keeping{.size = 26, .wraps = true, .shrinks = false};
    const float width = 4 * shrinking.size;
    for (const std::string_view word : {"라이브러리에서", "ダウンロードできませんでした。"}) {
        SCOPED_TRACE(word);
        // One that may shrink does that, as it does for a long word of any language.
        EXPECT_EQ(Typeset(word, shrinking, width).lines.size(), 1);
        const TextBlock broken = Typeset(word, keeping, width);
        EXPECT_GT(broken.lines.size(), 1);
        EXPECT_LE(broken.size.x, width);
    }
}

} // namespace
