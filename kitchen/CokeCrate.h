#pragma once
// The coke places of the stands that keep their cokes on the counter, and the crate: a touch puts
// one bottle on the first free counter place, with a clink.
#include <cstdint>
#include <vector>

#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/StandKit.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"

namespace sk {

// The wells on the counter and their bottles, as the controller keeps them.
struct CokeWells {
    std::vector<Ref<SpriteRenderer>> cokeBottles;  // each an ObjectMotion
    std::vector<Ref<Availability>> cokePlaces;
    std::int32_t cokesFilled = 0, totalCokesAvailable = 0;
};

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
