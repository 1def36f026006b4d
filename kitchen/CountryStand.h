#pragma once
// What every country's stand controller has besides its own kitchen: the one live instance of its
// kind (`_instance`), its guided-start flag that outlives the scene (`tutorialEnd`), the table's
// cover and top, the dustbin, the cupcake, the welcome sign, and the item picked on the tap path.
// A controller derives from `CountryStand<itself>`; the names stay reachable on it
// (`US_Manager::_instance`, `China_Manager::tutorialEnd`, `stand.cupCake`).
#include <string_view>

#include "core/Stand.h"
#include "kitchen/ObjectMotion.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"

namespace sk {

template <class Self>
class CountryStand : public Stand {
public:
    Ref<GameObject> dustbin;
    Ref<ObjectMotion> cupCake;
    Ref<SpriteRenderer> tableTop, tableCover;
    Ref<GameObject> starting_text;  // the welcome sign of the country's first day
    Ref<ObjectMotion> clickedItemDestinationFunction;

    static inline Ref<Self> _instance;
    static inline bool tutorialEnd = false;

    void awake() override {
        Stand::awake();
        _instance = static_cast<Self*>(this);
    }

    bool tutorial_end() const override { return tutorialEnd; }
    void set_tutorial_end(bool over) override { tutorialEnd = over; }
    GameObject* cupcake_object() const override { return cupCake ? &cupCake->game_object() : nullptr; }

    // The table shows the chosen designs; no choice keeps the design it shows.
    void ShowTableDesigns(std::string_view cover, std::string_view top) {
        if (tableCover && !cover.empty()) tableCover->set_picture(cover);
        if (tableTop && !top.empty()) tableTop->set_picture(top);
    }

    static void reset_shared() {
        _instance.reset();
        tutorialEnd = false;
    }
};

}  // namespace sk
