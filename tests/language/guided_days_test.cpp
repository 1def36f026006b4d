// The first, guided day of each stand played through in English by the bot, through the
// pointer: every guide bubble, goal banner, notice and the end-of-day panel shows English that
// fits its box, looked at as the day goes.
#include <set>
#include <string>

#include <fmt/format.h>

#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/text_language.h"
#include "platform/ui.h"
#include "tests/bot/us_day_fixture.h"
#include "tests/language/language_fixture.h"

namespace sk::test {
namespace {

constexpr float kPixelsPerUnit = 108;  // 1080 pixels over the camera's 10 units

class GuidedDayInEnglish : public UsDayTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override { set_language(Language::Chinese); }

    // What is wrong with the shown texts now: Chinese left, or a text outside its box.
    void look(GameObject& o) {
        if (!o.active_in_hierarchy()) return;
        if (auto* l = o.get<Label>(); l && !l->text().empty() && l->is_active_and_enabled()) {
            seen.insert(l->text());
            const Vec2 box = element_size(o);
            float w = 0, h = 0;
            engine->backend().measure_text(l->text(), l->font_px, box.x, w, h);
            if (has_chinese(l->text())) problems.insert(fmt::format("{} \"{}\" is Chinese", o.path(), l->text()));
            if (w > box.x + 0.5f || h > box.y + 0.5f)
                problems.insert(fmt::format("{} \"{}\" {:.0f}x{:.0f} in {:.0f}x{:.0f}", o.path(), l->text(), w, h, box.x,
                                            box.y));
        }
        if (auto* t = o.get<WorldText>(); t && !t->text().empty() && t->is_active_and_enabled()) {
            seen.insert(t->text());
            if (has_chinese(t->text())) problems.insert(fmt::format("{} \"{}\" is Chinese", o.path(), t->text()));
            float w = 0, h = 0;
            const float wrap = t->box_width * kPixelsPerUnit;
            engine->backend().measure_text(t->text(), t->height * kPixelsPerUnit, wrap, w, h);
            Vec2 room{wrap > 0 ? wrap : w, h};
            // A guide bubble's words stay inside the bubble, with its rim left clear.
            if (GameObject* bubble = o.parent(); bubble && bubble->name == "Bubble")
                if (auto* s = bubble->get<SpriteRenderer>()) room = (s->size - Vec2{0.3f, 0.3f}) * kPixelsPerUnit;
            // A welcome's words stay on their sign.
            if (GameObject* sign = o.find("Sign"))
                if (auto* s = sign->get<SpriteRenderer>()) room = s->size * kPixelsPerUnit;
            if (w > room.x + 0.5f || h > room.y + 0.5f)
                problems.insert(fmt::format("{} \"{}\" {:.0f}x{:.0f} in {:.0f}x{:.0f}", o.path(), t->text(), w, h,
                                            room.x, room.y));
        }
        for (GameObject* c : o.children()) look(*c);
    }
    void look() {
        for (GameObject* r : engine->roots()) look(*r);
    }
    std::string joined() const {
        std::string out;
        for (const std::string& p : problems) out += p + "\n";
        return out;
    }
    std::set<std::string> problems;
    std::set<std::string> seen;  // every text shown during the day
};

TEST_P(GuidedDayInEnglish, EveryShownTextIsEnglishAndFitsFromTheFirstStepToTheDaysEnd) {
    // Later days explain each special item bought: all four are owned there.
    start(GetParam(), 2, [level = GetParam()](Engine& e) {
        if (level % 10 == 1) return;
        for (const char* key : {"BellsTut", "WhistlesTut", "cupcakeTut", "radioTut"}) e.store().set_int(key, 1);
    });
    set_language(Language::English);
    MenuManager::cupcakeNo = get_owned("Cupcake");
    MenuManager::handcuffNo = get_owned("Handcuff");
    LevelManager::levelNo = setup.level;
    engine->load_scene(LevelManager::scene_of(setup.level));
    const int days_before = bot->days_seen();
    int frames_left_after_the_day = 4 * 120;  // the end panel counts the coins up
    for (int f = 0; f < 400 * 120 && frames_left_after_the_day > 0; ++f) {
        bot->before_frame(*engine);
        engine->step(1.0f / 120);
        if (bot->days_seen() > days_before) --frames_left_after_the_day;
        if (f % 4 == 0) look();
    }
    EXPECT_GT(bot->days_seen(), days_before) << "the day ended";
    const GameObject* end = engine->find("HUD/GameOverPanel");
    ASSERT_TRUE(end && end->active_in_hierarchy());
    look();
    EXPECT_EQ(joined(), "");
    EXPECT_TRUE(seen.contains("A successful day!") || seen.contains("Target missed today, try again!"));
    if (GetParam() % 10 != 1) {
        EXPECT_TRUE(seen.contains(" Ring the bell to call more customers")) << "the bell explained";
    }
}

// The guided first day of each stand, and a second day that explains the special items.
INSTANTIATE_TEST_SUITE_P(Days, GuidedDayInEnglish, ::testing::Values(1, 11, 21, 31, 2, 15, 25, 35));

}  // namespace
}  // namespace sk::test
