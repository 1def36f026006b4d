// The stand's radio, touched through the pointer on the US day.
#include <array>

#include "core/Customer.h"
#include "fx/SceneMusic.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "specials/Radio.h"
#include "specials_fixture.h"

namespace sk::test {

namespace {

class RadioTest : public SpecialsTest {
public:
    void radio_day() {
        returning_player();
        store().set_int("Radio", 1);
        play(6);
        until_day_runs();
        ASSERT_TRUE(stand().Radio && stand().Radio->active_in_hierarchy());
        radio = stand().Radio->get<Radio>();
        ASSERT_NE(radio, nullptr);
    }
    // The note shown, 1 to 4, or 0 when none is; -1 when more than one is.
    int note_shown() const {
        // Points at the scene's own Refs, so a note that is gone reads as empty and is skipped.
        const std::array<const Ref<GameObject>*, 4> notes = {&radio->node1, &radio->node2, &radio->node3,
                                                             &radio->node4};
        // The first visible note sets its number and a second turns it into -1. As -1 also counts
        // as shown, a third leaves it there.
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            if (*notes[i] && (*notes[i])->active_in_hierarchy()) shown = shown ? -1 : i + 1;
        return shown;
    }
    bool music() const { return radio->game_object().get<AudioSource>()->is_playing(); }
    bool front_pulses() const {
        auto* a = radio->radiofront ? radio->radiofront->get<Animator>() : nullptr;
        return a && a->enabled() && a->is_playing("pulse");
    }
    // A customer at the counter whose patience is running and far from used up.
    Customer* waiting_customer() {
        // Returns a raw pointer into the scene, good only while that customer exists. The limit of
        // 20 leaves room for the measurements that follow.
        for (const char* n : {"customer_0", "customer_1", "customer_2", "customer_3", "customer_4", "customer_5",
                              "customer_6", "customer_7"}) {
            auto* c = engine->find(n) ? engine->find(n)->get<Customer>() : nullptr;
            if (c && c->orderPlaced && c->myWaitingTime < 20) return c;
        }
        return nullptr;
    }
    // Null until radio_day() has run; the helpers above use it unchecked. It belongs to the loaded
    // scene.
    Radio* radio = nullptr;
};

}  // namespace

TEST_F(RadioTest, NotesCycleEveryTwoAndAHalfSecondsWhileItPlays) {
    radio_day();
    EXPECT_EQ(note_shown(), 0);
    EXPECT_FALSE(music());
    tap_world(radio->game_object());  // switched on; one frame has passed since the touch
    EXPECT_TRUE(Customer::radioPurchased);
    EXPECT_TRUE(music());
    EXPECT_TRUE(front_pulses());
    // (seconds after the touch, note shown): 0.671, 1.171, 2.0, then again from 2.5.
    const std::pair<double, int> steps[] = {{0.1, 1}, {0.7, 2}, {1.2, 3}, {2.05, 4}, {2.55, 1}, {3.2, 2}, {3.7, 3}};
    // The one frame already run since the touch.
    int done = 1;
    for (const auto& [t, note] : steps) {
        // Times count from the touch, not from the previous step, so rounding cannot add up: 0.1 s
        // is frame 12 and 0.7 s is frame 84, so 72 frames run between them.
        const int target = static_cast<int>(t * 120 + 0.5);
        frames(target - done);
        done = target;
        EXPECT_EQ(note_shown(), note) << "at " << t << " s";
    }
}

TEST_F(RadioTest, TwoTouchesWithinTheCycleSwitchItOffAndCancelTheNotes) {
    radio_day();
    tap_world(radio->game_object());
    // Past the change at 0.671 s and before the one at 1.171 s, so the second note is up and later
    // changes are still pending.
    seconds(0.8);
    ASSERT_EQ(note_shown(), 2);
    tap_world(radio->game_object());
    EXPECT_FALSE(Customer::radioPurchased);
    EXPECT_FALSE(music());
    EXPECT_FALSE(front_pulses());
    EXPECT_EQ(note_shown(), 0);
    EXPECT_FALSE(radio->is_invoking());
    // Longer than the whole 2.5 s cycle, so any change still waiting would have shown a note by
    // now.
    seconds(3);
    EXPECT_EQ(note_shown(), 0) << "a note change left over from the first cycle";
    // On again: the cycle starts from the first note.
    tap_world(radio->game_object());
    EXPECT_EQ(note_shown(), 1);
    seconds(0.6);
    EXPECT_EQ(note_shown(), 1);
    // 0.6 s is just before the change at 0.671 s and 0.7 s just after it. A timer left from the
    // first cycle would bring the second note at another moment.
    seconds(0.1);
    EXPECT_EQ(note_shown(), 2);
}

TEST_F(RadioTest, PatienceRunsAtHalfSpeedWhileItPlays) {
    radio_day();
    tap_world(radio->game_object());
    Customer* c = nullptr;
    ASSERT_TRUE(run_until([&] { return (c = waiting_customer()) != nullptr; }, 30));
    float before = c->myWaitingTime;
    seconds(2);
    // myWaitingTime counts up, so 2 s with the radio on add 1 and 2 s without it add 2. The
    // tolerance covers a few frames.
    EXPECT_NEAR(c->myWaitingTime - before, 1.0f, 0.03f);

    tap_world(radio->game_object());  // off
    // Read again after the tap, which itself runs two frames.
    before = c->myWaitingTime;
    seconds(2);
    EXPECT_NEAR(c->myWaitingTime - before, 2.0f, 0.03f);
}

TEST_F(RadioTest, TheDaysEndStopsItsOwnMusic) {
    radio_day();
    // The HUD must hold this very source, or it would silence another at the day's end.
    EXPECT_EQ(ui().radio_audio.get(), radio->game_object().get<AudioSource>());
    tap_world(radio->game_object());
    ASSERT_TRUE(music());
    handler().gameTimer = 0.5f;
    ASSERT_TRUE(run_until([&] { return ui().ending; }, 3));
    frames(2);
    EXPECT_FALSE(music());
    EXPECT_FALSE(Customer::radioPurchased);
    EXPECT_EQ(note_shown(), 0);
}

// Only the tune gives way to the radio; the street sound plays on. Both ways of switching off, the
// touch and the day's end, must bring the tune back.
TEST_F(RadioTest, ItsTuneTakesTheStandsTunesPlaceAndGivesItBack) {
    radio_day();
    SceneMusic* scene = SceneMusic::instance.get();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->tune && scene->street);
    EXPECT_TRUE(scene->tune->is_playing());
    tap_world(radio->game_object());
    EXPECT_TRUE(music());
    EXPECT_FALSE(scene->tune->is_playing()) << "two tunes at once";
    EXPECT_TRUE(scene->street->is_playing()) << "the street goes quiet for the radio";
    tap_world(radio->game_object());
    EXPECT_TRUE(scene->tune->is_playing());
    // The day's end switches the radio off, and the stand's tune comes back with it.
    tap_world(radio->game_object());
    handler().gameTimer = 0.5f;
    ASSERT_TRUE(run_until([&] { return ui().ending; }, 3));
    frames(2);
    EXPECT_FALSE(music());
    EXPECT_TRUE(scene->tune->is_playing());
}

}  // namespace sk::test
