#pragma once
// The pieces every in-level offer is built from, in one look: a dimmed screen that blocks the day
// beneath, a card under a striped awning that pops in, a title ribbon, the offered item in soft
// rays, texts, price pills and round-cornered buttons.
#include <cstdint>
#include <string_view>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace sk::offer_parts {

inline constexpr Vec2 kPanelSize{1100, 720};

namespace pic {
inline constexpr std::string_view kPanel = "specials/offer-panel";
inline constexpr std::string_view kRibbon = "specials/ribbon";
inline constexpr std::string_view kClose = "specials/close";
inline constexpr std::string_view kRays = "specials/rays";
inline constexpr std::string_view kPricePill = "specials/price-pill";
inline constexpr std::string_view kVideo = "specials/video";
inline constexpr std::string_view kBurst = "specials/burst";
inline constexpr std::string_view kGreen = "specials/button-green";
inline constexpr std::string_view kOrange = "specials/button-orange";
inline constexpr std::string_view kBlue = "specials/button-blue";
inline constexpr std::string_view kGoldBar = "hud/gold-bar";
inline constexpr std::string_view kCoin = "hud/coin";
inline constexpr std::string_view kBell = "US/bell";
inline constexpr std::string_view kWhistle = "US/whistle";
inline constexpr std::string_view kHandcuffs = "US/handcuffs";
inline constexpr std::string_view kRadio = "US/radio";
inline constexpr std::string_view kCupcake = "US/cupcake";
}  // namespace pic

inline constexpr unsigned kInk = 0x3B1E17;    // text on the card
inline constexpr unsigned kAlert = 0xD7261E;  // amounts lost

enum class Currency { Gold, Coins };

struct OfferFrame {
    GameObject* root = nullptr;   // full screen, blocks touches to the day beneath
    GameObject* panel = nullptr;  // the card; children are placed relative to its centre
};

// The offer's root under `parent` (a canvas root is made when there is none), the dim, the card
// with its pop-in, and the title on its ribbon.
OfferFrame make_offer_frame(Engine& e, GameObject* parent, std::string_view name, std::string_view title);

// The item's picture of `size` (reference pixels) at `pos`, over slowly turning rays.
GameObject& add_item(Engine& e, GameObject& panel, std::string_view name, Vec2 pos, Vec2 size,
                     std::string_view picture);
Label& add_text(Engine& e, GameObject& panel, std::string_view name, Vec2 pos, Vec2 box, std::string_view text,
                float font_px, unsigned color = kInk);
// A dark pill with the currency's icon and the amount.
GameObject& add_price(Engine& e, GameObject& panel, std::string_view name, Vec2 pos, Currency currency,
                      std::int32_t amount);
Button& add_button(Engine& e, GameObject& panel, std::string_view name, Vec2 pos, std::string_view picture,
                   std::string_view text);
// The round close button at the card's top right corner.
Button& add_close(Engine& e, GameObject& panel);

}  // namespace sk::offer_parts
