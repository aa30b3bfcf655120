#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// A stretch of a text, in bytes.
struct ByteRange {
    int start = 0;
    int end = 0;

    bool operator==(const ByteRange&) const = default;
};

/// The stretches of a Japanese or a Korean text that a line must not break. The usual rules let a line break between
/// any two kana or any two Hangul syllables, so that "ライブラリ" or "라이브러리에서" could be cut in two.
///
/// Japanese runs its words together, so each phrase, a word with the kana that hang on it, is kept whole: a new one
/// starts after punctuation, at an opening bracket, where a kanji or a katakana follows a hiragana, and at a word or a
/// number, which keeps what it touches. A kana prefix such as the "ひと" of "ひと休み" goes with the kanji after it.
/// A text with no kana but with Hangul keeps each of its words whole from space to space, as Korean is read. Other
/// texts, Chinese for one, have none.
std::vector<ByteRange> WholePhrases(std::string_view text);

} // namespace Engine
