// The daily gifts panel of the menu scene: a week of gifts, six cards and a big seventh, each
// with its day, its picture and what it pays; locked until its day comes, glowing while it waits,
// stamped once it is claimed.
#include <fmt/format.h>
#include <array>
#include <string>

#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "core/PlayOnShow.h"
#include "menu/DailyPanel.h"
#include "menu/GiftButton.h"
#include "menu/MenuBalances.h"
#include "platform/animator.h"
#include "platform/audio_source.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

struct Gift {
    GiftType type;
    std::int32_t value;
    std::string_view picture;
};

// A week that pays a little more each day, coins and gold bars in turn, and ends on a chest of gold.
constexpr std::array<Gift, DailyPanel::kCycleDays> kWeek{{
    {GiftType::coin, 100, "menu/gift-coins"},
    {GiftType::coin, 200, "menu/gift-coins"},
    {GiftType::goldbar, 1, "menu/gift-gold"},
    {GiftType::coin, 300, "menu/gift-coin-bag"},
    {GiftType::goldbar, 2, "menu/gift-gold"},
    {GiftType::coin, 500, "menu/gift-coin-bag"},
    {GiftType::goldbar, 5, "menu/gift-chest"},
}};

constexpr Vec2 kCard{196, 330}, kBigCard{340, 420};
constexpr float kCardsY = -20, kCardStep = 212, kFirstCardX = -740;
const std::array<std::string_view, DailyPanel::kCycleDays> kDays{"第1天", "第2天", "第3天", "第4天",
                                                                 "第5天", "第6天", "第7天"};

std::string amount_text(const Gift& g) {
    return g.type == GiftType::coin ? fmt::format("金币 {}", g.value) : fmt::format("金条 {}", g.value);
}

void build_card(Engine& e, GameObject& gifts, const Gift& g, std::size_t day) {
    const bool big = day + 1 == DailyPanel::kCycleDays;
    const Vec2 size = big ? kBigCard : kCard;
    const float x = big ? kFirstCardX + kCardStep * 6 + (kBigCard.x - kCard.x) / 2 + 20
                        : kFirstCardX + kCardStep * static_cast<float>(day);
    GameObject& card =
        make_element(e, "Gift" + std::to_string(day + 1), gifts, {x, big ? kCardsY + 20 : kCardsY}, size);

    // Behind the card: the glow of a gift waiting to be claimed.
    GameObject& glow = make_element(e, "Glow", card, {0, 0}, {size.x * 256 / 196, size.y * 390 / 330});
    add_image(glow, "menu/gift-glow");
    glow.add<Animator>().use_unscaled_time = true;
    glow.add<PlayOnShow>().clip = "pulse";
    add_image(make_element(e, "Face", card, {0, 0}, size), big ? "menu/gift-card-big" : "menu/gift-card");

    card.add<Button>();
    GiftButton& gift = card.add<GiftButton>();
    gift.type = g.type;
    gift.value = g.value;
    gift.claimableGlow = &glow;

    text(e, "Day", card, {0, size.y / 2 - 40}, {size.x - 30, 50}, kDays[day], big ? 46 : 40, kCream);
    const float art = big ? 230 : 140;
    add_image(make_element(e, "Picture", card, {0, big ? 10.0f : 6.0f}, {art, art}), g.picture);
    text(e, "Amount", card, {0, -size.y / 2 + 44}, {size.x - 30, 50}, amount_text(g), big ? 44 : 36, kInk);

    // Over the card: the cover of a day still to come, and the stamp of a gift taken.
    GameObject& locked = make_element(e, "Locked", card, {0, 0}, size);
    add_image(locked, big ? "menu/gift-cover-big" : "menu/gift-cover");
    add_image(make_element(e, "Padlock", locked, {0, 10}, {90, 100}), "US/lock");
    gift.lockedCover = &locked;
    GameObject& stamp = make_element(e, "HintImage", card, {0, 0}, size);
    add_image(stamp, big ? "menu/gift-cover-big" : "menu/gift-cover");
    add_image(make_element(e, "Tick", stamp, {0, 10}, {120, 120}), "menu/tick");
    GameObject& taken = make_element(e, "Taken", stamp, {0, -size.y / 2 + 44}, {size.x - 24, 64});
    add_image(taken, "hud/button-green");
    text(e, "Text", taken, {0, 3}, {size.x - 60, 48}, "已领取", 40, kCream);
    stamp.add<PlayOnShow>().tween = &pop_in(stamp);
    stamp.set_active(false);
}

}  // namespace

DailyPanel& build_daily_panel(Engine& e, GameObject& root, GameObject& hint) {
    GameObject& holder = make_element(e, "DailyGifts", root, {0, 0}, {kDesignWidth, kDesignHeight});
    DailyPanel& daily = holder.add<DailyPanel>();
    daily.hint = &hint;
    daily.claimSound = &holder.add<AudioSource>("coinAdd");

    GameObject& shown = make_element(e, "Panel", holder, {0, 0}, {kDesignWidth, kDesignHeight});
    daily.panel = &shown;
    cover(e, "Cover", shown);
    GameObject& body = panel(e, "Body", shown, {0, -20}, {1740, 860});
    shown.add<PlayOnShow>().tween = &pop_in(body);
    ribbon(e, "Heading", body, {0, 410}, {700, 160}, "每日礼物");
    auto& balances = body.add<MenuBalances>();
    balances.goldText = &balance(e, "Golds", body, {-560, 340}, "hud/gold-bar");
    balances.coinsText = &balance(e, "Coins", body, {560, 340}, "hud/coin");
    Ref<DailyPanel> link = &daily;
    close_button(e, "CloseButton", body, {800, 380}).add_click([link] {
        if (link) link->ClosePanel();
    });
    text(e, "Note", body, {0, -330}, {1400, 70}, "每天登录都能领取一份礼物，第7天有大奖！", 44, kInk);

    GameObject& gifts = make_element(e, "Gifts", body, {0, 0}, {1600, 460});
    daily.giftParent = &gifts;
    for (std::size_t day = 0; day < kWeek.size(); ++day) build_card(e, gifts, kWeek[day], day);
    shown.set_active(false);
    return daily;
}

}  // namespace sk::menu_parts
