// The relaxed pace, on the four real stands through the pointer: customers wait half as long
// again, and food stays perfect half as long again before it burns (it is done as soon as on a
// normal day). A relaxed day keeps what it earns and says on its panel how it was played.
#include "core/DayPace.h"
#include "core/Stand.h"
#include "core/progress/Currency.h"
#include "core/progress/ScrambledCounter.h"
#include "tests/aus_day/aus_day_fixture.h"
#include "tests/china_day/china_day_fixture.h"
#include "tests/italy_day/italy_day_fixture.h"
#include "tests/us_day/us_day_player.h"

namespace sk::test {
namespace {

// One stand: where its day starts, the taps that put an item on to cook, and the item.
struct CookingStand {
    const char* scene;
    int level;
    float normalBurn;  // seconds of cooking after which it burns on a normal day
    std::vector<const char*> taps;
    const char* item;
};

const CookingStand kStands[] = {
    {"US_Scene", 5, 12, {"SausageBox"}, "Stand/Sausage0"},
    {"AustraliaScene", 35, 12, {"Stand/PattyBox"}, "Stand/Patty0"},
    {"ChinaScene", 12, 18, {"Stand/RawNoodles", "Stand/pan0", "Stand/NoodleVeg", "Stand/pan0"}, "Stand/pan0"},
    {"Italy_Scene",
     25,
     12,
     {"Stand/Dough", "Stand/Vegetables", "Stand/pizza0", "Stand/CheeseBlock", "Stand/pizza0", "Stand/pizza0",
      "Stand/ovenPlace0"},
     "Stand/pizzaOven0"},
};

class RelaxedPace : public UsDayPlayed, public ::testing::WithParamInterface<bool> {
protected:
    void open(const char* scene, int level) {
        LevelManager::levelNo = level;
        engine->load_scene(scene);
        frames(2);
        ASSERT_EQ(engine->scene_name(), scene);
        for (int presses = 0; !current_stand_tutorial_end() && presses < 20; ++presses) {
            seconds(0.6f);
            press_world(kEmptyStreet);
        }
        ASSERT_TRUE(current_stand_tutorial_end());
    }
};

// The cooking clock and the burnt flag of whichever kind of item it is.
std::pair<float, bool> cooking_state(const GameObject& o) {
    if (const auto* t = o.get<MakeTikki>()) return {t->heatingTimer, t->isBurnt};
    if (const auto* u = o.get<ChineseUtensils>()) return {u->heatingTimer, u->isBurnt};
    if (const auto* p = o.get<Pizza>()) return {p->heatingTimer, p->isBurnt};
    ADD_FAILURE() << o.name << " does not cook";
    return {0, true};
}

TEST_P(RelaxedPace, FoodBurnsHalfAsLateAgainAfterItIsDone) {
    const bool relaxed = GetParam();
    for (const CookingStand& s : kStands) {
        SCOPED_TRACE(s.scene);
        DayPace::relaxed = relaxed;
        open(s.scene, s.level);
        for (const char* step : s.taps) tap(step);
        GameObject* item = object(s.item);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->active_in_hierarchy());
        float clock = 0;
        bool burnt = false;
        ASSERT_TRUE(run_until([&] { return std::tie(clock, burnt) = cooking_state(*item), burnt; }, 40));
        const float perfect = 6;
        const float expected = relaxed ? perfect + (s.normalBurn - perfect) * 1.5f : s.normalBurn;
        EXPECT_NEAR(clock, expected, 2 * kFrame) << "burnt after " << clock << " s of cooking";
    }
}

TEST_P(RelaxedPace, CustomersWaitHalfAsLongAgain) {
    const bool relaxed = GetParam();
    open("US_Scene", 5);
    std::vector<float> normal;
    for (int i = 0; GameObject* o = engine->find("Customers/Pool/customer_" + std::to_string(i)); ++i)
        normal.push_back(o->get<Customer>()->customerWaitingTime);
    DayPace::relaxed = relaxed;
    open("US_Scene", 5);
    ASSERT_FALSE(normal.empty());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        const auto* c = engine->find("Customers/Pool/customer_" + std::to_string(i))->get<Customer>();
        EXPECT_FLOAT_EQ(c->customerWaitingTime, normal[i] * (relaxed ? 1.5f : 1.0f)) << i;
    }
    // The first customer to sit down, left unserved, walks off only when that patience is spent.
    Customer* first = nullptr;
    ASSERT_TRUE(run_until([&] { return !seated().empty() && (first = seated().front()); }, 30));
    const float patience = normal[static_cast<std::size_t>(first->game_object().name.back() - '0')];
    first->myWaitingTime = 0;
    seconds(patience + 0.5f);
    EXPECT_EQ(first->orderPlaced, relaxed) << "after the normal patience";
    seconds(patience * 0.5f + 0.5f);
    EXPECT_FALSE(first->orderPlaced) << "after the relaxed patience";
}

INSTANTIATE_TEST_SUITE_P(NormalAndRelaxed, RelaxedPace, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Relaxed" : "Normal"; });

class RelaxedDayEnd : public UsDayPlayed, public ::testing::WithParamInterface<bool> {};

TEST_P(RelaxedDayEnd, ARelaxedDayKeepsItsCoinsAndStarsAndShowsItsMark) {
    const bool relaxed = GetParam();
    DayPace::relaxed = relaxed;
    open_level(2);
    const int coinsBefore = totalscore(engine->store());
    start_the_day();
    play_the_day(200);  // relaxed customers still at the counter at two minutes are served
    ASSERT_TRUE(UIManager::_instance->ending);
    seconds(2);
    const int earned = UIManager::_instance->totalCoins;
    ASSERT_GE(earned, balance.targets[2]);
    EXPECT_EQ(totalscore(engine->store()), coinsBefore + earned);
    EXPECT_EQ(get_counter(engine->store(), "USLevels"), 2);
    EXPECT_EQ(UIManager::_instance->gameoverHeading->text(), "成功的一天!");
    GameObject* mark = engine->find("RelaxedMark");
    EXPECT_EQ(mark && mark->active_in_hierarchy(), relaxed);
}

INSTANTIATE_TEST_SUITE_P(NormalAndRelaxed, RelaxedDayEnd, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Relaxed" : "Normal"; });

}  // namespace
}  // namespace sk::test
