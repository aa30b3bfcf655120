/*
 * Turns marked-up text into positioned glyphs: Pango picks the fonts, shapes the text and breaks
 * the lines at one base size, and the result is scaled to the style's. Typeset builds a
 * Paragraphs, whose constructor prepares the layout, and Block then walks its lines. Byte offsets
 * into the text that SetText joins from the spans tie the parts together: the attributes, the
 * phrases kept whole, and the way back from a glyph to its span. Line heights and baselines come
 * from LineMetrics, not from the fonts.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/text/Phrases.h"

#include <pango/pango.h>

namespace Engine {

namespace {

/// Everything is set at this one size, in Pango's units, and scaled: each new size would cost a search for fonts.
constexpr float kEm = 64 * PANGO_SCALE;

/// In ems.
struct LineMetrics {
    float height;
    float capitalHeight;
};
// The baseline lies (1.25 + 0.7) / 2 = 0.975 em below the line's top, which leaves 0.275 em both
// above the capitals and below the baseline.
constexpr LineMetrics kTextLine{1.25f, 0.7f};
constexpr LineMetrics kIconLine{1, 1};

/// Japanese, Korean and the two Chinese scripts draw the same characters differently.
std::string_view CjkRegion()
{
    const std::string code = Localization::S().CurrentLanguageCode();
    if (code == "ja") return "JP";
    if (code == "ko") return "KR";
    return code == "zh-TW" ? "TC" : "SC";
}

std::string FontName(Font font, std::string_view text)
{
    if (font == Font::Icons) return "Material Icons";
    // In UTF-8 these bytes lead the characters from U+3000 to U+DFFF, which take in kana, Chinese
    // characters and Hangul syllables, and they do not occur inside a character. Text without them
    // gets the same font name in every language.
    const bool mayHoldCjk = std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe3 && byte <= 0xed; });
    return fmt::format("Quicksand,Comfortaa,Noto Sans CJK {}, Bold", mayHoldCjk ? CjkRegion() : "SC");
}

// Owns the Pango layout and the attribute list and releases both in its destructor, which is why
// it cannot be copied.
class Paragraphs {
public:
    Paragraphs(std::string_view markup, const TextStyle& style, float wrapWidth)
        : m_style(style), m_scale(style.size / kEm), m_spans(ParseMarkup(markup))
    {
        constexpr float kWidest = 1e9f;
        // Pango takes the width as an int in its own units, so anything from 1e9 up counts as
        // unbounded. At size 32 the scale is 32 / 65536, and a width of 300 becomes 614400.
        const bool isWrapped = wrapWidth / m_scale < kWidest;
        SetText(isWrapped);
        PangoFontDescription* font = pango_font_description_from_string(FontName(style.font, markup).c_str());
        pango_font_description_set_absolute_size(font, kEm);
        pango_layout_set_font_description(m_layout, font);
        pango_font_description_free(font);

        if (isWrapped) pango_layout_set_width(m_layout, static_cast<int>(wrapWidth / m_scale));
        // A label that can shrink does that rather than break a word.
        pango_layout_set_wrap(m_layout, style.shrinks ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
        // Comes last because it reads finished lines, which depend on the text, font, width and
        // wrap mode set above.
        if (isWrapped && !style.shrinks) BreakWholesTooLong();
    }
    Paragraphs(const Paragraphs&) = delete;
    ~Paragraphs()
    {
        pango_attr_list_unref(m_attributes);
        g_object_unref(m_layout);
    }

    TextBlock Block() const
    {
        const LineMetrics metrics = m_style.font == Font::Icons ? kIconLine : kTextLine;
        TextBlock block{.leading = (metrics.height - 1) * m_style.size,
            .missingGlyphs = pango_layout_get_unknown_glyphs_count(m_layout),
            .hasOwnColors = std::ranges::any_of(m_spans, [](const Span& span) { return span.color || span.isCoin; })};
        for (const GSList* entry = pango_layout_get_lines_readonly(m_layout); entry; entry = entry->next) {
            TextLine line;
            for (const GSList* run = static_cast<PangoLayoutLine*>(entry->data)->runs; run; run = run->next)
                AddRun(*static_cast<PangoGlyphItem*>(run->data), line);
            // The largest glyph sets the height of the line; an empty line gets the style's size,
            // so that a blank line still takes up room.
            const float em =
                line.glyphs.empty() ? m_style.size : std::ranges::max(line.glyphs, {}, &PlacedGlyph::size).size;
            // Needs the block's height before this line is added to it. With sizes 40 and then 20,
            // the baselines are at 39 and 50 + 19.5 = 69.5, and the block ends up 75 high.
            line.baseline = block.size.y + (metrics.height + metrics.capitalHeight) / 2 * em;
            block.size = {std::max(block.size.x, line.width), block.size.y + metrics.height * em};
            block.lines.push_back(std::move(line));
        }
        return block;
    }

private:
    void SetText(bool isWrapped)
    {
        std::string text;
        PangoAttrList* attributes = pango_attr_list_new();
        for (const Span& span : m_spans) {
            const auto start = static_cast<guint>(text.size());
            // Replacing invalid bytes can lengthen the text, so all offsets are taken from the
            // joined result and not from the markup.
            gchar* valid = g_utf8_make_valid(span.text.data(), static_cast<gssize>(span.text.size()));
            text += valid;
            g_free(valid);
            m_spanEnds.push_back(static_cast<int>(text.size()));

            const auto mark = [&](PangoAttribute* attribute) {
                attribute->start_index = start;
                attribute->end_index = static_cast<guint>(text.size());
                pango_attr_list_insert(attributes, attribute);
            };
            // In Pango's units, relative to the style: with a style of 40, a span of 20 gives
            // 32768, half of kEm.
            const float em = span.size.value_or(m_style.size) / m_scale;
            // The placeholder is given the coin's width and its margin on both sides, 1.1 + 2 *
            // 0.05 = 1.2 em. Its height stays zero, as Block works out line heights from the
            // glyphs' sizes.
            const PangoRectangle coin{.width = static_cast<int>(em * (kCoinBox.width + 2 * kCoinBox.x))};
            if (span.size) mark(pango_attr_size_new_absolute(static_cast<int>(em)));
            if (span.isCoin) mark(pango_attr_shape_new(&coin, &coin));
        }
        // Kept without the phrases, so that SetAttributes can build the list afresh once some of
        // them are dropped.
        m_attributes = attributes;
        if (isWrapped) m_wholes = WholePhrases(text);
        pango_layout_set_text(m_layout, text.c_str(), -1);
        SetAttributes();
    }

    void SetAttributes()
    {
        PangoAttrList* attributes = pango_attr_list_copy(m_attributes);
        for (const ByteRange& phrase : m_wholes) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(false);
            whole->start_index = static_cast<guint>(phrase.start);
            whole->end_index = static_cast<guint>(phrase.end);
            pango_attr_list_insert(attributes, whole);
        }
        pango_layout_set_attributes(m_layout, attributes);
        pango_attr_list_unref(attributes);
    }

    /// A phrase or a word that is wider than a line on its own would run past it whole: it breaks where it must.
    void BreakWholesTooLong()
    {
        const int width = pango_layout_get_width(m_layout);
        // A range can fall into several stretches where the writing direction changes, so their
        // widths are added up. The array holds a start and an end for each.
        const auto widthOf = [](PangoLayoutLine* line, const ByteRange& range) {
            int* xs = nullptr;
            int count = 0;
            pango_layout_line_get_x_ranges(line, range.start, range.end, &xs, &count);
            int sum = 0;
            for (int i = 0; i < count; ++i)
                sum += xs[2 * i + 1] - xs[2 * i];
            g_free(xs);
            return sum;
        };
        const size_t wholes = m_wholes.size();
        for (const GSList* entry = pango_layout_get_lines_readonly(m_layout); entry; entry = entry->next) {
            PangoLayoutLine* line = static_cast<PangoLayoutLine*>(entry->data);
            PangoRectangle logical;
            pango_layout_line_get_extents(line, nullptr, &logical);
            // A line runs over only where no break was allowed, so lines that fit hold nothing to
            // give up.
            if (logical.width <= width) continue;
            const int end = line->start_index + line->length;
            std::erase_if(m_wholes, [&](const ByteRange& range) {
                return range.start >= line->start_index && range.end <= end && widthOf(line, range) > width;
            });
        }
        // Waits until the loop is done, because new attributes make the layout discard the lines
        // being walked.
        if (m_wholes.size() != wholes) SetAttributes();
    }

    const Span& SpanAt(int byte) const
    {
        // Finds the first span that ends after the byte: with ends at 3 and 6, byte 2 is in span 0
        // and byte 3 in span 1. The clamp below keeps a byte at the very end in the last span.
        const size_t index = std::ranges::upper_bound(m_spanEnds, byte) - m_spanEnds.begin();
        return m_spans[std::min(index, m_spans.size() - 1)];
    }

    void AddRun(const PangoGlyphItem& run, TextLine& line) const
    {
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            const Span& span = SpanAt(run.item->offset + run.glyphs->log_clusters[i]);
            // Pango's vertical offsets grow downwards and the pen's grow upwards, hence the minus.
            const Vec2 pen = Vec2(line.width, 0) + Vec2(info.geometry.x_offset, -info.geometry.y_offset) * m_scale;
            const float size = span.size.value_or(m_style.size);
            if (span.isCoin)
                line.glyphs.push_back({{}, pen, size, kWhite});
            else if (info.glyph != PANGO_GLYPH_EMPTY && !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG))
                line.glyphs.push_back({{Fonts::FaceOf(run.item->analysis.font), info.glyph}, pen, size, span.color});
            line.width += static_cast<float>(info.geometry.width) * m_scale;
        }
    }

    TextStyle m_style;
    /// From Pango's units to the style's.
    float m_scale;
    std::vector<Span> m_spans;
    // One end for each span, in the same order and never falling, as the search in SpanAt needs.
    std::vector<int> m_spanEnds;
    /// The spans' sizes and coins.
    PangoAttrList* m_attributes = nullptr;
    std::vector<ByteRange> m_wholes;
    PangoLayout* m_layout = pango_layout_new(Fonts::Context());
};

} // namespace

TextBlock Typeset(std::string_view markup, const TextStyle& style, float wrapWidth)
{
    // Written this way round to turn away NaN as well as zero and negative sizes; a zero scale
    // would be divided by.
    if (!(style.size > 0)) return {};
    return Paragraphs(markup, style, wrapWidth).Block();
}

} // namespace Engine
