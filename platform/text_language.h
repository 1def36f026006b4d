#pragma once
// The language the game's texts are shown in. The game is written in Chinese; another language
// is a compiled message catalogue (<catalogue folder>/<code>.mo, built from po/<code>.po) whose
// entries are found by the Chinese text they replace. Labels and world texts look their text up
// as it is set, and again when the language changes.
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace sk {

enum class Language { Chinese, English };

Language current_language();
// English with no readable catalogue logs a warning and shows the Chinese texts.
void set_language(Language language);

// The same by catalogue code: "zh" (the game's own texts), "en", or any other code with a
// catalogue. False, with the language unchanged, when that code has no readable catalogue.
bool set_language_code(std::string_view code, std::string* error = nullptr);
const std::string& current_language_code();

// Where the compiled catalogues are looked for: the share folder of an installed game, else the
// folder of the program (the build tree). Tests and tools may point elsewhere.
std::string default_catalogue_folder();
void set_catalogue_folder(std::string folder);

// Moves on at every change of language; a shown text re-resolves when it differs from the one
// it was resolved at.
std::uint32_t language_generation();

// The text to show for the game's own `source` text: its translation with the source's numbers
// put back, or the source itself. Allocates nothing once `out` has room.
void translate_text(std::string_view source, std::string& out);
std::string translated(std::string_view source);
// For a fmt template of the game's source ("解锁{}还差{}个金条"), for texts made of more than
// numbers: the translated template, its fields numbered ("Unlock {0}: {1} more bars").
std::string translated_format(std::string_view fmt_template);

// The game's fmt template filled in the player's language. A translation that asks for a field
// the text does not have shows the game's own wording rather than failing.
template <class... Args>
std::string format_text(std::string_view fmt_template, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(translated_format(fmt_template)), args...);
    } catch (const fmt::format_error&) {
        return fmt::format(fmt::runtime(fmt_template), args...);
    }
}

}  // namespace sk
