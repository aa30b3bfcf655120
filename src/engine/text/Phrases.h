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

/// The stretches of a Japanese text that a line must not break. Japanese runs its words together, and the usual rules
/// let a line break between any two kana, so that "ライブラリ" or "もらいましょう" could be cut in two. Each phrase, a
/// word with the kana that hang on it, is kept whole instead: a new one starts after punctuation, at an opening
/// bracket, where a kanji or a katakana follows a hiragana, and at a word or a number, which keeps what it touches. A
/// kana prefix such as the "ひと" of "ひと休み" goes with the kanji after it. A text with no kana, Chinese for one, has
/// none.
std::vector<ByteRange> WholePhrases(std::string_view text);

} // namespace Engine
