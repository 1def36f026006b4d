#pragma once
// What a brand-new player starts with: currencies, empty progress in every country, level-0
// equipment and the first decoration of each set. Written when "PlateUpgrade" is missing, and
// then only to the keys that are missing.
#include "platform/random.h"
#include "platform/store/pref_store.h"

namespace sk {

// Where the game first starts: the menu gives 1 gold bar, 100 coins and "Upgrade2"; a level
// scene started directly gives neither currency and leaves "Upgrade2" missing.
enum class FirstRunVariant { Menu, LevelScene };

// Writes the defaults, all in one batch, when the store lacks "PlateUpgrade"; a store holding it
// is left untouched, and a key that holds a value is never overwritten. Returns whether any
// default was written.
bool write_first_run_defaults(PrefStore& store, Random& random, FirstRunVariant variant);

}  // namespace sk
