// The loading screens: the full screen that carries the player into a day, and the short bar
// before the achievements panel. Both show one of the loading tips.
#include <algorithm>

#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "menu/Loader.h"
#include "menu/Loader2.h"
#include "core/LoadingHints.h"
#include "menu/SceneChange.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

struct Bar {
    Image* fill;
    Label* hint;
};

Bar bar_with_hint(Engine& e, GameObject& parent, Vec2 pos, float width, float hint_px) {
    GameObject& back = make_element(e, "Bar", parent, pos, {width, 70});
    add_image(back, "hud/bar-back");
    GameObject& fill = make_element(e, "Fill", back, {0, 0}, {width - 20, 46});
    Image& image = add_image(fill, "hud/bar-fill");
    image.fill = FillMethod::Horizontal;
    image.fill_amount = Loader::kStartFill;
    const float tip_width = width + 100;
    GameObject& tip = make_element(e, "Hint", parent, {pos.x, pos.y - 150}, {tip_width, 150});
    add_image(tip, "hud/notice");
    // Between the notice's two stars, which take up the outer 15% of its width on each side.
    // One size for all eight tips: the size at which the widest of them fits.
    const Vec2 box{tip_width * 0.7f, 110};
    float px = hint_px;
    for (std::string_view t : loading_hints()) px = std::min(px, fitting_font(e, t, hint_px, box));
    Label& hint = add_label(make_element(e, "Text", tip, {0, 0}, box), loading_hint(0), px, kCream);
    return {&image, &hint};
}

}  // namespace

GameObject& build_loading_screen(Engine& e) {
    GameObject& screen = make_canvas(e, kLoadingScreenName, 50);
    add_image(make_element(e, "Backdrop", screen, {0, 0}, {kDesignWidth, kDesignHeight}), "menu/backdrop");
    cover(e, "Cover", screen, rgb(0x5A2E12, 0.28f));
    add_image(make_element(e, "Cook", screen, {-600, -130}, {480, 640}), "menu/chef");
    ribbon(e, "Title", screen, {170, 240}, {800, 176}, "加载中……");
    const Bar bar = bar_with_hint(e, screen, {170, 60}, 1000, 56);
    Loader& loader = screen.add<Loader>();
    loader.loader = bar.fill;
    loader.loader_text = bar.hint;
    screen.set_active(false);
    return screen;
}

GameObject& build_achievements_bar(Engine& e, GameObject& root) {
    GameObject& holder = make_element(e, "AchievementsLoading", root, {0, 0}, {kDesignWidth, kDesignHeight});
    cover(e, "Cover", holder);
    GameObject& body = panel(e, "Panel", holder, {0, 0}, {1200, 560});
    text(e, "Title", body, {0, 170}, {800, 100}, "成就加载中……", 72, kInk);
    const Bar bar = bar_with_hint(e, body, {0, 40}, 900, 48);
    Loader2& loader = holder.add<Loader2>();
    loader.loader = bar.fill;
    loader.loader_text = bar.hint;
    holder.set_active(false);
    return holder;
}

}  // namespace sk::menu_parts
