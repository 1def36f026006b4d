/*
 * Ties each offer's template name to the function that builds it, for one engine at a time.
 */
#include "content/specials/templates.h"

#include "content/specials/offer_builders.h"
#include "platform/engine.h"

namespace sk {

void register_special_offer_templates(Engine& e) {
    // The first name stands for the whole set, so it must stay among those registered below.
    if (e.has_template("BellPopupPanel")) return;
    e.register_template("BellPopupPanel", build_bell_trial_offer);
    e.register_template("BellPopupPanel2", build_bell_purchase_offer);
    e.register_template("Whistle", build_whistle_offer);
    e.register_template("Handcuff", build_handcuff_offer);
    e.register_template("Radio", build_radio_offer);
    e.register_template("EarnGold", build_earn_gold_offer);
    e.register_template("EarnCoin", build_earn_coin_offer);
}

}  // namespace sk
