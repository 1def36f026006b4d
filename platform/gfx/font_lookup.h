#pragma once
// Finds the font files for labels through fontconfig: one that covers Simplified Chinese,
// preferring Noto Sans CJK, in a regular and a bold weight. Never a fixed path, so any
// machine with a CJK font works.
#include <string>

namespace sk {

struct FontFile {
    std::string path;  // empty: fontconfig found nothing at all
    int index = 0;     // face within a collection (.ttc)
    bool covers_chinese = false;
    bool is_bold = false;  // false for a bold request means the renderer embolden it
};

struct LabelFonts {
    FontFile regular, bold;
};

// Asks a private fontconfig configuration, released afterwards, so nothing of fontconfig
// stays behind in the process. Asked once per run (it takes milliseconds, and every engine
// a test builds makes a backend); later calls return the same answer.
LabelFonts find_label_fonts();

}  // namespace sk
