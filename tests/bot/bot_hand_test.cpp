// The bot's hand keeps to a person's limits: a reaction delay before each action, at most three
// actions a second, drags that cross the screen over real frames, and nothing but pointer events.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/bot/bot_fixture.h"

namespace sk::test {
namespace {

using Kind = PlatformEvent::Kind;

// Runs 1200 frames with a strategy that asks for a tap whenever it is consulted, so the pace seen
// here comes from the hand alone.
TEST_F(BotTest, NeverMoreThanThreeActionsInAnySecond) {
    play_with([](const BotView& v, const BotMoment&) {
        return PointerAction::tap(v.screen_point(*v.find("Pad")), "pad");
    });
    seconds(10);
    const auto& pad = component<PadLog>("Pad");
    ASSERT_GE(pad.downs.size(), 28u);  // the hand keeps busy...
    // Presses a third of a second apart span 10 s after 30 gaps, which makes 31 presses the
    // ceiling; the lower bound of 28 leaves room for the first reaction.
    EXPECT_LE(pad.downs.size(), 31u);  // ...but never faster than three a second
    for (std::size_t i = 1; i < pad.downs.size(); ++i)
        EXPECT_GE(pad.downs[i] - pad.downs[i - 1], 1.0 / 3 - 1e-6) << "taps " << i - 1 << " and " << i;
    // Compares each press with the third one after it, so no four presses fit inside one second;
    // the 1e-6 absorbs rounding in the summed frame times.
    for (std::size_t i = 0; i + 3 < pad.downs.size(); ++i) EXPECT_GE(pad.downs[i + 3] - pad.downs[i], 1.0 - 1e-6);
    EXPECT_GE(pad.ups + 1, static_cast<int>(pad.downs.size()));  // the last tap may still be held
    EXPECT_LE(pad.ups, static_cast<int>(pad.downs.size()));
}

// Both values are in seconds; the press is accepted from reaction minus jitter up to reaction plus
// jitter, with a little slack for frames.
struct ReactionCase {
    double reaction;
    double jitter;
};

class ReactionTest : public BotTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionTest, TheFingerMovesOnlyAReactionAfterTheThingShows) {
    const ReactionCase c = GetParam();
    HumanLimits limits;
    limits.reaction_seconds = c.reaction;
    limits.reaction_jitter = c.jitter;
    play_with(
        [](const BotView& v, const BotMoment&) -> std::optional<PointerAction> {
            // Returning no action while the lamp is dark keeps the hand still, so the delay can
            // only start counting once the lamp shows.
            if (!v.shown("Lamp")) return std::nullopt;
            return PointerAction::tap(v.screen_point(*v.find("Pad")), "lamp is on");
        },
        limits);
    seconds(1);
    EXPECT_TRUE(component<PadLog>("Pad").downs.empty());
    // Read between frames, before the lamp goes on, so the bot's next look at the screen is the
    // first that can show it.
    const double lit = engine->time().unscaled_time;
    engine->find("Lamp")->set_active(true);
    seconds(2);
    const auto& downs = component<PadLog>("Pad").downs;
    ASSERT_FALSE(downs.empty());
    const double frame = 1.0 / 120;
    EXPECT_GE(downs.front() - lit, c.reaction - c.jitter - 1e-6);
    // The two extra frames allow for a delay that ends between frames. With 0.2 and 0.05 the press
    // must come 0.15 to about 0.267 s after the lamp.
    EXPECT_LE(downs.front() - lit, c.reaction + c.jitter + 2 * frame + 1e-6);
}

// The case without jitter narrows the window to the frame slack alone: 0.2 to about 0.217 s.
INSTANTIATE_TEST_SUITE_P(Delays, ReactionTest,
                         ::testing::Values(ReactionCase{0.2, 0.05}, ReactionCase{0.2, 0}, ReactionCase{0.5, 0.1}));

TEST_F(BotTest, ADragCarriesTheTokenAcrossTheScreenOverRealFrames) {
    bool dragged = false;
    // The flag is captured by reference because the function is copied on its way into the bot;
    // all copies must share it, or a second drag could start and spoil the single press and
    // release counted below.
    play_with([&](const BotView& v, const BotMoment&) -> std::optional<PointerAction> {
        if (dragged) return std::nullopt;
        dragged = true;
        return PointerAction::drag(v.screen_point(*v.find("Token")), v.screen_point(*v.find("Goal")), "deliver");
    });
    seconds(2);
    const auto& token = component<Token>("Token");
    // The token counts a delivery only if it overlaps the goal at release, so the drag must bring
    // it there first.
    EXPECT_EQ(token.delivered, 1);

    const auto downs = times_of(Kind::PointerDown), ups = times_of(Kind::PointerUp);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    // Ten world units are 1080 design pixels: at 2400 pixels a second that is 0.45 s of travel.
    EXPECT_GE(ups[0] - downs[0], 0.45);
    // At 120 frames a second, 0.45 s of travel is 54 frames; 50 leaves a small margin.
    EXPECT_GE(token.drag_frames, 50);
    // The pointer moves steadily toward the goal, one step a frame, and never jumps back.
    float last_x = -1e9f;
    int moves = 0;
    for (const auto& [t, e] : events)
        if (e.kind == Kind::PointerMove) {
            EXPECT_GE(e.x, last_x);
            last_x = e.x;
            ++moves;
        }
    EXPECT_GE(moves, 50);
}

TEST_F(BotTest, TheHandOnlyEverSendsPointerEvents) {
    play_with([](const BotView& v, const BotMoment& at) {
        // Switches the request every third of a second: at 0.2 s the product is 0.6, cut to 0, a
        // tap; at 0.4 s it is 1.2, cut to 1, a drag.
        if (static_cast<int>(at.now * 3) % 2 == 0) return PointerAction::tap(v.screen_point(*v.find("Pad")), "tap");
        return PointerAction::drag(v.screen_point(*v.find("Token")), v.screen_point(*v.find("Goal")), "drag");
    });
    seconds(5);
    // Without this check an idle hand would pass the loops below unnoticed.
    ASSERT_FALSE(events.empty());
    for (const auto& [t, e] : events)
        EXPECT_TRUE(e.kind == Kind::PointerDown || e.kind == Kind::PointerMove || e.kind == Kind::PointerUp);
    // Every press is let go before the next one: one finger.
    int held = 0;
    for (const auto& [t, e] : events) {
        if (e.kind == Kind::PointerDown) {
            // Compares the count before raising it, while the release compares after lowering it,
            // so both expect zero. The run may end mid-action, so the final count is left
            // unchecked.
            EXPECT_EQ(held++, 0);
        }
        if (e.kind == Kind::PointerUp) {
            EXPECT_EQ(--held, 0);
        }
    }
}

TEST_F(BotTest, ANewSceneGetsAFreshStrategyAndDropsTheActionUnderWay) {
    int made = 0;
    BotOptions o;
    o.limits.reaction_seconds = 0.5;
    o.strategies = [&made](std::string_view scene, Engine&) -> std::unique_ptr<Strategy> {
        EXPECT_EQ(scene, "Playground");
        ++made;
        return std::make_unique<FnStrategy>([](const BotView& v, const BotMoment&) {
            return PointerAction::tap(v.screen_point(*v.find("Pad")), "pad");
        });
    };
    bot = std::make_unique<BotPlayer>(o);
    seconds(0.1);  // decided, not yet started
    // Twelve frames have run by now, yet the factory was called once: a strategy is kept for its
    // scene.
    EXPECT_EQ(made, 1);
    engine->reload_scene();
    seconds(0.2);
    EXPECT_EQ(made, 2);
    // The log is not cleared by the reload, so this covers presses from both scenes.
    EXPECT_TRUE(times_of(Kind::PointerDown).empty());
    seconds(1);
    // Looks the pad up afresh, since the reload rebuilt the scene and its log.
    EXPECT_FALSE(component<PadLog>("Pad").downs.empty());
}

TEST(HumanPointerTest, TakesOneActionAtATime) {
    HumanPointer hand;
    EXPECT_TRUE(hand.idle());
    EXPECT_TRUE(hand.perform(PointerAction::tap({100, 100}), 0));
    EXPECT_FALSE(hand.idle());
    // A refused action is not counted as started either, which the last check confirms.
    EXPECT_FALSE(hand.perform(PointerAction::tap({200, 200}), 0));
    EXPECT_EQ(hand.actions_started(), 1u);
}

// At the 2400 pixels a second used above, 50 pixels need about 0.02 s, so the minimum decides;
// 1800 pixels need 0.75 s.
TEST(HumanPointerTest, LongDragsTakeLongerThanShortOnes) {
    HumanPointer hand;
    const double shortDrag = hand.duration_of(PointerAction::drag({0, 0}, {50, 0}));
    const double longDrag = hand.duration_of(PointerAction::drag({0, 0}, {1800, 0}));
    EXPECT_GE(shortDrag, hand.limits().drag_min_seconds);
    EXPECT_GT(longDrag, shortDrag + 0.4);
}

}  // namespace
}  // namespace sk::test
