/*
 * Plays a level's sounds by pointer to member, resolved against the bank live at the call, and
 * keeps the table of fields from which add_level_sounds creates the sources.
 */
#include "fx/LevelSoundManager.h"

namespace sk {

namespace {

// The text and the member pointer come from one token, so they cannot disagree: SK_SOURCE(bell)
// gives "bell" and &LevelSoundManager::bell.
#define SK_SOURCE(name) \
    LevelSoundManager::SourceField { #name, &LevelSoundManager::name }
// A field missing here gets no source from add_level_sounds, and playing it while it is unset is
// silently skipped.
constexpr LevelSoundManager::SourceField kFields[] = {
    SK_SOURCE(tikkiburn),
    SK_SOURCE(bell),
    SK_SOURCE(whistle),
    SK_SOURCE(radio),
    SK_SOURCE(noodlesBurn),
    SK_SOURCE(customerPay_Coin),
    SK_SOURCE(cooking_Noodles),
    SK_SOURCE(cooking_Tikki),
    SK_SOURCE(cooking_Burger),
    SK_SOURCE(cooking_soup),
    SK_SOURCE(sausage_burn),
    SK_SOURCE(bttn_click),
    SK_SOURCE(bottle_click),
    SK_SOURCE(customerEat),
    SK_SOURCE(plate_click),
    SK_SOURCE(bowl_click),
    SK_SOURCE(successful_level),
    SK_SOURCE(unsuccessful_level),
    SK_SOURCE(eat_random),
    SK_SOURCE(drink),
    SK_SOURCE(grunt),
    SK_SOURCE(coinAdd),
    SK_SOURCE(come_random),
    SK_SOURCE(drink2),
    SK_SOURCE(dustbin),
    SK_SOURCE(Gameoverpanel),
    SK_SOURCE(coin_click),
    SK_SOURCE(caught),
};
#undef SK_SOURCE

}  // namespace

std::span<const LevelSoundManager::SourceField> LevelSoundManager::source_fields() { return kFields; }

void LevelSoundManager::play(Source source) {
    LevelSoundManager* bank = instance.get();
    if (!bank) return;
    if (AudioSource* s = (bank->*source).get()) s->play();
}

void LevelSoundManager::play(Source source, const GameObject& where) {
    LevelSoundManager* bank = instance.get();
    if (!bank) return;
    if (AudioSource* s = (bank->*source).get()) s->play_from(where);
}

}  // namespace sk
