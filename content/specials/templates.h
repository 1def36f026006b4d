#pragma once
// The in-level offer templates: "BellPopupPanel" (bell trial), "BellPopupPanel2" (bell
// purchase), "Whistle" (whistle and handcuffs for the next try), "Handcuff" (after a theft),
// "Radio" (radio and cupcakes after a failed day), and the earn offers "EarnGold" and "EarnCoin".
namespace sk {

class Engine;

// Registers every offer template; later calls on the same engine do nothing.
void register_special_offer_templates(Engine& e);

}  // namespace sk
