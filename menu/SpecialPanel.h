#pragma once
// The special-items shop (template "SpecialPanel"): the bell, the whistle and the radio, bought
// once with gold bars, and handcuffs and cupcakes, bought with coins and used up during the days.
#include <cstdint>
#include <string>
#include <vector>

#include "menu/ShopPanel.h"

namespace sk {

class SpecialPanel final : public ShopPanel {
public:
    std::int32_t bellValue = 0, whistleValue = 0, handcuffValue = 0, cupcakeValue = 0, radioValue = 0;
    std::vector<std::string> itemUsage;  // help text by item number
    Ref<GameObject> bell_tex, bell_gold, bell_tick, bell_btn;
    Ref<GameObject> radio_tex, radio_gold, radio_tick, radio_btn;
    Ref<GameObject> whistle_tex, whistle_gold, whistle_tick, whistle_btn;
    Ref<Label> handcuffCountText, cupcakeCountText;  // how many the player holds
    Ref<GameObject> cupcake_btn;  // rests while a full stock is held

    static constexpr std::int32_t kCupcakesBought = 3;  // a purchase refills the stock to three

    void on_enable() override;
    void Bell();
    void Whistle();
    void Radio();
    void HandCuffs();
    void Cupcake();
    void ClickedHelp(std::int32_t itemNo);
    void Cross();

private:
    struct OneTime;
    void BuyOnce(const OneTime& item);
    void BuyUsedUp(bool cupcake);
    void MarkOwned();
    void ShowCounts();
};

}  // namespace sk
