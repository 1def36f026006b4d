#pragma once
// One builder per offer template (see specials_templates.h for the names and moments).
namespace sk {

class Engine;
class GameObject;

GameObject* build_bell_trial_offer(Engine& e, GameObject* parent);     // "BellPopupPanel"
GameObject* build_bell_purchase_offer(Engine& e, GameObject* parent);  // "BellPopupPanel2"
GameObject* build_whistle_offer(Engine& e, GameObject* parent);        // "Whistle"
GameObject* build_handcuff_offer(Engine& e, GameObject* parent);       // "Handcuff"
GameObject* build_radio_offer(Engine& e, GameObject* parent);          // "Radio"
GameObject* build_earn_gold_offer(Engine& e, GameObject* parent);      // "EarnGold"
GameObject* build_earn_coin_offer(Engine& e, GameObject* parent);      // "EarnCoin"

}  // namespace sk
