#include "engine/text/Phrases.h"

#include <glib.h>

#include <string_view>

namespace Engine {

namespace {

enum class Kind { Other, Hiragana, Katakana, Kanji, Opening, Closing, ClosingBracket };

Kind KindOf(gunichar c)
{
    if (c >= 0x3041 && c <= 0x309f) return Kind::Hiragana;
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
    return Kind::Other;
}

/// The kana that follow a word on their own: "絵を開く" is two phrases, where the "き" of "書き込む" binds two kanji.
bool IsParticle(gunichar c)
{
    constexpr std::u32string_view kParticles = U"をはがにでとのもへや";
    return kParticles.find(static_cast<char32_t>(c)) != kParticles.npos;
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
    if (before.kind != Kind::Hiragana) return false;
    if (kind == Kind::Katakana) return true;
    const bool isOkurigana = before.kindBefore == Kind::Kanji && !IsParticle(before.character);
    return kind == Kind::Kanji && !isOkurigana;
}

} // namespace

std::vector<ByteRange> WholePhrases(std::string_view text)
{
    std::vector<ByteRange> phrases;
    bool hasKana = false;
    int start = 0;
    int count = 0;
    Before before;
    const auto close = [&](int end) {
        if (count > 1) phrases.push_back({start, end});
        count = 0;
    };
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* at = begin; at < end;) {
        const gunichar c = g_utf8_get_char_validated(at, end - at);
        const char* next = c < 0x80000000 ? g_utf8_next_char(at) : at + 1;
        const Kind kind = c < 0x80000000 ? KindOf(c) : Kind::Other;
        const int offset = static_cast<int>(at - begin);
        hasKana |= kind == Kind::Hiragana || kind == Kind::Katakana;
        if (kind == Kind::Other || StartsPhrase(before, kind)) close(offset);
        if (kind != Kind::Other && count++ == 0) start = offset;
        // What follows a closing bracket hangs on what it enclosed: "「スター」を" is one phrase.
        if (kind != Kind::ClosingBracket) before = {kind, c, before.kind};
        at = std::min(next, end);
    }
    close(static_cast<int>(text.size()));
    if (!hasKana) phrases.clear();
    return phrases;
}

} // namespace Engine
