/*
 * Finds the size of an SVG from its root tag without a full XML parse. The root tag is located
 * first, its width, height and viewBox are then looked up as text, and the numbers are converted
 * to pixels. Explicit lengths win, and the viewBox supplies whatever is missing. The helpers pass
 * views into the caller's text, so nothing is copied.
 */
#include "platform/gfx/svg_size.h"

#include <charconv>
#include <optional>
#include <string>

namespace sk {

namespace {

// A comma counts as a space because viewBox numbers may be separated by either, as in "0,0,24,12".
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; }

std::string_view skip_spaces(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    return s;
}

// Reads a number from the front of `s` and removes it.
std::optional<float> take_number(std::string_view& s) {
    // from_chars does not skip leading spaces itself. What follows the number stays in `s`, which
    // is how parse_length finds the unit and how the viewBox is read number by number.
    s = skip_spaces(s);
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc()) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return value;
}

// A length in pixels; nullopt for percentages, unknown units or junk.
std::optional<float> parse_length(std::string_view s) {
    const auto value = take_number(s);
    if (!value) return std::nullopt;
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    struct Unit {
        std::string_view name;
        float px;
    };
    // Pixels per unit at 96 to the inch, so 72pt gives 96 and 2in gives 192. The empty name stands
    // for a bare number.
    constexpr Unit kUnits[] = {
        {"", 1},   {"px", 1}, {"pt", 96.0f / 72.0f}, {"pc", 16}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f},
        {"in", 96}};
    for (const Unit& u : kUnits) {
        if (s == u.name) return *value * u.px;
    }
    return std::nullopt;
}

// The value of attribute `name` inside the tag text, or nullopt.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // A space must come before the name, so "width" does not match inside "stroke-width".
        const bool starts_word = at > 0 && is_space(tag[at - 1]);
        std::string_view rest = skip_spaces(tag.substr(at + name.size()));
        // Moves on before any `continue`, otherwise the search would find the same spot forever.
        at += name.size();
        if (!starts_word || rest.empty() || rest.front() != '=') continue;
        rest = skip_spaces(rest.substr(1));
        if (rest.empty() || (rest.front() != '"' && rest.front() != '\'')) continue;
        const char quote = rest.front();
        const std::size_t close = rest.find(quote, 1);
        if (close == std::string_view::npos) return std::nullopt;
        return rest.substr(1, close - 1);
    }
    return std::nullopt;
}

// The text of the root <svg ...> start tag (without the brackets), skipping the XML
// declaration, comments and doctype.
std::optional<std::string_view> root_tag(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        // A comment is skipped as a whole, since it may itself contain "<svg".
        if (rest.substr(0, 4) == "<!--") {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 3;
            continue;
        }
        // The character after "<svg" must end the name, so "<svgx" is not accepted and is refused
        // below as another root element.
        if (rest.substr(0, 4) == "<svg" && rest.size() > 4 && (is_space(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
            const std::size_t end = rest.find('>');
            if (end == std::string_view::npos) return std::nullopt;
            return rest.substr(0, end);
        }
        if (rest.size() > 1 && rest[1] != '?' && rest[1] != '!') return std::nullopt;  // another root element
        // For a declaration or doctype it is enough to step past its '<'; the search then finds
        // the next one.
        at += 1;
    }
    return std::nullopt;
}

}  // namespace

SvgSize parse_svg_size(std::string_view svg_text) {
    const auto tag = root_tag(svg_text);
    if (!tag) return {};
    std::optional<float> width, height;
    // A length such as "100%" stays empty here and is then treated like a missing attribute.
    if (auto w = attribute(*tag, "width")) width = parse_length(*w);
    if (auto h = attribute(*tag, "height")) height = parse_length(*h);
    std::optional<float> view_w, view_h;
    if (auto vb = attribute(*tag, "viewBox")) {
        std::string_view s = *vb;
        // Each call takes its number off the front of `s`, so the order must be x, y, width,
        // height.
        const auto x = take_number(s), y = take_number(s), w = take_number(s), h = take_number(s);
        if (x && y && w && h && *w > 0 && *h > 0) {
            view_w = w;
            view_h = h;
        }
    }
    SvgSize size;
    if (width && height) {
        size.width = *width;
        size.height = *height;
    } else if (view_w) {
        if (width) {
            size.width = *width;
            // Keeps the viewBox's aspect ratio: width 48 with a 24 x 12 viewBox gives height 48 *
            // 12 / 24 = 24.
            size.height = *width * *view_h / *view_w;
        } else if (height) {
            size.height = *height;
            size.width = *height * *view_w / *view_h;
        } else {
            size.width = *view_w;
            size.height = *view_h;
        }
    }
    // Also refuses zero and negative lengths, and the default size when nothing usable was found.
    size.ok = size.width > 0 && size.height > 0;
    return size;
}

}  // namespace sk
