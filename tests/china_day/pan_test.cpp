// A pan on the noodle stand: noodles and vegetables in either order fill it with two servings; it
// is done strictly after 6 seconds and burnt after 18, cooks neither while held nor burns under a
// popup; each move to an empty plate takes one serving, and a burnt pan only goes to the dustbin.
#include "tests/china_day/china_day_fixture.h"

namespace sk::test {
namespace {

class ChinaPan : public ChinaDay {};

TEST_F(ChinaPan, NoodlesAndVegetablesInEitherOrderFillThePanWithTwoServings) {
    open_day(12);
    own_equipment(1);
    stand().RefreshUpgrade();
    ASSERT_TRUE(shown(pan(1)));
    // Pan 0: noodles first. Pan 1: vegetables first, and by drag.
    tap("Stand/RawNoodles");
    tap(pan(0));
    EXPECT_TRUE(utensil(pan(0)).noodlesAdded);
    EXPECT_EQ(utensil(pan(0)).noOfServingsAvailable, 0) << "half filled: nothing to serve yet";
    EXPECT_EQ(picture_of(pan(0) + "/Food"), "China/pan-noodles");
    drag("Stand/NoodleVeg", pan(1));
    EXPECT_TRUE(utensil(pan(1)).vegAdded);
    EXPECT_EQ(picture_of(pan(1) + "/Food"), "China/pan-veg");
    tap("Stand/NoodleVeg");
    tap(pan(0));
    drag("Stand/RawNoodles", pan(1));
    for (int k : {0, 1}) {
        EXPECT_EQ(utensil(pan(k)).noOfServingsAvailable, 2) << "pan " << k;
        EXPECT_TRUE(shown(pan(k) + "/Second")) << "the second ingredient drops in over the first";
        EXPECT_TRUE(shown(pan(k) + "/Bubbles")) << "it cooks";
    }
    // A full pan takes nothing more; an ingredient already in is refused with the pan's mark.
    tap("Stand/RawNoodles");
    tap(pan(0));
    EXPECT_EQ(utensil(pan(0)).noOfServingsAvailable, 2);
    EXPECT_FALSE(stand().clickedNoodlesToCook) << "the touch cleared the pick";
}

TEST_F(ChinaPan, DoneStrictlyAfterSixSecondsAndBurntAfterEighteen) {
    open_day(12);
    fill_pan(0);
    ChineseUtensils& p = utensil(pan(0));
    ASSERT_TRUE(run_until([&] { return p.heatingTimer >= 5.9f; }, 7));
    EXPECT_FALSE(shown(pan(0) + "/Ready")) << "not done at 6 s";
    ASSERT_TRUE(run_until([&] { return p.heatingTimer > 6.05f; }, 1));
    EXPECT_TRUE(shown(pan(0) + "/Ready"));
    EXPECT_EQ(picture_of(pan(0) + "/Ready"), "China/pan-done");
    EXPECT_FALSE(shown(pan(0) + "/Bubbles")) << "done noodles bubble no more";
    ASSERT_TRUE(run_until([&] { return p.heatingTimer >= 17.9f; }, 12));
    EXPECT_FALSE(p.isBurnt);
    ASSERT_TRUE(run_until([&] { return p.isBurnt; }, 0.5f));
    EXPECT_EQ(picture_of(pan(0) + "/Ready"), "China/pan-burnt");
    EXPECT_TRUE(shown(pan(0) + "/Smoke"));
}

TEST_F(ChinaPan, AHeldPanDoesNotCookAndAPopupKeepsItFromBurning) {
    open_day(12);
    fill_pan(0);
    ChineseUtensils& p = utensil(pan(0));
    seconds(1);
    const Vec2 at = touch_point(*engine, *object(pan(0)));
    engine->push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
    frames(2);
    const float held = p.heatingTimer;
    seconds(3);
    EXPECT_FLOAT_EQ(p.heatingTimer, held) << "the finger holds the pan off the fire";
    engine->push_event({PlatformEvent::Kind::PointerUp, at.x, at.y});
    frames(3);
    seconds(1);
    EXPECT_GT(p.heatingTimer, held);

    // Under a popup the timer runs on but the noodles wait to burn.
    ASSERT_TRUE(run_until([&] { return p.heatingTimer > 17; }, 20));
    TutorialPanel::popupPanelActive = true;
    seconds(3);
    EXPECT_GT(p.heatingTimer, 19.0f);
    EXPECT_FALSE(p.isBurnt);
    TutorialPanel::popupPanelActive = false;
    frames(2);
    EXPECT_TRUE(p.isBurnt);
}

TEST_F(ChinaPan, EachPlateTakesOneServingTheThirdTouchServesNothing) {
    open_day(12);
    own_equipment(1);
    stand().RefreshUpgrade();
    for (int i = 0; i < 3; ++i) tap("Stand/PlateStack");
    ASSERT_EQ(stand().platesFilledCount, 3);
    fill_pan(0);
    ChineseUtensils& p = utensil(pan(0));
    // Taken at 5 s the noodles are plain; at 7 s they are perfect.
    ASSERT_TRUE(run_until([&] { return p.heatingTimer >= 4.9f; }, 6));
    tap(pan(0));
    tap(plate(0));
    EXPECT_TRUE(shown(plate(0) + "/Noodles"));
    EXPECT_EQ(picture_of(plate(0) + "/Noodles"), "China/plate-noodles");
    EXPECT_FALSE(item(plate(0)).perfect);
    EXPECT_EQ(item(plate(0)).myType, Orders::NOODLES);
    EXPECT_EQ(p.noOfServingsAvailable, 1);
    ASSERT_TRUE(run_until([&] { return p.heatingTimer >= 7; }, 3));
    drag(pan(0), plate(1));
    seconds(0.5f);  // the pan glides home beneath the plates
    EXPECT_EQ(picture_of(plate(1) + "/Noodles"), "China/plate-noodles-perfect");
    EXPECT_TRUE(item(plate(1)).perfect);
    // The pan is empty: its timer is back at 0 and a third plate gets nothing.
    EXPECT_EQ(p.noOfServingsAvailable, 0);
    EXPECT_FALSE(p.noodlesAdded || p.vegAdded);
    EXPECT_EQ(p.heatingTimer, 0);
    EXPECT_FALSE(shown(pan(0) + "/Ready"));
    tap(pan(0));
    tap(plate(2));
    EXPECT_FALSE(shown(plate(2) + "/Noodles"));
    EXPECT_EQ(item(plate(2)).myType, Orders::NONE);
    // A plate that holds noodles refuses a second serving.
    fill_pan(0);
    tap(pan(0));
    tap(plate(1));
    EXPECT_EQ(p.noOfServingsAvailable, 2);
    EXPECT_EQ(stand().platesFilledCount, 3) << "ladling never counts a plate twice";
}

TEST_F(ChinaPan, ABurntPanServesNoPlateAndTheDustbinEmptiesItForThePerfectPrice) {
    open_day(12);
    tap("Stand/PlateStack");
    tap("Stand/PlateStack");
    fill_pan(0);
    ChineseUtensils& p = utensil(pan(0));
    ASSERT_TRUE(run_until([&] { return p.heatingTimer >= 7; }, 8));
    tap(pan(0));
    tap(plate(0));
    ASSERT_EQ(p.noOfServingsAvailable, 1);
    ASSERT_TRUE(run_until([&] { return p.isBurnt; }, 13));
    tap(pan(0));
    EXPECT_EQ(picture_of(pan(0) + "/Ladle"), "China/ladle-burnt");
    tap(plate(1));
    EXPECT_FALSE(shown(plate(1) + "/Noodles")) << "a burnt pan never serves";
    EXPECT_EQ(p.noOfServingsAvailable, 1);
    drag(pan(0), plate(1));
    EXPECT_FALSE(shown(plate(1) + "/Noodles"));
    seconds(0.5f);  // the pan glides home beneath the plates

    UIManager::_instance->totalCoins = 40;
    drag(pan(0), "Stand/dustbin");
    EXPECT_EQ(coins(), 40 - balance.china.perfectNoodlesPrice);
    EXPECT_EQ(p.noOfServingsAvailable, 0) << "no portion is owed";
    EXPECT_FALSE(p.isBurnt || p.noodlesAdded || p.vegAdded);
    EXPECT_FALSE(shown(pan(0) + "/Smoke"));
    ASSERT_TRUE(shown("Stand/DustbinText"));
    EXPECT_EQ(object("Stand/DustbinText")->get<WorldText>()->text(), "-" + std::to_string(balance.china.perfectNoodlesPrice));
    seconds(1.2f);
    EXPECT_FALSE(shown("Stand/DustbinText"));
    // The pan is free again and fills as new.
    fill_pan(0);
    EXPECT_EQ(p.noOfServingsAvailable, 2);
    EXPECT_LT(p.heatingTimer, 0.5f) << "its timer started again from 0";
}

}  // namespace
}  // namespace sk::test
