// Template "AchievementsPanel": the nine lifetime counters, one line each, with their three
// achievements side by side (progress, reward, and the claim button or the tick).
#include <array>
#include <string>

#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "core/AchievementChild.h"
#include "core/PlayOnShow.h"
#include "menu/AchievementUpgrade.h"
#include "menu/AchievementsPanel.h"
#include "platform/animator.h"
#include "platform/audio_source.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// Holds views only, so the entries must refer to text that lives as long as the program, as the
// literals below do.
struct StatisticLook {
    std::string_view name;  // object name of the line
    std::string_view icon;
    std::string_view shown;
};

// In the order of the statistics (core/Achievements.h).
constexpr std::array<StatisticLook, kStatistics> kLooks{{
    {"Customers", "menu/stat-customers", "服务顾客"},
    {"Perfects", "menu/stat-perfect", "完美服务"},
    {"Burgers", "menu/stat-burger", "售出汉堡"},
    {"Fries", "menu/stat-fries", "售出薯条"},
    {"Cokes", "menu/stat-coke", "售出可乐"},
    {"Thieves", "menu/stat-thief", "抓住小偷"},
    {"Noodles", "menu/stat-noodles", "售出面条"},
    {"Pizzas", "menu/stat-pizza", "售出披萨"},
    {"Hotdogs", "menu/stat-hotdog", "售出热狗"},
}};

constexpr float kLineTop = 316, kLineStep = 87, kLineWidth = 1640, kLineHeight = 80;
constexpr float kCellWidth = 410, kCellsLeft = -440;
// The count is not known while a cell is being built, so the progress label is created with this
// text.
constexpr std::string_view kLongestProgress = "1000/1000";

// Centre of a cell within its line. Tier 0 gives -440 + 205 + 10 = -225 and tier 2 gives 595; with
// cells 394 wide the last one ends at 792, inside the line's half width of 820.
float cell_x(std::size_t tier) { return kCellsLeft + kCellWidth / 2 + kCellWidth * static_cast<float>(tier) + 10; }

// Builds one cell for the achievement with the given overall row number. The cell is set up with
// keys, threshold and parts only; no stored progress is read here.
AchievementChild& build_cell(Engine& e, GameObject& line, AchievementUpgrade& controller, std::size_t row) {
    const Achievement a = achievement(row);
    GameObject& cell = make_element(e, "Tier" + std::to_string(a.tier + 1), line, {cell_x(a.tier), 0},
                                    {kCellWidth - 16, kLineHeight - 6});
    add_image(cell, "menu/achievement-cell");
    AchievementChild& child = cell.add<AchievementChild>();
    // The child gets strings of its own for the three storage keys, so it does not depend on the
    // local achievement record.
    child.myStoredVariableAchReached = std::string(a.reached);
    child.myStoredCountVariable = std::string(a.count);
    child.myMaxValue = a.threshold;
    child.myClaimStoredKey = std::string(a.claimed);

    // Progress: the count over the threshold, over a thin bar that fills towards it.
    Label& progress = text(e, "Progress", cell, {-110, 8}, {170, 44}, kLongestProgress, 36, kInk);
    child.myAch = &progress;
    GameObject& barBack = make_element(e, "Bar", cell, {-110, -22}, {160, 14});
    add_image(barBack, "", rgb(0x6E3B1F, 0.25f));
    // Same size as the bar behind it. With horizontal fill the image is cut by a fraction and not
    // resized, so a fraction of 0.25 shows 40 of the 160 units.
    GameObject& fill = make_element(e, "Fill", barBack, {0, 0}, {160, 14});
    Image& bar = add_image(fill, "", rgb(0xF5B528));
    bar.fill = FillMethod::Horizontal;
    child.myBar = &bar;

    // The reward.
    const bool coins = a.reward.kind == RewardKind::Coins;
    // The two pictures have different proportions: the coin is square, the gold bar wider than
    // high.
    add_image(make_element(e, "RewardIcon", cell, {-2, 2}, {coins ? 46.0f : 54.0f, coins ? 46.0f : 36.0f}),
              coins ? "hud/coin" : "hud/gold-bar");
    text(e, "Reward", cell, {50, 2}, {56, 44}, std::to_string(a.reward.amount), 36, kInk, TextAlign::Left);

    // The claim button while the reward waits, the tick once it is taken.
    Button& claim = button(e, "ClaimButton", cell, {138, 0}, {110, 60}, "hud/button-green", "领取", 34);
    // Pulses whenever it shows, in unscaled time: a level's time stands still while the panel is open.
    claim.game_object().add<Animator>().use_unscaled_time = true;
    claim.game_object().add<PlayOnShow>().clip = "pulse";
    // The callback keeps a Ref and the row number, so a click after the controller is gone does
    // nothing.
    Ref<AchievementUpgrade> link = &controller;
    claim.add_click([link, row] {
        if (link) link->Claim(row);
    });
    // Button and tick share the same spot at x = 138 and both start hidden. Whoever shows one has
    // to hide the other, or they overlap.
    claim.game_object().set_active(false);
    child.myClaimButton = &claim.game_object();
    GameObject& tick = make_element(e, "Tick", cell, {138, 0}, {60, 60});
    add_image(tick, "menu/tick");
    tick.add<PlayOnShow>().tween = &pop_in(tick);
    tick.set_active(false);
    child.myTick = &tick;
    return child;
}

// Builds one statistic's line. The index s chooses the look, the height and the rows, so the order
// of kLooks must match the order of the achievements.
void build_line(Engine& e, GameObject& body, AchievementUpgrade& controller, std::size_t s) {
    const StatisticLook& look = kLooks[s];
    const float y = kLineTop - kLineStep * static_cast<float>(s);
    GameObject& line = make_element(e, std::string(look.name), body, {0, y}, {kLineWidth, kLineHeight});
    // Even and odd lines differ only in opacity, which gives the list its stripes.
    add_image(line, "", s % 2 == 0 ? rgb(0xF3C98B, 0.35f) : rgb(0xF3C98B, 0.12f));
    add_image(make_element(e, "Icon", line, {-770, 0}, {72, 72}), look.icon);
    text(e, "Name", line, {-605, 0}, {220, 60}, look.shown, 44, kInk, TextAlign::Left);
    for (std::size_t tier = 0; tier < kTiers; ++tier) {
        // Rows run through all tiers of one statistic before the next: with three tiers, statistic
        // 2 and tier 1 give row 7. The same number picks the achievement, the slot in myChild and
        // the argument of Claim, so all three must count alike.
        const std::size_t row = s * kTiers + tier;
        controller.myChild[row] = &build_cell(e, line, controller, row);
    }
}

GameObject* build_achievements_panel(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "AchievementsPanel", parent);
    AchievementsPanel& panel = root.add<AchievementsPanel>();
    // Lives on the root and is created before the lines, because each cell registers with it and
    // links its claim button to it.
    AchievementUpgrade& controller = root.add<AchievementUpgrade>();
    controller.claimSound = &root.add<AudioSource>("coinAdd");
    cover(e, "Cover", root);
    GameObject& body = menu_style::panel(e, "Panel", root, {0, -20}, {1800, 1020});
    // Played straight away, so the body pops in when the template is built rather than waiting for
    // a later show.
    pop_in(body).play_forward();
    ribbon(e, "Heading", body, {0, 470}, {640, 150}, "成就");
    controller.totalGoldText = &balance(e, "Golds", body, {-560, 410}, "hud/gold-bar");
    controller.totalCoinsText = &balance(e, "Coins", body, {560, 410}, "hud/coin");
    Ref<AchievementsPanel> link = &panel;
    close_button(e, "CloseButton", body, {830, 450}).add_click([link] {
        if (link) link->Close();
    });
    for (std::size_t s = 0; s < kStatistics; ++s) build_line(e, body, controller, s);
    return &root;
}

}  // namespace

// Only stores the builder under its name; the panel's objects are created when the template is
// instantiated.
void register_achievements_panel(Engine& e) { e.register_template("AchievementsPanel", build_achievements_panel); }

}  // namespace sk::menu_parts
