/*
 * Turns styled runs into positioned lines in three passes. flatten cuts the runs into one list of
 * code points, in which a forced break is a glyph of its own. layout_rich_text walks that list
 * word by word and records each line as a half-open glyph range, and LineBuilder turns each range
 * back into pieces of run text with a place and a width. Glyphs hold byte offsets rather than
 * text, so the runs must stay unchanged until the last piece is built. Alignment comes last
 * because it needs the widest line.
 */
#include "platform/gfx/text_layout.h"

#include <algorithm>
#include <cstdint>

#include "platform/utf8.h"

namespace sk {

namespace {

// One code point of the flattened text, or a forced line break (run < 0).
struct Glyph {
    int run;
    std::size_t begin, end;  // bytes within the run's text
    char32_t code;
};

// `s` must hold `len` bytes from `at`, with the length already found by the caller. The bytes E4
// B8 AD give (0x4 << 12) | (0x38 << 6) | 0x2D = 0x4E2D. A length outside 2 to 4 yields the first
// byte as it is.
char32_t decode(std::string_view s, std::size_t at, std::size_t len) {
    // Goes through unsigned char because plain char may be signed, and a byte of 0x80 or more
    // would then spread its sign over the upper bits.
    const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[at + k])); };
    switch (len) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// Takes in kana, Hangul syllables and fullwidth forms besides ideographs. break_before allows a
// break on either side of such a character, so a Latin letter next to one can be parted from it.
bool is_cjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters that may not begin a line: they cling to the character before.
bool is_non_starter(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'、':
        case U'！':
        case U'？':
        case U'：':
        case U'；':
        case U'）':
        case U'」':
        case U'』':
        case U'》':
        case U'〉':
        case U'】':
        case U'…':
        case U'.':
        case U',':
        case U'!':
        case U'?':
        case U':':
        case U';':
        case U')':
        case U'%': return true;
        default: return false;
    }
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

std::vector<Glyph> flatten(const std::vector<RichRun>& runs) {
    std::vector<Glyph> glyphs;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].line_break) {
            glyphs.push_back(Glyph{-1, 0, 0, U'\n'});
            continue;
        }
        const std::string& t = runs[r].text;
        for (std::size_t i = 0; i < t.size();) {
            const std::size_t end = utf8_next(t, i);
            glyphs.push_back(Glyph{static_cast<int>(r), i, end, decode(t, i, end - i)});
            i = end;
        }
    }
    return glyphs;
}

// May a line break fall just before glyph `i`?
bool break_before(const std::vector<Glyph>& g, std::size_t i) {
    // `i` must be at least 1. The word scan starts one past the word's first glyph and stops at
    // forced breaks, so both glyphs looked at here are real characters.
    const char32_t prev = g[i - 1].code, cur = g[i].code;
    // A space stays with the word before it, where trim takes it off the line's width: "ab cd"
    // splits into "ab " and "cd".
    if (is_space(cur) || is_non_starter(cur)) return false;
    return is_space(prev) || is_cjk(cur) || is_cjk(prev);
}

class LineBuilder {
public:
    LineBuilder(const std::vector<RichRun>& runs, const std::vector<Glyph>& glyphs, TextMeasurer& measure)
        : runs_(runs), glyphs_(glyphs), measure_(measure) {}

    // Width of glyphs [a, b) without trailing spaces, measured run by run.
    float width(std::size_t a, std::size_t b) {
        b = trim(a, b);
        float w = 0;
        for_each_fragment(a, b, [&](int run, std::size_t from, std::size_t to) {
            const RichRun& r = runs_[static_cast<std::size_t>(run)];
            w += measure_.width(std::string_view(r.text).substr(from, to - from), r.bold);
        });
        return w;
    }

    // Trims and measures the same fragments as width(), so a range that passed the fit test gets
    // the same width here. Each piece starts at the line width so far: pieces of 30 and 20 land at
    // x 0 and 30 and make a line of 50.
    TextLine build(std::size_t a, std::size_t b, Rgba base) {
        TextLine line;
        b = trim(a, b);
        for_each_fragment(a, b, [&](int run, std::size_t from, std::size_t to) {
            const RichRun& r = runs_[static_cast<std::size_t>(run)];
            TextPiece piece{r.text.substr(from, to - from), r.color.value_or(base), r.bold, line.width, 0};
            piece.width = measure_.width(piece.text, r.bold);
            line.width += piece.width;
            line.pieces.push_back(std::move(piece));
        });
        return line;
    }

private:
    std::size_t trim(std::size_t a, std::size_t b) const {
        while (b > a && is_space(glyphs_[b - 1].code)) --b;
        return b;
    }

    // Calls `fn` once for each stretch of glyphs from one run. Neighbouring glyphs of a run are
    // adjacent in its text, so the first begin and the last end bound the whole stretch. The range
    // must hold no forced break, whose run of -1 would be used as an index.
    template <class Fn>
    void for_each_fragment(std::size_t a, std::size_t b, Fn&& fn) const {
        std::size_t i = a;
        while (i < b) {
            std::size_t j = i + 1;
            while (j < b && glyphs_[j].run == glyphs_[i].run) ++j;
            fn(glyphs_[i].run, glyphs_[i].begin, glyphs_[j - 1].end);
            i = j;
        }
    }

    const std::vector<RichRun>& runs_;
    const std::vector<Glyph>& glyphs_;
    TextMeasurer& measure_;
};

}  // namespace

TextLayout layout_rich_text(const std::vector<RichRun>& runs, const TextLayoutParams& params, TextMeasurer& measure) {
    const std::vector<Glyph> glyphs = flatten(runs);
    LineBuilder builder(runs, glyphs, measure);
    const bool wrap = params.box_width > 0;
    const auto fits = [&](std::size_t a, std::size_t b) { return !wrap || builder.width(a, b) <= params.box_width; };

    std::vector<std::pair<std::size_t, std::size_t>> ranges;  // glyph range of each line
    std::size_t line_begin = 0, i = 0;
    while (i <= glyphs.size()) {
        if (i == glyphs.size() || glyphs[i].run < 0) {
            // The end of the text closes a line just as a forced break does, so a text that ends
            // in a break gets an empty last line, while a text with no glyphs gets no line at all.
            if (!(i == glyphs.size() && glyphs.empty())) ranges.emplace_back(line_begin, i);
            line_begin = i + 1;
            i = i + 1;
            continue;
        }
        // The next word: up to the next break opportunity, forced break or end.
        std::size_t word_end = i + 1;
        while (word_end < glyphs.size() && glyphs[word_end].run >= 0 && !break_before(glyphs, word_end)) ++word_end;
        if (fits(line_begin, word_end)) {
            i = word_end;
            continue;
        }
        if (i > line_begin) {
            ranges.emplace_back(line_begin, i);  // the word moves to a new line
            line_begin = i;
        }
        if (fits(line_begin, word_end)) {
            i = word_end;
            continue;
        }
        // Wider than the box on its own: break between characters, at least one per line.
        std::size_t k = i + 1;
        // Here line_begin equals `i`, and `k` starts one past it, so no line comes out empty. With
        // room for three characters, a word of seven is cut into 3 and 3, and the last one stays
        // on an open line that the next word may join.
        while (k < word_end) {
            if (!fits(line_begin, k + 1)) {
                ranges.emplace_back(line_begin, k);
                line_begin = k;
            }
            ++k;
        }
        i = word_end;
    }

    TextLayout layout;
    for (const auto& [a, b] : ranges) {
        layout.lines.push_back(builder.build(a, b, params.base_color));
        layout.width = std::max(layout.width, layout.lines.back().width);
    }
    layout.height = static_cast<float>(layout.lines.size()) * params.line_height;
    const float share = params.align == TextAlign::Left ? 0.0f : params.align == TextAlign::Center ? 0.5f : 1.0f;
    // Lines are shifted within the widest line, not within the box: a line of 60 in a layout 100
    // wide moves by 20 when centred and by 40 when set right.
    for (TextLine& line : layout.lines) {
        const float offset = (layout.width - line.width) * share;
        for (TextPiece& p : line.pieces) p.x += offset;
    }
    return layout;
}

}  // namespace sk
