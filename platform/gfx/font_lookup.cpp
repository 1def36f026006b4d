/*
 * Asks fontconfig for a regular and a bold match and copies path, face index, weight and language
 * coverage out of each. The public call runs this through a function-local static, which loads a
 * configuration, queries it twice and destroys it. The results are plain copies, so they outlive
 * everything fontconfig allocated.
 */
#include "platform/gfx/font_lookup.h"

#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

namespace sk {

namespace {

const FcChar8* fc_text(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

FontFile find_font(FcConfig* config, bool bold) {
    FontFile found;
    FcPattern* pattern = FcNameParse(fc_text(":lang=zh-cn"));
    if (pattern == nullptr) return found;
    FcPatternAddString(pattern, FC_FAMILY, fc_text("Noto Sans CJK SC"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch: the first applies the configuration's
    // rules, the second fills in properties still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        spdlog::error("fontconfig found no font at all: labels will not be drawn");
        return found;
    }
    FcChar8* file = nullptr;
    // The string belongs to the match, so it is copied into path before the match is destroyed
    // below.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        found.path = reinterpret_cast<const char*>(file);
    }
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // Fontconfig returns its nearest font, not an exact one, so the weight is read back from the
    // match; demibold already counts as bold.
    found.is_bold = weight >= FC_WEIGHT_DEMIBOLD;
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch && langs != nullptr) {
        // FcLangEqual demands the same territory, so a font that lists only zh-tw does not count.
        found.covers_chinese = FcLangSetHasLang(langs, fc_text("zh-cn")) == FcLangEqual;
    }
    FcChar8* family = nullptr;
    FcPatternGetString(match, FC_FAMILY, 0, &family);
    const char* family_name = family != nullptr ? reinterpret_cast<const char*>(family) : "?";
    if (found.covers_chinese) {
        spdlog::debug("label font ({}): {} [{}] index {}", bold ? "bold" : "regular", family_name, found.path,
                      found.index);
    } else {
        spdlog::warn("no font covering Chinese found; using {} [{}], Chinese text may show boxes", family_name,
                     found.path);
    }
    FcPatternDestroy(match);
    return found;
}

LabelFonts look_up_label_fonts() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        spdlog::error("fontconfig could not load its configuration: labels will not be drawn");
        return {};
    }
    LabelFonts fonts{find_font(config, false), find_font(config, true)};
    FcConfigDestroy(config);
    return fonts;
}

}  // namespace

LabelFonts find_label_fonts() {
    // A failed lookup is kept too: its empty paths are returned for the rest of the run.
    static const LabelFonts fonts = look_up_label_fonts();
    return fonts;
}

}  // namespace sk
