// What the player hears and sees for each thing done at the stand: every action answers with a
// sound, items grow in when they come, and handed-over items are seen flying to where they went.
#include <functional>
#include <set>

#include "fx/GameSounds.h"
#include "platform/audio_source.h"
#include "tests/us_day/us_day_player.h"

namespace sk::test {
namespace {

// Plays the stand through taps and drags, then inspects the live object tree for what the player
// would notice. Sounds are found by walking every root for audio sources with a given clip, and
// flights by looking for a visible root called Glide. The first test is one long script in which
// each step relies on the plates, grill and selection left by the steps before it. The second
// measures sprite sizes and distances right after an action and again once time has passed.
class UsFeel : public UsDayPlayed {
protected:
    void SetUp() override {
        UsDayPlayed::SetUp();
        load_game_sounds(*engine);  // the silent device keeps each sound for as long as it lasts
    }
    // Walks depth first and appends to `out`, without skipping inactive objects, so a source on a
    // hidden object is found too.
    void sources_in(GameObject& o, std::vector<AudioSource*>& out) const {
        for (const auto& c : o.components())
            if (auto* s = dynamic_cast<AudioSource*>(c.get())) out.push_back(s);
        for (GameObject* child : o.children()) sources_in(*child, out);
    }
    // Searches afresh on each call, because objects come and go between frames; the pointers
    // should not be kept across them.
    std::vector<AudioSource*> sources(std::string_view clip) const {
        std::vector<AudioSource*> all, out;
        for (GameObject* r : engine->roots()) sources_in(*r, all);
        for (AudioSource* s : all)
            if (s->clip == clip) out.push_back(s);
        return out;
    }
    bool playing(std::string_view clip) const {
        for (AudioSource* s : sources(clip))
            if (s->is_playing()) return true;
        return false;
    }
    // Runs `act` once every sound of `clips` has died away; says whether one of them started.
    bool heard(const std::set<std::string>& clips, const std::function<void()>& act) {
        const auto any = [&] {
            for (const std::string& c : clips)
                if (playing(c)) return true;
            return false;
        };
        // Waits up to 3 seconds for silence, since the tail of an earlier sound would pass for a
        // new one: both bun steps expect plate_click. If the sound does not stop, `act` is not run
        // and the steps that follow miss its effect.
        if (!run_until([&] { return !any(); }, 3)) return false;
        act();
        // No frame is stepped between the action and this check, so the sound must still be
        // playing when `act` returns.
        return any();
    }
    // Needs an existing object with a SpriteRenderer; neither is checked for null.
    Vec2 drawn(std::string_view path) const { return object(path)->get<SpriteRenderer>()->size; }
    // A gliding picture on screen (once it lands it is hidden, kept for the next hand-over).
    const GameObject* glide_shown() const {
        for (GameObject* r : engine->roots())
            if (r->name == "Glide" && !r->destroyed() && r->active_in_hierarchy()) return r;
        return nullptr;
    }
    bool gliding() const { return glide_shown() != nullptr; }
};

TEST_F(UsFeel, EveryActionAtTheStandIsHeard) {
    // Day 3 is the first with cokes, which the crate step needs.
    open_level(3);
    start_the_day();
    struct Step {
        const char* what;
        // Alternatives, not a list to hear in full: one of them starting is enough.
        std::set<std::string> clips;
        std::function<void()> act;
    };
    // The order matters. Two buns fill both plates, so the third tap is refused; bun 0 then takes
    // the sausage and bun 1 the sauce, which leaves bun 0 plain for the customer.
    const std::vector<Step> steps = {
        {"a bun from the box", {"plate_click"}, [&] { tap("Stand/BunBox"); }},
        {"a second bun", {"plate_click"}, [&] { tap("Stand/BunBox"); }},
        {"the bun box when both plates are full", {"grunt"}, [&] { tap("Stand/BunBox"); }},
        {"a sausage on the grill", {"cooking_Tikki"}, [&] { tap("Stand/SausageBox"); }},
        {"a bun with no sausage yet", {"grunt"}, [&] { tap(bun(0)); }},
        {"the sausage turns perfect",
         {"happy"},
         [&] { run_until([&] { return picture_of(sausage(0)) == us_layout::pic::kSausages[2]; }, 15); }},
        {"picking the sausage up", {"pop"}, [&] { tap(sausage(0)); }},
        {"the sausage into its bun", {"bttn_click"}, [&] { tap(bun(0)); }},
        {"a sauce bottle picked up", {"pop"}, [&] { tap("RedSauce"); }},
        {"the sauce on the other bun", {"pop"}, [&] { tap(bun(1)); }},
        {"the hot dog dropped on the empty street", {"grunt"}, [&] { drag(bun(0), "Stand/Radio/Note1"); }},
        {"coke from the crate", {"bottle_click"}, [&] { tap("Stand/CokeCrate"); }},
        {"a customer served",
         {"customerEat", "drink", "drink2"},
         [&] {
             // A failed ASSERT leaves only this lambda, so the remaining steps still run.
             ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 20));
             Customer& c = *seated().front();
             // A coke order is served with the bottle from the step before; otherwise the hot dog
             // on plate 0 is used.
             if (c.holds(Orders::COKE)) {
                 tap(coke(0));
                 tap(path_of(c));
                 return;
             }
             for (const Orders want : c.myOrder)  // the first bun has a sausage and no sauce yet
                 if (is_hot_dog(want)) return hand_hot_dog(0, c, want);
         }},
        {"its coins picked up",
         {"coin_click"},
         [&] {
             const auto coins = [&] { return first_shown(pile, us_layout::kCounterPlaces); };
             ASSERT_TRUE(run_until(
                 [&] {
                     // Looks for coins before doing anything else, so a pile already lying there
                     // is taken at once. Otherwise play goes on, as the customer may still be
                     // waiting for the rest of the order.
                     if (coins()) return true;
                     tend_grills();
                     serve_someone();
                     restock();
                     return false;
                 },
                 40));
             tap(pile(*coins()));
         }},
        {"a burnt sausage",
         {"sausage_burn"},
         [&] {
             tap("Stand/SausageBox");
             // The result is ignored: if the sausage does not burn within 20 seconds, the missing
             // sound fails the step.
             run_until([&] { return picture_of(sausage(0)) == us_layout::pic::kSausages[3]; }, 20);
         }},
        {"the burnt sausage into the dustbin",
         {"dustbin"},
         [&] {
             tap(sausage(0));
             tap("Stand/dustbin");
         }},
        {"the pause button", {"button"}, [&] { tap("HUD/UIPanel/PauseButton"); }},
        {"going on", {"button"}, [&] { tap("HUD/PausePanel/Panel/ResumeButton"); }},
    };
    // EXPECT lets the script go on after a silent step, and the step's text names it in the
    // failure.
    for (const Step& s : steps) EXPECT_TRUE(heard(s.clips, s.act)) << s.what;
}

TEST_F(UsFeel, ItemsGrowInAndHandedOverItemsFlyToTheCustomer) {
    open_level(1);
    // Day 1 is guided, so the test waits until the guide asks for the first bun.
    ASSERT_TRUE(run_until([] { return US_Manager::_instance && US_Manager::_instance->clickfirstBun; }, 10));
    const Vec2 full = us_layout::kBunSize;
    tap("Stand/BunBox");
    EXPECT_LT(drawn(bun(0)).x, full.x) << "a new bun starts small";
    seconds(0.4f);
    // Exact equality: the growth must end on the full size itself, not merely close to it.
    EXPECT_EQ(drawn(bun(0)), full) << "and settles at its size";

    tap("Stand/SausageBox");
    ASSERT_TRUE(run_until([&] { return picture_of(sausage(0)) == us_layout::pic::kSausages[2]; }, 15));
    tap(sausage(0));
    EXPECT_GT(drawn(sausage(0)).x, us_layout::kSausageSize.x) << "a picked item bumps up";
    tap(bun(0));
    EXPECT_TRUE(gliding()) << "the sausage is seen flying into the bun";
    seconds(0.4f);
    EXPECT_FALSE(gliding()) << "and the flying picture is gone once it lands";
    EXPECT_EQ(drawn(bun(0)), full);

    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 10));
    Customer& c = *seated().front();
    tap(bun(0));
    tap(path_of(c));
    ASSERT_TRUE(gliding());
    const GameObject* glide = glide_shown();
    // Stops the test before the pointer is used below.
    ASSERT_NE(glide, nullptr);
    const float before = (glide->position() - c.game_object().position()).length();
    // Six frames at 120 a second are 0.05 seconds, well inside the 0.4 seconds allowed for a
    // landing above, so the picture should still be in the air.
    frames(6);
    EXPECT_LT((glide->position() - c.game_object().position()).length(), before) << "it flies toward the customer";
}

}  // namespace
}  // namespace sk::test
