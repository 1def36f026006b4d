/*
 * Parses label markup in one pass from left to right. The parser decides whether each position is
 * a line break, a tag or plain text, and tells a builder, which collects characters and holds the
 * current colour stack and bold depth. Pending characters become a run just before the look
 * changes, so each run carries the look its text was read under. A tag the builder or the colour
 * parser refuses falls back to plain text. Tags left open simply apply to the end.
 */
#include "platform/gfx/rich_text.h"

#include <array>
#include <cstdint>

namespace sk {

namespace {

Rgba from_bytes(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a = 255) {
    return Rgba{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The view must hold at least two characters; parse_color ensures this by accepting only 6 or 8
// digits. "A5" gives 10 * 16 + 5 = 165.
std::optional<std::uint32_t> hex_byte(std::string_view two) {
    const int hi = hex_digit(two[0]), lo = hex_digit(two[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return static_cast<std::uint32_t>(hi * 16 + lo);
}

// Only `a` is folded to lower case, so `b` must already be lower case, as the names in the table
// are. Folds ASCII letters only.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char ca = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (ca != b[i]) return false;
    }
    return true;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names must be lower case. The array size must equal the number of rows: a spare row would have
// an empty name, which an empty colour value would match.
constexpr std::array<NamedColor, 14> kNamedColors{{
    {"red", 0xFF0000},
    {"green", 0x008000},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"orange", 0xFFA500},
    {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"purple", 0x800080},
    {"brown", 0xA52A2A},
    {"lime", 0x00FF00},
}};

// Builds runs while the parser walks the text.
class RunBuilder {
public:
    void add_char(char c) { pending_.push_back(c); }

    // Flushes first so that text before the break stays before it. Each break is a run of its own,
    // so two in a row give an empty line.
    void line_break() {
        flush();
        runs_.push_back(RichRun{{}, std::nullopt, false, true});
    }

    // Text collected so far must be flushed before the stack changes, or it would take the new
    // colour. The same order holds in the other methods that change the look.
    void push_color(Rgba c) {
        flush();
        colors_.push_back(c);
    }
    // False when no colour is open; the parser then shows the tag as text.
    bool pop_color() {
        if (colors_.empty()) return false;
        flush();
        colors_.pop_back();
        return true;
    }
    // A depth rather than a flag, so in <b><b>x</b>y</b> the y is still bold. Bold and colour are
    // tracked separately and may close in either order.
    void open_bold() {
        flush();
        ++bold_depth_;
    }
    bool close_bold() {
        if (bold_depth_ == 0) return false;
        flush();
        --bold_depth_;
        return true;
    }

    std::vector<RichRun> finish() {
        flush();
        return std::move(runs_);
    }

private:
    // Turns pending text into a run with the current look, or appends it to the last run when the
    // look is the same: "a<b></b>c" ends as the single run "ac". A break run is never extended, so
    // text after it starts a new run.
    void flush() {
        if (pending_.empty()) return;
        std::optional<Rgba> color;
        if (!colors_.empty()) color = colors_.back();
        const bool bold = bold_depth_ > 0;
        if (!runs_.empty() && !runs_.back().line_break && runs_.back().color == color && runs_.back().bold == bold) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back(RichRun{pending_, color, bold, false});
        }
        pending_.clear();
    }

    std::vector<RichRun> runs_;
    std::string pending_;
    std::vector<Rgba> colors_;
    int bold_depth_ = 0;
};

std::string_view strip_quotes(std::string_view v) {
    // The size check keeps a lone quote character from matching itself as both ends, which would
    // make the length below wrap around.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Applies a tag's meaning; false when the tag is not one we know or is malformed.
bool apply_tag(std::string_view tag, RunBuilder& out) {
    if (tag == "b") {
        out.open_bold();
        return true;
    }
    if (tag == "/b") return out.close_bold();
    if (tag == "/color") return out.pop_color();
    constexpr std::string_view kColor = "color=";
    if (tag.substr(0, kColor.size()) == kColor) {
        const auto color = parse_color(strip_quotes(tag.substr(kColor.size())));
        if (!color) return false;
        out.push_color(*color);
        return true;
    }
    return false;
}

}  // namespace

std::optional<Rgba> parse_color(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255 and is overwritten only when eight digits are given.
        std::array<std::uint32_t, 4> bytes{0, 0, 0, 255};
        for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
            const auto byte = hex_byte(hex.substr(i * 2, 2));
            if (!byte) return std::nullopt;
            bytes[i] = *byte;
        }
        return from_bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const auto& named : kNamedColors) {
        if (equals_ignoring_case(value, named.name)) {
            // Red is the top byte: orange, 0xFFA500, splits into 255, 165 and 0.
            return from_bytes((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF);
        }
    }
    return std::nullopt;
}

std::vector<RichRun> parse_rich_text(std::string_view text) {
    RunBuilder out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            out.line_break();
            ++i;
        } else if (c == '\r') {
            ++i;  // a CRLF line end counts once
        } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.line_break();
            i += 2;
        } else if (c == '<') {
            // A tag runs to the next '>' and holds no other '<'; otherwise the '<' is text.
            const std::size_t close = text.find_first_of("<>", i + 1);
            // apply_tag must come last in this condition, because it changes the builder when it
            // succeeds.
            if (close != std::string_view::npos && text[close] == '>' &&
                apply_tag(text.substr(i + 1, close - i - 1), out)) {
                i = close + 1;
            } else {
                // Only the '<' becomes text and scanning goes on right after it, so in "<<b>x" the
                // first '<' is shown and the x is still bold.
                out.add_char(c);
                ++i;
            }
        } else {
            out.add_char(c);
            ++i;
        }
    }
    return out.finish();
}

}  // namespace sk
