// The menu's help panel: how a day is played, and a small shop scene that plays in a loop.
#include <string>

#include "content/menu/equipment_items.h"
#include "content/stand/item_kit.h"
#include "kitchen/ItemFeel.h"
#include "platform/audio_source.h"
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "fx/effects/AnimationPlayer.h"
#include "menu/Eyes.h"
#include "menu/tutorial.h"
#include "platform/animator.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// Builds the hidden help panel under the menu's root: the numbered steps on the left, a staged
// purchase on the right. The builder makes the pictures, price, label and hand once, then gives
// pointers to them to the `tutorial` component on the root. The help button goes through `Eyes`
// and then `tutorial`, while the close button goes through `Eyes` alone. Both components must
// exist before the builder runs.
constexpr std::string_view kSteps[] = {
    "1. 顾客来到柜台，头顶的牌子会显示他们想要的食物。",
    "2. 点击或拖动食物，把它送给点餐的顾客。",
    "3. 收起顾客留下的金币，赚够目标金币就能过关。",
    "4. 用金币和金条升级设备，服务更多的顾客！",
};

}  // namespace

void build_help_panel(Engine& e, GameObject& root, GameObject& help_button, GameObject& cook) {
    register_effect_clips();
    GameObject& holder = make_element(e, "HelpPanel", root, {0, 0}, {kDesignWidth, kDesignHeight});
    cover(e, "Cover", holder);
    GameObject& body = panel(e, "Panel", holder, {0, -20}, {1440, 840});
    ribbon(e, "Heading", body, {0, 400}, {760, 168}, "玩法说明");

    // The rows sit at y 210, 75, -60 and -195, so boxes 120 high keep 15 free between them. The
    // bound is written out, so a step added to kSteps appears only when the 4 is raised too.
    for (int i = 0; i < 4; ++i)
        text(e, "Step" + std::to_string(i + 1), body, {-300, 210 - 135.0f * i}, {700, 120}, kSteps[i], 44, kInk,
             TextAlign::Left);

    GameObject& demo = make_element(e, "Demo", body, {390, 20}, {440, 560});
    // A touch on the demonstration buys nothing, and says so as any touch that cannot act does.
    stand_items::add_feel(demo, false).pickedSound.reset();
    // The click handler keeps this Ref and tests it before the shake, so an empty one makes the
    // click do nothing.
    Ref<GameObject> shaken = &demo;
    demo.add<Button>().add_click([shaken] {
        if (shaken) refuse_touch(*shaken);
    });
    // A demonstration, plainly marked: a stamp on it, a line under it, and the grill's real price.
    text(e, "DemoTitle", demo, {0, 230}, {420, 70}, "演示：升级设备", 52, kRed);
    GameObject& image1 = make_element(e, "Image1", demo, {0, 50}, {360, 300});
    add_image(image1, "menu/help-item");
    // Same place and size as Image1, and hidden at first, so swapping which of the two is active
    // reads as one picture changing.
    GameObject& image2 = make_element(e, "Image2", demo, {0, 50}, {360, 300});
    add_image(image2, "menu/help-item-bought");
    image2.set_active(false);
    GameObject& stamp = make_element(e, "DemoStamp", demo, {-150, 140}, {150, 64});
    stamp.set_local_rotation(12);
    add_image(stamp, "hud/button-orange");
    text(e, "Text", stamp, {0, 3}, {120, 48}, "演示", 38, kCream);
    text(e, "DemoNote", demo, {-80, -300}, {300, 44}, "演示购买，不花金币", 30, kInk);

    GameObject& price = make_element(e, "PriceText", demo, {0, -170}, {300, 96});
    add_image(price, "hud/button-orange");
    add_image(make_element(e, "Coin", price, {-90, 2}, {70, 70}), "hud/coin");
    // Read from the first equipment item's first coin price, so the scene follows that table. The
    // list needs at least one item.
    text(e, "Text", price, {30, 4}, {150, 70}, std::to_string(equipment_items().front().coins[0]), 52, kCream);
    // Shares the price's place and size and starts hidden, so the two must be switched as a pair
    // or they overlap.
    GameObject& select = make_element(e, "SelectText", demo, {0, -170}, {300, 96});
    add_image(select, "hud/button-green");
    text(e, "Text", select, {0, 4}, {250, 70}, "已购买", 52, kCream);
    select.set_active(false);

    GameObject& hand = make_element(e, "Hand", demo, {110, -240}, {120, 140});
    add_image(hand, "hud/hand");
    hand.add<Animator>().use_unscaled_time = true;

    Button& close = close_button(e, "CloseButton", body, {660, 360});
    holder.set_active(false);

    // The result of get is used without a test: the root must already carry `tutorial`, which
    // build_menu_scene adds before calling here.
    auto& tut = *root.get<tutorial>();
    tut.tutorialpanel = &holder;
    tut.image1 = &image1;
    tut.image2 = &image2;
    tut.tutorial_hand = &hand;
    tut.price_text = &price;
    tut.select_bttn_text = &select;
    tut.i_bttn = &help_button;
    tut.handClip = std::string(kCanvasPointingClip);
    auto& attention = help_button.add<Animator>();
    attention.use_unscaled_time = true;
    attention.play("pulse");

    // As with `tutorial`, the cook must already have its `Eyes`. It gets the same holder that
    // `tutorial` holds, so both act on one panel.
    Eyes& eyes = *cook.get<Eyes>();
    eyes.tutorial_panel = &holder;
    auto* help = help_button.get<Button>();
    // The captures are plain references, so the cook and the root have to live as long as the help
    // button can be clicked.
    help->add_click([&eyes, &tut] {
        eyes.Ontotorialpanel();
        tut.Tutorial_panel();
    });
    close.add_click([&eyes] { eyes.Closetutorialpanel(); });
}

}  // namespace sk::menu_parts
