#pragma once
// The small helpers every stand controller reads its lists and the shop's levels with.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/ScrambledCounter.h"
#include "kitchen/Availability.h"
#include "platform/game_object.h"
#include "platform/graphic.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"
#include "platform/store/pref_store.h"

namespace sk::stand_kit {

inline constexpr Rgba kOpaque{1, 1, 1, 1};
inline constexpr Rgba kFaded{1, 1, 1, 0.5f};
inline constexpr int kMaxEquipmentLevel = 2;

inline void set_active(const Ref<GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

// The scenes name their objects by what they are ("customer 2", "dustbin"), so a name tells a kind.
inline bool name_has(const std::string& name, std::string_view word) { return name.find(word) != std::string::npos; }

// Entry `i` of a stand's list, or none when the list is shorter (or `i` below 0).
template <class T, std::integral Index>
T* at(const std::vector<Ref<T>>& list, Index i) {
    if constexpr (std::signed_integral<Index>)
        if (i < 0) return nullptr;
    const auto k = static_cast<std::size_t>(i);
    return k < list.size() ? list[k].get() : nullptr;
}

// An equipment level from the store, kept to the levels the shop sells so that a damaged counter
// can never reach past the stand's lists.
inline std::int32_t equipment_level(const PrefStore& store, std::string_view key) {
    return std::clamp(get_counter(store, key), 0, kMaxEquipmentLevel);
}

// The places an equipment level opens, never more than the stand has built.
inline std::int32_t capacity(std::int32_t places, std::size_t listed) {
    return std::min(places, static_cast<std::int32_t>(listed));
}

// A decoration's level is the last character of the chosen design's name.
inline std::int32_t design_digit(const std::string& design) {
    return !design.empty() && design.back() >= '0' && design.back() <= '9' ? design.back() - '0' : 0;
}

// The free flag of a place: the place itself, or the one its plate carries.
inline Availability* free_flag(Availability* place) { return place; }
inline Availability* free_flag(SpriteRenderer* plate) {
    return plate ? plate->game_object().get<Availability>() : nullptr;
}

// Puts out one item, into the first of the `open` places that is free and has its item: `put`
// shows it, then the place is taken and `filled` counts it. Says whether a place was free.
template <class Place, class Item, class Put>
bool put_in_first_free(const std::vector<Ref<Place>>& places, const std::vector<Ref<Item>>& items, std::int32_t open,
                       std::int32_t& filled, Put&& put) {
    for (std::int32_t i = 0; i < open; ++i) {
        Availability* place = free_flag(at(places, i));
        Item* item = at(items, i);
        if (!place || !place->available || !item) continue;
        put(*item);
        ++filled;
        place->available = false;
        return true;
    }
    return false;
}

// The tap path: the item the player picked goes where the last touch said, if one is picked.
template <class Item>
void send_picked(const Ref<Item>& picked) {
    if (picked) picked->ClickedDestination();
}

// The dustbin touched on a bun stand's tap path (once its guide is over): the picked bun goes in,
// or else a picked burnt sausage or patty; either way nothing stays picked.
template <class BunStand>
void bin_picked(BunStand& stand, bool bunPicked) {
    if (!BunStand::tutorialEnd) return;
    if (bunPicked && stand.clickedHotDogDestinationFunction) {
        stand.clickedHotDogDestinationFunction->otherObject = stand.dustbin;
        stand.HotDogReached();
    } else if (stand.clickedTikki && stand.clickedTikkiDestinationFunction &&
               stand.clickedTikkiDestinationFunction->isBurnt) {
        stand.TikkiReached();
    }
    stand.AllClickedBoolsReset();
}

// A touch on a bun stand's sausage or patty box: one raw one onto the first free open grill place,
// in its first picture (`rawPictures`); showing it starts its heating.
template <class BunStand>
void put_on_grill(BunStand& stand, const std::vector<std::string>& rawPictures) {
    if (stand.grillsFilledCount >= stand.totalGrillsAvailable) return;
    put_in_first_free(stand.grillPlaces, stand.grillTikkis, stand.totalGrillsAvailable, stand.grillsFilledCount,
                      [&](SpriteRenderer& raw) {
                          if (!rawPictures.empty()) raw.set_picture(rawPictures[0]);
                          raw.game_object().set_active(true);
                      });
}

// A stock that this level does not sell yet: hidden, faded and untouchable.
inline void put_away(const Ref<SpriteRenderer>& stock) {
    if (!stock) return;
    stock->game_object().set_active(false);
    stock->color = kFaded;
    if (BoxCollider* box = stock->game_object().get<BoxCollider>()) box->set_enabled(false);
}

}  // namespace sk::stand_kit
