#pragma once
// The gold panel (template "GoldPanel"): coins for a watched video, and the gold-bars offer.
// Closing it goes back to the shop that ran short (in the menu) or to the upgrades hub; opened
// from the front page, it closes back onto the front page.
#include <cstdint>

#include "menu/ShopPanel.h"

namespace sk {

class GoldPanel final : public ShopPanel {
public:
    static constexpr std::int32_t kCoinsPerVideo = 500;

    static inline Ref<GoldPanel> _instance;  // the gold panel created last
    // Opened by itself over the front page (its free-gold button), not from a shop: closing it
    // leaves the front page as it was.
    bool closesToFrontPage = false;

    void awake() override;
    void start() override;
    void Getcoins();
    void GetcoinsCallback();
    // The gold-bars offer, asked for from this panel.
    void Buy10GoldBars();
    void Cross();

    static void reset_shared() { _instance.reset(); }
};

}  // namespace sk
