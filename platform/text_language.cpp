#include "platform/text_language.h"

namespace sk {

namespace {
Language chosen = Language::Chinese;
}

Language current_language() { return chosen; }

void set_language(Language language) { chosen = language; }

}  // namespace sk
