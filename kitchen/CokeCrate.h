#pragma once
// The coke crate of the stands that keep their cokes on the counter: a touch puts one bottle on the
// first free counter place, with a clink.
#include "fx/LevelSoundManager.h"
#include "kitchen/StandKit.h"
#include "platform/sprite_renderer.h"

namespace sk {

// One coke onto the counter, when a place is open; `dress` finishes the fresh bottle (a picture).
template <class Stand, class Dress>
void put_out_coke(Stand& stand, Dress&& dress) {
    if (stand.cokesFilled >= stand.totalCokesAvailable) return;
    stand_kit::put_in_first_free(stand.cokePlaces, stand.cokeBottles, stand.totalCokesAvailable, stand.cokesFilled,
                                 [&](SpriteRenderer& bottle) {
                                     LevelSoundManager::play(&LevelSoundManager::bottle_click);
                                     bottle.game_object().set_active(true);
                                     bottle.color = stand_kit::kOpaque;
                                     dress(bottle);
                                 });
}

template <class Stand>
void put_out_coke(Stand& stand) {
    put_out_coke(stand, [](SpriteRenderer&) {});
}

}  // namespace sk
