/*
 * Keeps the current language and its catalogue in one state for the whole program, and finds texts
 * by their Chinese source. set_language_code loads a catalogue completely before swapping it in
 * and raising the generation. translate_text turns the numbers of a text into placeholders to form
 * the key, then puts them back into the pattern found; translated_format looks up a fmt template
 * in a similar way and returns a template. The state and its buffers are shared without a lock, so
 * calls must not overlap between threads.
 */
#include "platform/text_language.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

#include <spdlog/spdlog.h>

#include "platform/message_catalogue.h"
#include "platform/numbered_text.h"

namespace sk {

namespace {

constexpr std::string_view kSourceCode = "zh";

struct LanguageState {
    std::string code{kSourceCode};
    std::string folder;  // empty: default_catalogue_folder()
    MessageCatalogue catalogue;
    std::uint32_t generation = 0;
    // Room kept between look-ups, so that a text set every frame allocates nothing.
    std::string key;
    std::string pattern_room;
    NumbersInText numbers;
};

LanguageState& state() {
    static LanguageState s;
    return s;
}

// In UTF-8 each byte of a Chinese character is 0x80 or above, so a text such as "12:30" holds none
// and skips the look-up.
bool plain_ascii(std::string_view t) {
    for (const char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string catalogue_path(std::string_view code) {
    LanguageState& s = state();
    const std::string folder = s.folder.empty() ? default_catalogue_folder() : s.folder;
    return (std::filesystem::path(folder) / (std::string(code) + ".mo")).string();
}

// A code names a file: letters, digits and '_' only, so "../x" never reaches the file system.
bool valid_code(std::string_view code) {
    if (code.empty() || code.size() > 16) return false;
    for (const char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

}  // namespace

// For a program in /opt/game/bin this tries /opt/game/share/stallkeeper/locale, then falls back to
// /opt/game/bin/locale without checking that it exists. The current folder stands in when SDL
// gives no base path.
std::string default_catalogue_folder() {
    namespace fs = std::filesystem;
    std::string program_dir;
    if (char* base = SDL_GetBasePath(); base != nullptr) {
        program_dir = base;
        SDL_free(base);
    }
    const fs::path program = program_dir.empty() ? fs::current_path() : fs::path(program_dir);
    const fs::path installed = (program / ".." / "share" / "stallkeeper" / "locale").lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return installed.string();
    return (program / "locale").lexically_normal().string();
}

// Counts from the next load on: the catalogue in use stays, and asking for the current code again
// loads nothing.
void set_catalogue_folder(std::string folder) { state().folder = std::move(folder); }

bool set_language_code(std::string_view code, std::string* error) {
    LanguageState& s = state();
    if (code == s.code) return true;
    // Stays empty for "zh", which makes the look-ups return the source text.
    MessageCatalogue next;
    if (code != kSourceCode) {
        std::string why;
        if (!valid_code(code))
            why = "a language code has letters, digits and '_' only";
        else
            next.load_file(catalogue_path(code), why);
        if (!why.empty()) {
            if (error) *error = why;
            return false;
        }
    }
    s.code = code;
    s.catalogue = std::move(next);
    ++s.generation;
    return true;
}

const std::string& current_language_code() { return state().code; }

Language current_language() { return state().code == kSourceCode ? Language::Chinese : Language::English; }

void set_language(Language language) {
    if (language == Language::Chinese) {
        set_language_code(kSourceCode);
        return;
    }
    // Every code but "zh" reports as English, so the code is compared too: coming from "fr", "en"
    // must still be loaded.
    if (current_language() == Language::English && state().code == "en") return;
    std::string why;
    if (set_language_code("en", &why)) return;
    spdlog::warn("no English texts ({}); the texts stay Chinese", why);
    // Taking the code "en" with an empty catalogue makes current_language report English while
    // Chinese is shown, and keeps later calls from loading and warning again.
    LanguageState& s = state();
    s.code = "en";
    s.catalogue = MessageCatalogue();
    ++s.generation;
}

std::uint32_t language_generation() { return state().generation; }

void translate_text(std::string_view source, std::string& out) {
    LanguageState& s = state();
    if (s.catalogue.empty() || plain_ascii(source)) {
        out.assign(source.data(), source.size());
        return;
    }
    number_placeholders(source, s.key, s.numbers);
    const std::string* found = s.numbers.too_many ? nullptr : s.catalogue.find(s.key);
    if (!found) {
        out.assign(source.data(), source.size());
        return;
    }
    // `out` may be the text `source` views: fill a room of our own first.
    fill_placeholders(*found, s.numbers, s.pattern_room);
    out.assign(s.pattern_room);
}

std::string translated(std::string_view source) {
    std::string out;
    translate_text(source, out);
    return out;
}

// Has no ASCII shortcut and uses local buffers, so unlike translate_text it may allocate on each
// call.
std::string translated_format(std::string_view fmt_template) {
    LanguageState& s = state();
    if (s.catalogue.empty()) return std::string(fmt_template);
    NumbersInText fields;
    std::string key;
    number_placeholders(fmt_template, key, fields, true);
    const std::string* found = fields.too_many ? nullptr : s.catalogue.find(key);
    return found ? placeholders_to_format(*found) : std::string(fmt_template);
}

}  // namespace sk
