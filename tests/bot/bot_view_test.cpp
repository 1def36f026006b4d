// What the bot reads off the screen: pictures, texts, clocks and numbers, and only of what shows.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "tests/bot/bot_fixture.h"

namespace sk::test {
namespace {

// No bot is set here, so these are plain engine frames. The view is made once and must read the
// live scene, as the sign is added and its parent hidden afterwards.
TEST_F(BotTest, SeesPicturesAndTextsOnlyOfWhatIsShown) {
    seconds(0.05);
    const BotView view(*engine);
    EXPECT_EQ(BotView::picture(view.find("Pad")), "US/bun-box");
    EXPECT_FALSE(view.shown("Lamp"));
    EXPECT_EQ(BotView::picture(view.find("Lamp")), "");  // hidden: nothing to see
    // An unknown name gives null from the lookup and false from the shown check, so callers must
    // test the pointer before using it.
    EXPECT_EQ(view.find("NoSuchThing"), nullptr);
    EXPECT_FALSE(view.shown("NoSuchThing"));

    GameObject& sign = engine->create("Sign", engine->find("Pad"));
    sign.add<WorldText>().set_text("+15");
    EXPECT_EQ(view.text("Pad/Sign"), "+15");
    engine->find("Pad")->set_active(false);
    EXPECT_EQ(view.text("Pad/Sign"), "");  // a hidden parent hides it
}

TEST_F(BotTest, AimsAtTheTouchBoxAndKnowsWhatATouchThereReaches) {
    seconds(0.05);
    const BotView view(*engine);
    const GameObject& pad = *view.find("Pad");
    const Vec2 p = view.screen_point(pad);
    // A world unit is 108 pixels from the centre at (960, 540), and screen y grows downward: the
    // pad at (-4, 2) lands on (528, 324).
    EXPECT_NEAR(p.x, 960 - 4 * 108, 0.5);
    EXPECT_NEAR(p.y, 540 - 2 * 108, 0.5);
    EXPECT_TRUE(view.touch_reaches(pad, p));
    // The world's origin lies outside every box of the playground; the pad, the nearest, covers x
    // from -5 to -3.
    EXPECT_EQ(view.touched_at(view.screen_point(Vec3{0, 0, 0})), nullptr);
}

TEST(BotReadingTest, ClockTexts) {
    // 35791394 minutes are 2147483640 seconds, so seven more reach the largest int and eight would
    // overflow.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"02:00", 120}, {"01:05", 65}, {"00:09", 9}, {"00:00", 0}, {"1:x", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"-1:00", std::nullopt},
        // Numbers a clock cannot show, however long, read as no clock.
        {"99999999:00", std::nullopt}, {"35791394:07", 2147483647}, {"35791394:08", std::nullopt},
        {"1:99999999999999999999", std::nullopt}, {"99999999999999999999:1", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(BotView::clock_seconds(text), seconds) << text;
}

// The whole text must be one number: a sign and outer spaces are accepted, but digits are not
// picked out of other words.
TEST(BotReadingTest, NumberTexts) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"+15", 15}, {"120", 120}, {"-10", -10}, {" 7 ", 7}, {"", std::nullopt}, {"12a", std::nullopt},
        {"Bonus +5", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(BotView::number(text), value) << text;
}

}  // namespace
}  // namespace sk::test
