// The guided start of a day: the banner types the target and opens the level's first popup, the
// presses walk the closing steps and the explanations of newly bought special items, and the last
// press starts the day.
#include <array>
#include <utility>

#include "core/Coins.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "hud_fixture.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/MakeTikki.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"
#include "platform/audio_source.h"
#include "platform/sprite_renderer.h"
#include "specials/KeepOnScreen.h"

namespace sk {
namespace {

class Tutorial : public test::HudTest {
protected:
    bool bubble_says(const std::string& message, float limit = 10) {
        const bool ok = run_until([&] { return world_bubble() == message || canvas_bubble() == message; }, limit);
        if (!ok)
            ADD_FAILURE() << "no bubble \"" << message << "\"; world: \"" << world_bubble() << "\", canvas: \""
                          << canvas_bubble() << "\"";
        return ok;
    }
    bool day_started() const { return US_Manager::tutorialEnd && !TutorialPanel::popupPanelActive; }
    // A bubble that waits for a press says so with its tap hint; one that waits for an action does not.
    bool tap_hint_shown() const {
        for (const TutorialPanel* p : {ui->tutorialPanelBg.get(), ui->tutorialPanelCanvas.get()})
            if (p && p->tapHint && p->tapHint->active_in_hierarchy()) return true;
        return false;
    }
    US_Manager& stand() { return *US_Manager::_instance; }
};

TEST_F(Tutorial, FirstDayFromTheBannerToTheStartOfTheDay) {
    play_scene(1);
    // The banner widens, then the target is typed while the clock waits.
    EXPECT_TRUE(TutorialPanel::popupPanelActive);
    ASSERT_TRUE(run_until(
        [&] { return text(ui->targetText->myText) == "等级目标：" + std::to_string(balance.targets[1]) + "金币"; }, 5));
    ASSERT_TRUE(bubble_says("轻敲面包放在盘子里。"));
    EXPECT_FALSE(tap_hint_shown()) << "this bubble waits for the bun box, not for a tap";
    EXPECT_FALSE(shown("HUD/StartBanner"));
    EXPECT_FALSE(US_Manager::tutorialEnd);

    tap_world(object("Stand/BunBox"));
    ASSERT_TRUE(bubble_says("把香肠敲碎放到烤架上"));
    tap_world(object("Stand/SausageBox"));
    ASSERT_TRUE(bubble_says("等待香肠烘烤"));
    ASSERT_TRUE(bubble_says("点击或拖动这个到面包上。", 20));
    tap_world(stand().grillTikkis[0]->game_object());
    tap_world(stand().hotdogOnPlates[0]->game_object());
    ASSERT_TRUE(bubble_says("点击或拖动到客户"));

    // The first customer has come meanwhile and waits, patient, at its place.
    ASSERT_TRUE(run_until([&] { return stand().firstCustomer && stand().firstCustomer->orderPlaced; }, 15));
    // However long the player takes over the guide, the customer it teaches with keeps its patience.
    Customer& taught = *stand().firstCustomer;
    seconds(taught.customerWaitingTime + 5);
    EXPECT_TRUE(taught.orderPlaced) << "it waits";
    EXPECT_FLOAT_EQ(taught.patience_left(), 1) << "with a full bar";
    // The bubble hides neither the customer to serve nor the welcome sign, and the sign has slid
    // out from under the arrow.
    {
        const auto box = [](const GameObject& o, Vec2 half, Vec2 offset = {0, 0}) {
            const Vec3 c = o.position();
            return Rect{c.x + offset.x - half.x, c.y + offset.y - half.y, c.x + offset.x + half.x,
                        c.y + offset.y + half.y};
        };
        GameObject& bubble = *ui->tutorialPanelBg->childObject;
        const Rect said = box(bubble, bubble.get<KeepOnScreen>()->halfSize);
        const Rect sign = box(object("Stand/StartingText"), {2.45f, 0.46f});
        const Rect person = box(taught.game_object(), {1.1f, 1.3f});
        const Rect arrow = box(*ui->tutorialPanelBg->downArrowObject, {0.3f, 0.4f}, {0, 0.4f});
        EXPECT_FALSE(said.overlaps(sign));
        EXPECT_FALSE(said.overlaps(person));
        EXPECT_FALSE(arrow.overlaps(sign));
    }
    const float clock = CustomerHandler::_instance->gameTimer;
    tap_world(stand().hotdogOnPlates[0]->game_object());
    tap_world(stand().firstCustomer->game_object());
    ASSERT_TRUE(bubble_says("收集金币", 5));
    EXPECT_FLOAT_EQ(CustomerHandler::_instance->gameTimer, clock);  // the clock still waits

    // The bubble points at the pile the customer left.
    Coins* pile = stand().firstCoins.get();
    ASSERT_NE(pile, nullptr);
    ASSERT_TRUE(run_until([&] { return pile->game_object().active_in_hierarchy(); }, 5));
    EXPECT_NEAR(ui->tutorialPanelBg->game_object().position().x, pile->game_object().position().x, 0.01f);
    tap_world(pile->game_object());
    ASSERT_TRUE(bubble_says("你的收入有助于购买升级。"));
    EXPECT_TRUE(tap_hint_shown());

    // The first press of the run only counts; the second shows the diamonds, the third the
    // dustbin, the fourth starts the day.
    press_anywhere();
    EXPECT_EQ(canvas_bubble(), "你的收入有助于购买升级。");
    press_anywhere();
    EXPECT_EQ(canvas_bubble(),
              "玩家可以<color=#40FFE7>购买钻石</color>或\n通过<color=red>5个完美的服务</color>获得钻石!");
    press_anywhere();
    EXPECT_EQ(canvas_bubble(), "");
    EXPECT_EQ(world_bubble(), "把烧焦的香肠放在垃圾箱里!");
    EXPECT_TRUE(tap_hint_shown());
    EXPECT_FALSE(day_started());
    const int broughtBefore = CustomerHandler::_instance->noOfCustomers;
    press_anywhere();
    EXPECT_TRUE(day_started());
    EXPECT_EQ(world_bubble(), "");
    EXPECT_EQ(TutorialPanel::tutNo, 4);
    EXPECT_EQ(CustomerHandler::_instance->noOfCustomers, broughtBefore + 1);
    seconds(1);
    EXPECT_LT(CustomerHandler::_instance->gameTimer, clock);  // and the clock runs
    // Once the day runs, so does every customer's patience.
    Customer* next = nullptr;
    ASSERT_TRUE(run_until(
        [&] {
            for (int i = 0; GameObject* o = engine->find("Customers/Pool/customer_" + std::to_string(i)); ++i)
                if (Customer* c = o->get<Customer>(); c && c->orderPlaced) next = c;
            return next != nullptr;
        },
        10));
    seconds(3);
    EXPECT_LT(next->patience_left(), 1);
}

struct ExplainCase {
    int level;
    std::vector<std::string> pending;  // stored as bought, not yet explained
    std::vector<std::string> bubbles;  // what the presses show, in order, before the day starts
};

class Explanations : public Tutorial, public ::testing::WithParamInterface<ExplainCase> {};

TEST_P(Explanations, ComeOneAPressBeforeTheDayStarts) {
    const ExplainCase c = GetParam();
    store().set_int("PlateUpgrade", 0);  // not a first run
    for (const std::string& key : c.pending) store().set_int(key, 1);
    play_scene(c.level);
    for (std::size_t i = 0; i < c.bubbles.size(); ++i) {
        ASSERT_TRUE(bubble_says(c.bubbles[i])) << "step " << i;
        EXPECT_TRUE(tap_hint_shown()) << "step " << i;
        EXPECT_FALSE(day_started());
        press_anywhere();
    }
    EXPECT_TRUE(day_started());
    EXPECT_FALSE(tap_hint_shown());
    for (const std::string& key : c.pending) EXPECT_EQ(store().get_int(key), 2) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, Explanations,
    ::testing::Values(
        ExplainCase{2, {"BellsTut"}, {"增加了两个新项目。", " 按铃呼叫更多的客户"}},
        ExplainCase{3, {}, {"一个新的项目已经被添加。"}},
        ExplainCase{5, {"BellsTut", "radioTut"}, {" 按铃呼叫更多的客户", "点击打开收音机\n它能让顾客等待更长时间"}},
        ExplainCase{6,
                    {"cupcakeTut", "WhistlesTut"},
                    {"如果顾客没有付钱就离开时，口哨会被吹响", "纸杯蛋糕能恢复顾客们的耐心。"}}));

TEST_F(Tutorial, ADayWithNothingToShowStartsAfterTheBannerAndDropsTheHolders) {
    store().set_int("BellsTut", 2);  // explained on an earlier day
    play_scene(4);
    ASSERT_TRUE(run_until([&] { return US_Manager::tutorialEnd; }, 5));
    frames(1);
    EXPECT_FALSE(TutorialPanel::popupPanelActive);
    EXPECT_FALSE(ui->tutorialPanelBg);
    EXPECT_FALSE(ui->tutorialPanelCanvas);
    EXPECT_EQ(engine->find("HUD/StartBanner"), nullptr);
}

TEST_F(Tutorial, TheSecondRunOfTheFirstDayNeedsOnePressFewer) {
    TutorialPanel::tutNo = 3;  // presses of an earlier day of this run
    play_scene(1);
    ASSERT_TRUE(bubble_says("轻敲面包放在盘子里。"));
    ui->tutorialPanelCanvas->game_object().set_active(true);
    ui->tutorialPanelCanvas->OpenPopup("你的收入有助于购买升级。", true, false, 5, 1);
    frames(1);
    press_anywhere();
    EXPECT_TRUE(day_started());
}

// Each variant puts the world holder at the anchor of its table; an anchor it lacks leaves it.
TEST_F(Tutorial, EachCountryPlacesTheBubbleByItsOwnTable) {
    build_hud(5);
    TutorialPanel& p = *ui->tutorialPanelBg;
    p.game_object().set_active(true);
    const Vec3 bell{1, 2, 0}, dustbin{3, -4, 0}, fries{5, -1, 0}, pan{-2, -3, 0}, kept{7, 7, 0};
    p.posBell = bell;
    p.posDustBin = dustbin;
    p.posFirstFries = fries;
    p.posPan = pan;
    struct Case {
        void (TutorialPanel::*open)(std::string_view, bool, bool, std::int32_t, std::int32_t);
        std::int32_t posNo;
        Vec3 at;
    };
    const std::array<Case, 8> cases{{{&TutorialPanel::OpenPopup, 12, bell},
                                     {&TutorialPanel::OpenPopup, 9, dustbin},
                                     {&TutorialPanel::OpenPopupChina, 13, bell},
                                     {&TutorialPanel::OpenPopupChina, 3, pan},
                                     {&TutorialPanel::OpenPopupItaly, 9, bell},
                                     {&TutorialPanel::OpenPopupItaly, 12, kept},
                                     {&TutorialPanel::OpenPopupAustralia, 11, bell},
                                     {&TutorialPanel::OpenPopupAustralia, 9, fries}}};
    for (const Case& c : cases) {
        p.game_object().set_local_position(kept);
        (p.*c.open)("x", false, false, c.posNo, 0);
        EXPECT_EQ(p.game_object().local_position(), c.at) << "anchor " << c.posNo;
    }
    // The noodle stand's bowl anchor is the noodles' plate on its first day only.
    p.posNoodlesPlate = Vec3{-1, -2, 0};
    p.posSoupBowl = Vec3{4, -2, 0};
    for (const auto& [level, at] : {std::pair{11, p.posNoodlesPlate}, std::pair{13, p.posSoupBowl}}) {
        LevelManager::levelNo = level;
        p.OpenPopupChina("x", false, false, 6, 0);
        EXPECT_EQ(p.game_object().local_position(), at) << "level " << level;
    }
    // The down arrow follows the variant's rule: the US coke step points at the crate.
    p.posArrowOnCoke = Vec3{2, -1, 0};
    p.OpenPopup("x", false, true, 8, 0);
    EXPECT_EQ(p.downArrowObject->local_position(), p.posArrowOnCoke);
    EXPECT_FALSE(p.upArrowObject->active_self());
    p.OpenPopup("x", false, false, 10, 0);  // the US no-arrow anchor
    EXPECT_FALSE(p.downArrowObject->active_self());
    EXPECT_FALSE(p.upArrowObject->active_self());
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// A guide finished once may be skipped on later plays of its level, and only then.
TEST_F(Tutorial, AFinishedGuideOffersASkipOnLaterPlays) {
    store().set_int("PlateUpgrade", 0);  // not a first run
    play_scene(3);
    ASSERT_TRUE(bubble_says("一个新的项目已经被添加。"));
    EXPECT_FALSE(shown("HUD/SkipGuideButton")) << "the first play goes through the guide";
    press_anywhere();
    ASSERT_TRUE(day_started());
    frames(1);
    EXPECT_EQ(store().get_int("GuideDone3"), 1);
    EXPECT_FALSE(store().has_key("GuideDone1"));

    // The first day, guide finished before: the skip waits beside its first bubble.
    store().set_int("GuideDone1", 1);
    next_day();
    play_scene(1);
    ASSERT_TRUE(bubble_says("轻敲面包放在盘子里。"));
    frames(1);
    ASSERT_TRUE(shown("HUD/SkipGuideButton"));
    tap_canvas(object("HUD/SkipGuideButton"));
    frames(1);
    EXPECT_TRUE(day_started());
    EXPECT_FALSE(shown("HUD/SkipGuideButton"));
    EXPECT_EQ(world_bubble(), "");
    // The day runs as any other: customers come and the clock runs.
    EXPECT_TRUE(run_until([&] { return CustomerHandler::_instance->noOfCustomers > 0; }, 8));
    seconds(6);
    EXPECT_LT(CustomerHandler::_instance->gameTimer, 120);
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// A touch that cannot act says so, the same way everywhere: the touched thing shakes and a soft
// "hm" plays.
TEST_F(Tutorial, ATouchThatCannotActShakesAndSaysSo) {
    play_scene(1);
    ASSERT_TRUE(bubble_says("轻敲面包放在盘子里。"));
    tap_world(object("Stand/BunBox"));
    ASSERT_TRUE(bubble_says("把香肠敲碎放到烤架上"));
    tap_world(object("Stand/SausageBox"));
    ASSERT_TRUE(bubble_says("等待香肠烘烤"));
    GameObject& sausage = stand().grillTikkis[0]->game_object();
    GameObject& bubble = *ui->tutorialPanelBg->childObject;
    const auto refused = [](GameObject& o) {
        const ItemFeel* feel = o.get<ItemFeel>();
        return feel && feel->refusedSound && feel->refusedSound->is_playing() && o.local_rotation() != 0;
    };
    struct Case {
        const char* what;
        GameObject* touched;
    };
    const Case cases[] = {{"a sausage not done yet", &sausage},
                          {"the bun box the guide is done with", &object("Stand/BunBox")},
                          {"the guide's own bubble", &bubble}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int buns = stand().platesFilledCount;
        ASSERT_FALSE(refused(*c.touched));
        tap_world(*c.touched);
        EXPECT_TRUE(refused(*c.touched));
        EXPECT_EQ(stand().platesFilledCount, buns) << "and nothing happened";
        EXPECT_FALSE(stand().clickedTikki);
        seconds(0.5f);
        EXPECT_EQ(c.touched->local_rotation(), 0) << "the shake settles";
    }
    EXPECT_EQ(world_bubble(), "等待香肠烘烤");
}

}  // namespace
}  // namespace sk
