#pragma once
// The language the game's texts are shown in. Chinese is the default.
namespace sk {

enum class Language { Chinese, English };

Language current_language();
void set_language(Language language);

}  // namespace sk
