#pragma once
// The level scene's bank of named sound sources, played by name by the kitchen, the
// customers and the HUD. One per level scene, published in `instance` when it is created.
#include <span>
#include <string_view>

#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class LevelSoundManager final : public Component {
public:
    Ref<AudioSource> tikkiburn, bell, whistle, radio, noodlesBurn, customerPay_Coin, cooking_Noodles, cooking_Tikki,
        cooking_Burger, cooking_soup, sausage_burn, bttn_click, bottle_click, customerEat, plate_click, bowl_click,
        successful_level, unsuccessful_level, eat_random, drink, grunt, coinAdd, come_random, drink2, dustbin,
        Gameoverpanel, coin_click, caught;

    static inline Ref<LevelSoundManager> instance;

    using Source = Ref<AudioSource> LevelSoundManager::*;
    struct SourceField {
        std::string_view name;  // also the name of the bank's sound it plays
        Source field;
    };
    // Every source field, in declaration order.
    static std::span<const SourceField> source_fields();

    void awake() override { instance = this; }

    // Plays a source of the live bank; skipped when there is no level bank or no such source.
    static void play(Source source);
    // The same, panned towards `where` (a customer, a coin pile) on screen.
    static void play(Source source, const GameObject& where);

    static void reset_shared() { instance.reset(); }
};

}  // namespace sk
