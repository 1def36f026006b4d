// Sausages on the grill: cooking, perfect only strictly after 6 seconds, burnt after 12 (but not
// under a popup), paused while held, and what a bun or the dustbin makes of them.
#include "tests/kitchen/kitchen_fixture.h"

namespace sk::test {
namespace {

namespace pic = us_layout::pic;

// Every test here starts with an empty bun at place 0 and a raw sausage already heating on grill
// 0. Waiting times in the tests are therefore seconds on the grill, and a second SetUp in a loop
// gives a fresh sausage.
class GrillTest : public KitchenTest {
protected:
    void SetUp() override {
        // The base set-up and build() come before the taps, which need the stand to touch. The
        // sausage goes on last, so its heating starts at the end of this method.
        KitchenTest::SetUp();
        build();
        tap("BunBox");
        tap("SausageBox");
    }
};

TEST_F(GrillTest, ASausageCooksTurnsPerfectAndBurnsOnSchedule) {
    struct Step {
        float at;  // seconds on the grill
        std::string_view picture;
        bool burnt;
    };
    float now = 0;
    for (const Step s : {Step{2.9f, pic::kSausages[0], false}, Step{3.1f, pic::kSausages[1], false},
                         Step{6.1f, pic::kSausages[2], false}, Step{11.9f, pic::kSausages[2], false},
                         Step{12.1f, pic::kSausages[3], true}}) {
        // The steps hold times since the start, so just the difference is waited: 2.9 s, then 0.2,
        // 3.0, 5.8 and 0.2. They fall just beside the changes at 3, 6 and 12 seconds.
        seconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(picture(sausage(0)), s.picture);
        EXPECT_EQ(tikki(0).isBurnt, s.burnt);
    }
    EXPECT_TRUE(obj("Sausage0/Smoke").active_self());
}

TEST_F(GrillTest, OnlyASausageHeatedStrictlyLongerThanThePerfectTimeMakesAPerfectHotDog) {
    struct Case {
        float heat;  // set by hand when the sausage is taken, so the edge is exact
        bool perfect;
    };
    // 6.0 and 6.01 stand on the two sides of the strict comparison: exactly six seconds isn't
    // perfect yet. Waiting in frames couldn't hit 6.0 reliably, which is why the timer is written
    // by hand.
    for (const Case c : {Case{5.0f, false}, Case{6.0f, false}, Case{6.01f, true}, Case{11.5f, true}}) {
        SCOPED_TRACE(c.heat);
        TearDown();
        SetUp();
        seconds(3.5f);
        tap(sausage(0));                 // pending
        tikki(0).heatingTimer = c.heat;  // just before the bun is tapped
        tap(bun(0));
        EXPECT_FALSE(sausage(0).active_self());
        EXPECT_TRUE(hotDog(0).tikki);
        EXPECT_EQ(hotDog(0).myType, Orders::HOTDOG);
        EXPECT_EQ(hotDog(0).perfect, c.perfect);
        EXPECT_EQ(picture(bun(0)), pic::kBuns[c.perfect ? 2 : 1]);
        // Taking the sausage into the bun must free its grill in both records, the count and the
        // place's own flag.
        EXPECT_EQ(us->grillsFilledCount, 0);
        EXPECT_TRUE(us->grillPlaces[0]->available);
    }
}

TEST_F(GrillTest, HoldingASausagePausesItsHeating) {
    // The press is sent without a release, so the finger stays down for the next five seconds.
    // With the pause the timer ends near 3; without it, it would read about 8.
    push(PlatformEvent::Kind::PointerDown, sausage(0).position());
    seconds(5);
    push(PlatformEvent::Kind::PointerUp, sausage(0).position());
    seconds(3);
    EXPECT_NEAR(tikki(0).heatingTimer, 3.0f, 0.05f);
    EXPECT_EQ(picture(sausage(0)), pic::kSausages[1]);  // the cooking picture came on time
}

TEST_F(GrillTest, UnderAPopupASausageDoesNotBurnUntilThePopupCloses) {
    seconds(7);
    tap(sausage(0));  // pending, heating on
    TutorialPanel::popupPanelActive = true;
    seconds(7);  // 14 s on the grill
    EXPECT_FALSE(tikki(0).isBurnt);
    EXPECT_EQ(picture(sausage(0)), pic::kSausages[2]);
    tap(bun(0));  // the stand's tutorial is over, so the bun takes touches under the popup
    // Fourteen seconds of heat still make a perfect hot dog, because the upper limit is the burnt
    // flag and the popup has held that back.
    EXPECT_TRUE(hotDog(0).perfect);

    // The popup is closed for a moment so that the box takes the touch for a second sausage.
    TutorialPanel::popupPanelActive = false;
    tap("SausageBox");
    TutorialPanel::popupPanelActive = true;
    seconds(13);
    EXPECT_FALSE(tikki(0).isBurnt);
    TutorialPanel::popupPanelActive = false;
    // The heat gathered under the popup isn't lost. The timer is already past 12, so a single
    // frame after closing is enough to burn the sausage.
    frames(1);
    EXPECT_TRUE(tikki(0).isBurnt);
}

TEST_F(GrillTest, UnderAPopupOnlyTheGuidedSausageCanBeTaken) {
    seconds(7);
    TutorialPanel::popupPanelActive = true;
    tap(sausage(0));
    EXPECT_FALSE(us->clickedTikki);
    // The same tap that was ignored a moment ago now works, so this flag alone makes the
    // difference.
    tikki(0).tutorialPick = true;
    tap(sausage(0));
    EXPECT_TRUE(us->clickedTikki);
}

TEST_F(GrillTest, ABurntSausageOnlyGoesToTheDustbin) {
    seconds(12.5f);
    tap(sausage(0));
    tap(bun(0));  // refused: the bun stays empty, the sausage on its grill
    EXPECT_FALSE(hotDog(0).tikki);
    EXPECT_TRUE(sausage(0).active_self());
    drag(sausage(0), bun(0));
    seconds(1);
    EXPECT_FALSE(hotDog(0).tikki);
    // After a refused drop the sausage must be back on exactly its starting point, which is why a
    // second passes before the comparison.
    EXPECT_EQ(sausage(0).position(), tikki(0).myOriginalPos);
    tap(sausage(0));
    tap("dustbin");
    EXPECT_FALSE(sausage(0).active_self());
    EXPECT_EQ(us->grillsFilledCount, 0);
    // The next sausage on that place starts raw, from zero.
    tap("SausageBox");
    // The same sausage object is used again, so its picture, burnt flag and timer all have to be
    // reset when it goes back on the grill. The timer is compared with 0.1 because a few frames
    // have already run.
    EXPECT_TRUE(sausage(0).active_self());
    EXPECT_EQ(picture(sausage(0)), pic::kSausages[0]);
    EXPECT_FALSE(tikki(0).isBurnt);
    EXPECT_LT(tikki(0).heatingTimer, 0.1f);
}

TEST_F(GrillTest, ThrowingAwayABurntSausageCostsTenCoinsNeverBelowNothing) {
    struct Case {
        std::int32_t coins, left;
        bool byDrag;
    };
    for (const Case c : {Case{25, 15, false}, Case{10, 0, true}, Case{4, 0, false}}) {
        SCOPED_TRACE(c.coins);
        TearDown();
        SetUp();
        hud->totalCoins = c.coins;
        seconds(12.5f);
        if (c.byDrag) {
            drag(sausage(0), obj("dustbin"));
        } else {
            tap(sausage(0));
            tap("dustbin");
        }
        EXPECT_FALSE(sausage(0).active_self());
        EXPECT_EQ(hud->totalCoins, c.left);
        EXPECT_EQ(coinsLabel->text(), std::to_string(c.left));
        // The bin always says what it took, also the last few coins of the day.
        ASSERT_TRUE(stand.dustbinTextParent->active_self());
        EXPECT_EQ(stand.dustbinText->text(), "-" + std::to_string(c.coins - c.left));
        seconds(1.05f);
        EXPECT_FALSE(stand.dustbinTextParent->active_self());
        EXPECT_EQ(stand.dustbinTextParent->position(), stand.dustbinTextInitialPosition);
    }
}

TEST_F(GrillTest, TheDustbinRefusesABurntSausageDuringTheGuidedStart) {
    seconds(12.5f);
    // Switched after the sausage has burnt, so the guided start is the one thing that differs from
    // a normal throw. If the dustbin had accepted it, 20 of the 30 coins would be left.
    US_Manager::tutorialEnd = false;
    hud->totalCoins = 30;
    drag(sausage(0), obj("dustbin"));
    tap(sausage(0));
    tap("dustbin");
    seconds(1);
    EXPECT_TRUE(sausage(0).active_self());
    EXPECT_EQ(sausage(0).position(), tikki(0).myOriginalPos);
    EXPECT_EQ(hud->totalCoins, 30);
}

TEST_F(GrillTest, ABunWithASausageRefusesAnotherWhichGoesBackToItsGrillStillSelected) {
    // Grill 0 is taken, so this sausage goes to grill 1. It is the one offered to the full bun,
    // and the one still counted at the end.
    tap("SausageBox");
    seconds(4);
    tap(sausage(0));
    tap(bun(0));
    ASSERT_TRUE(hotDog(0).tikki);
    drag(sausage(1), bun(0));
    seconds(1);
    EXPECT_TRUE(sausage(1).active_self());
    EXPECT_EQ(sausage(1).position(), tikki(1).myOriginalPos);
    EXPECT_TRUE(tikki(1).iAmSelected);
    EXPECT_TRUE(obj("Sausage1/Selection").active_self());
    EXPECT_EQ(us->grillsFilledCount, 1);
}

}  // namespace
}  // namespace sk::test
