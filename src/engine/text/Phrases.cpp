#include "engine/text/Phrases.h"

#include <glib.h>

#include <string_view>

namespace Engine {

namespace {

enum class Kind { Other, Letter, Hiragana, Katakana, Kanji, Opening, Closing, ClosingBracket };

Kind KindOf(gunichar c)
{
    if (c >= 0x3041 && c <= 0x309f) return Kind::Hiragana;
    // The middle dot ・ lists words, and a line must not begin with it.
    if (c == 0x30fb) return Kind::Closing;
    if ((c >= 0x30a0 && c <= 0x30ff) || (c >= 0x31f0 && c <= 0x31ff) || (c >= 0xff66 && c <= 0xff9f))
        return Kind::Katakana;
    // 々 repeats the kanji before it.
    if ((c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) || c == 0x3005) return Kind::Kanji;
    switch (c) {
    case 0x300c: // 「
    case 0x300e: // 『
    case 0x3008: // 〈
    case 0x3010: // 【
    case 0xff08: // （
        return Kind::Opening;
    case 0x300d: // 」
    case 0x300f: // 』
    case 0x3009: // 〉
    case 0x3011: // 】
    case 0xff09: // ）
        return Kind::ClosingBracket;
    default: break;
    }
    // The ideographic comma and full stop, the other brackets, and the full-width ! ? : and the like.
    if ((c >= 0x3000 && c <= 0x303f) || (c >= 0xff01 && c <= 0xff0f) || (c >= 0xff1a && c <= 0xff1f))
        return Kind::Closing;
    // The letters and digits of a Latin word or a number, which a line must not part from the kana or the counter
    // they touch: "5分", "Pellamorは".
    if (g_unichar_isalnum(c)) return Kind::Letter;
    return Kind::Other;
}

bool IsJapanese(Kind kind)
{
    return kind != Kind::Other && kind != Kind::Letter;
}

/// The kana that follow a word on their own: "絵を開く" is two phrases, where the "き" of "書き込む" binds two kanji.
bool IsParticle(gunichar c)
{
    constexpr std::u32string_view kParticles = U"をはがにでとのもへや";
    return kParticles.find(static_cast<char32_t>(c)) != kParticles.npos;
}

/// The kana that begin a word whose stem is a kanji, written so by custom: the polite "お" and "ご" of "お知らせ" and
/// "ご意見", "ひと" (one) of "ひと休み", "やり" of "やり直す", and "もう" (more) of "もう少し" and "もう一度". Each
/// starts a phrase of its own after kana and binds to the kanji that follows it.
constexpr std::u32string_view kKanaPrefixes[] = {U"お", U"ご", U"ひと", U"やり", U"もう"};

struct Character {
    int offset = 0;
    gunichar code = 0;
    Kind kind = Kind::Other;
};

/// The length of a kana prefix at this place of the text that a kanji follows, or 0.
size_t PrefixAt(const std::vector<Character>& characters, size_t at)
{
    for (const std::u32string_view prefix : kKanaPrefixes) {
        const size_t kanji = at + prefix.size();
        if (kanji >= characters.size() || characters[kanji].kind != Kind::Kanji) continue;
        bool matches = true;
        for (size_t i = 0; i < prefix.size() && matches; ++i)
            matches = characters[at + i].code == prefix[i];
        if (matches) return prefix.size();
    }
    return 0;
}

/// The last two characters before this one, leaving out closing brackets.
struct Before {
    Kind kind = Kind::Other;
    gunichar character = 0;
    Kind kindBefore = Kind::Other;
};

bool StartsPhrase(const Before& before, Kind kind)
{
    if (kind == Kind::Closing || kind == Kind::ClosingBracket) return false;
    if (kind == Kind::Opening || before.kind == Kind::Closing) return true;
    // A word or a number starts a phrase after Japanese, and the Japanese after it hangs on it.
    if (kind == Kind::Letter) return IsJapanese(before.kind) && before.kind != Kind::Opening;
    if (before.kind != Kind::Hiragana) return false;
    if (kind == Kind::Katakana) return true;
    const bool isOkurigana = before.kindBefore == Kind::Kanji && !IsParticle(before.character);
    return kind == Kind::Kanji && !isOkurigana;
}

std::vector<Character> Decode(std::string_view text)
{
    std::vector<Character> characters;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* at = begin; at < end;) {
        const gunichar c = g_utf8_get_char_validated(at, end - at);
        const bool isValid = c < 0x80000000;
        characters.push_back({static_cast<int>(at - begin), isValid ? c : 0, isValid ? KindOf(c) : Kind::Other});
        at = std::min(isValid ? g_utf8_next_char(at) : at + 1, end);
    }
    return characters;
}

bool IsHangul(gunichar c)
{
    return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f);
}

/// Korean puts spaces between its words, and its readers expect a line to break only there.
std::vector<ByteRange> KoreanWords(const std::vector<Character>& characters, int end)
{
    std::vector<ByteRange> words;
    size_t start = 0;
    bool hasHangul = false;
    for (size_t i = 0; i <= characters.size(); ++i) {
        if (i < characters.size() && !g_unichar_isspace(characters[i].code)) {
            hasHangul |= IsHangul(characters[i].code);
            continue;
        }
        if (hasHangul && i - start > 1)
            words.push_back({characters[start].offset, i < characters.size() ? characters[i].offset : end});
        start = i + 1;
        hasHangul = false;
    }
    return words;
}

} // namespace

std::vector<ByteRange> WholePhrases(std::string_view text)
{
    const std::vector<Character> characters = Decode(text);
    std::vector<ByteRange> phrases;
    bool hasKana = false;
    int start = 0;
    int count = 0;
    bool isJapanese = false;
    Before before;
    size_t boundUntil = 0;
    const auto close = [&](int end) {
        if (count > 1 && isJapanese) phrases.push_back({start, end});
        count = 0;
        isJapanese = false;
    };
    for (size_t i = 0; i < characters.size(); ++i) {
        const auto [offset, c, kind] = characters[i];
        hasKana |= kind == Kind::Hiragana || kind == Kind::Katakana;
        bool starts = StartsPhrase(before, kind);
        if (i < boundUntil) {
            starts = false;
        } else if (const size_t prefix = PrefixAt(characters, i)) {
            starts = before.kind == Kind::Hiragana || starts;
            boundUntil = i + prefix + 1;
        }
        if (kind == Kind::Other || starts) close(offset);
        if (kind != Kind::Other && count++ == 0) start = offset;
        isJapanese |= IsJapanese(kind);
        // What follows a closing bracket hangs on what it enclosed: "「スター」を" is one phrase.
        if (kind != Kind::ClosingBracket) before = {kind, c, before.kind};
    }
    close(static_cast<int>(text.size()));
    return hasKana ? phrases : KoreanWords(characters, static_cast<int>(text.size()));
}

} // namespace Engine
