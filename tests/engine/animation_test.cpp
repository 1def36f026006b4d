// Tweens consume time and hand back the rest; clips play over the resting placement.
#include "engine_fixture.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace sk::test {
namespace {

// Calling step by hand shows the time accounting: of a one-second tween, 0.5 s is used whole and
// returns 0, then 0.75 s needs only 0.5 s to finish and returns 0.25.
TEST_F(EngineTest, ATweenPlaysForwardThenInReverse) {
    GameObject& panel = engine->create("Panel");
    Tween& t = panel.add<Tween>();
    t.kind = Tween::Kind::Scale;
    t.ease = Tween::Ease::Linear;
    t.from = {0, 0, 0};
    t.to = {1, 1, 1};
    t.duration = 1;
    int finished = 0;
    t.on_finished = [&] { ++finished; };
    // The start value reaches the object here, before any play call, which is why the scale
    // already reads 0 on the next line.
    t.reset_to_beginning();
    EXPECT_EQ(panel.local_scale().x, 0);
    t.play_forward();
    EXPECT_FLOAT_EQ(t.step(0.5f), 0);
    EXPECT_NEAR(panel.local_scale().x, 0.5f, 1e-5);
    EXPECT_NEAR(t.step(0.75f), 0.25f, 1e-5);  // reached the end with a quarter second to spare
    EXPECT_FLOAT_EQ(panel.local_scale().x, 1);
    EXPECT_EQ(finished, 1);
    // Reverse sets out from the end value, so a quarter second of the one-second run brings the
    // scale from 1 to 0.75.
    t.play_reverse();
    t.step(0.25f);
    EXPECT_NEAR(panel.local_scale().x, 0.75f, 1e-5);
    // Only 0.75 s is left, so some frames run after the end; the count of 2 shows that they do not
    // report the finish again.
    seconds(1);  // the rest through the frame loop
    EXPECT_FLOAT_EQ(panel.local_scale().x, 0);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(t.playing());
}

TEST_F(EngineTest, AlphaAndPositionTweensAndADisabledTweenStands) {
    GameObject& banner = engine->create("Banner");
    Tween& fade = banner.add<Tween>();
    fade.kind = Tween::Kind::Alpha;
    fade.ease = Tween::Ease::Linear;
    // An alpha tween takes its value from x; y and z stay 0 at both ends.
    fade.from = {1, 0, 0};
    fade.to = {0, 0, 0};
    fade.duration = 0.5f;
    fade.play_forward();
    seconds(0.25f);
    // One frame moves this half-second fade by about 0.017, so the tolerance allows for roughly
    // one frame of difference.
    EXPECT_NEAR(banner.group_alpha, 0.5f, 0.02f);
    // Disabling freezes the value where it stands and does not jump to either end; the extra
    // second would otherwise have taken the alpha to 0.
    fade.set_enabled(false);
    seconds(1);
    EXPECT_NEAR(banner.group_alpha, 0.5f, 0.02f);

    GameObject& coin = engine->create("Coin");
    Tween& fly = coin.add<Tween>();
    fly.kind = Tween::Kind::Position;
    fly.ease = Tween::Ease::Linear;
    fly.from = {0, 0, 0};
    fly.to = {4, 2, 0};
    fly.duration = 1;
    fly.style = Tween::Style::PingPong;
    fly.play_forward();
    // One second reaches x = 4 and the other half second comes halfway back, to 2, all within a
    // single step.
    fly.step(1.5f);
    EXPECT_NEAR(coin.local_position().x, 2, 1e-4);  // on its way back
}

TEST_F(EngineTest, ClipsPlayByNameAndStopBackAtRest) {
    GameObject& c = engine->create("Customer");
    c.set_local_position({1, 2, 0});
    Animator& a = c.add<Animator>();
    a.play("walk");
    EXPECT_TRUE(a.is_playing("walk"));
    seconds(0.3f);
    EXPECT_NE(c.local_position(), Vec3(1, 2, 0));
    a.stop();
    EXPECT_EQ(c.local_position(), Vec3(1, 2, 0));
    // An unknown clip name is tolerated and simply leaves nothing playing.
    a.play("no such clip");
    EXPECT_FALSE(a.is_playing());
}

TEST_F(EngineTest, ParticlesBurstAndDieOut) {
    GameObject& o = engine->create("Sparkle");
    ParticleEmitter& p = o.add<ParticleEmitter>();
    p.burst = 10;
    p.lifetime = 0.5f;
    p.play();
    // The whole burst is alive as soon as play returns, before any frame has run.
    EXPECT_EQ(p.live_count(), 10);
    EXPECT_TRUE(p.is_playing());
    seconds(0.6f);
    EXPECT_FALSE(p.is_playing());
}

}  // namespace
}  // namespace sk::test
