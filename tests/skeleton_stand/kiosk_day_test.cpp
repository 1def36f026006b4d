// A stand made of the skeleton alone (tests/skeleton_stand/kiosk.h: one item, one recipe, a
// layout table) plays a whole day on the real engine and store, through the pointer, with the
// bot's common board-serving play and one table for the kiosk.
#include <gtest/gtest.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <optional>

#include "app/options.h"
#include "app/shared_state.h"
#include "bot/balance_day.h"
#include "bot/board_serving.h"
#include "bot/player.h"
#include "core/BalanceData.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/StandRegistry.h"
#include "core/UIManager.h"
#include "menu/CountryScenes.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"
#include "tests/skeleton_stand/kiosk.h"

namespace sk::test {
namespace {

class KioskDay : public ::testing::Test {
protected:
    // A point of the street with nothing to touch (left of the stand, under the HUD strip).
    static constexpr Vec3 kEmptyStreet{-8.4f, 3.5f, 0};

    KioskDay() { spdlog::set_level(spdlog::level::err); }
    void SetUp() override { reset_shared_state(); }
    void TearDown() override {
        engine.reset();
        reset_shared_state();
    }

    // Opens `level` in the kiosk on a fresh game.
    void open(int level) {
        engine = make_headless_game(balance, 1);
        register_kiosk_scene(*engine, balance);
        DaySetup setup;
        setup.level = level;
        prepare_store(*engine, setup);
        LevelManager::levelNo = level;
        engine->load_scene(kKioskSceneName);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0f / 120);
    }
    void pointer(PlatformEvent::Kind kind, Vec3 world) {
        const Vec2 at = engine->camera().world_to_screen(world);
        engine->push_event({kind, at.x, at.y});
    }

    // Plays `level` in the kiosk until the bot has seen the day's end (or `limit` seconds).
    void play(int level, double limit = 200) {
        open(level);
        BotOptions options;
        options.strategies = [](std::string_view scene, Engine& game) -> std::unique_ptr<Strategy> {
            if (scene != kKioskSceneName) return nullptr;
            return std::make_unique<BoardServingStrategy>(
                BoardServing{"kiosk", {{"Stand/Snack", kiosk_layout::pic::kBoardSnack}}}, BotView(game));
        };
        bot = std::make_unique<BotPlayer>(options);
        for (int frame = 0; frame < static_cast<int>(limit * 120) && bot->days_seen() == 0; ++frame) {
            if (!bot->before_frame(*engine)) break;
            engine->step(1.0f / 120);
        }
    }
    std::string label(std::string_view path) const {
        const GameObject* o = engine->find(path);
        const Label* l = o ? o->get<Label>() : nullptr;
        return l ? l->text() : std::string("(no label)");
    }
    int served() const {
        const GameObject* snack = engine->find("Stand/Snack");
        const Snack* s = snack ? snack->get<Snack>() : nullptr;
        return s ? s->served : 0;
    }

    const BalanceData balance = load_balance(default_balance_path());
    std::unique_ptr<Engine> engine;
    std::unique_ptr<BotPlayer> bot;
};

TEST_F(KioskDay, TheBotPlaysAWholeDayOfTheMinimalStandThroughThePointer) {
    play(kKioskFirstLevel);
    ASSERT_EQ(engine->scene_name(), kKioskSceneName);
    EXPECT_EQ(bot->days_seen(), 1) << "the end-of-day panel never showed";
    EXPECT_TRUE(KioskStand::tutorialEnd) << "the guide's bubble never let the day start";
    ASSERT_TRUE(CustomerHandler::_instance);
    EXPECT_LT(CustomerHandler::_instance->gameTimer, 1) << "the day ended before its clock ran out";
    // Every serving went through a drag of the one item; the customers paid for them.
    EXPECT_GE(served(), 8);
    EXPECT_GT(bot->actions(), static_cast<std::uint64_t>(served()));
    ASSERT_TRUE(UIManager::_instance);
    EXPECT_GE(UIManager::_instance->totalCoins, kSnackPrice / 2 * served());
    // The day had the kiosk's own target to beat, and the end panel says it was beaten.
    EXPECT_EQ(label("HUD/GameOverPanel/Panel/Target"), "目标 100");
    EXPECT_GT(UIManager::_instance->totalCoins, 100);
    EXPECT_EQ(label("HUD/GameOverPanel/Panel/Heading"), "成功的一天!");
}

// A kiosk day that earns nothing has a target it misses, and the end panel says so.
TEST_F(KioskDay, ADayThatEarnsLessThanItsOwnTargetIsLost) {
    open(kKioskFirstLevel + 9);
    frames(2);
    ASSERT_TRUE(UIManager::_instance);
    EXPECT_EQ(UIManager::_instance->target(), 190);
    frames(120 * 130);
    EXPECT_EQ(label("HUD/GameOverPanel/Panel/Target"), "目标 190");
    EXPECT_NE(label("HUD/GameOverPanel/Panel/Heading"), "成功的一天!");
}

// The kiosk's one entry in the list of stands gives it its days, its scene, its guided start and
// its customers' orders: nothing of another stand's.
TEST_F(KioskDay, ItsListedDaysOpenItsSceneAndItsCustomersAskForItsSnack) {
    EXPECT_EQ(LevelManager::country_of(kKioskFirstLevel + 9), kKioskCountry);
    EXPECT_EQ(LevelManager::scene_of(kKioskFirstLevel), kKioskSceneNumber);
    open(kKioskFirstLevel);
    frames(120 * 8);
    EXPECT_EQ(LevelManager::levelNo, kKioskFirstLevel) << "the scene played another stand's level";
    EXPECT_EQ(LevelManager::envNo, kKioskCountry);
    ASSERT_TRUE(CustomerHandler::_instance);
    EXPECT_EQ(CustomerHandler::_instance->noOfCustomers, 0) << "a customer came before the first day's notice was read";
    // The notice stands where the kiosk's own placement table puts it: over the snack, pointing down at it.
    ASSERT_TRUE(UIManager::_instance);
    const TutorialPanel* guide = UIManager::_instance->tutorialPanelBg.get();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->game_object().active_self());
    EXPECT_EQ(guide->game_object().local_position(), kiosk_layout::kSnackGuideAnchor);
    ASSERT_TRUE(guide->downArrowObject);
    EXPECT_TRUE(guide->downArrowObject->active_self());
    EXPECT_FALSE(guide->upArrowObject->active_self());
    for (int i = 0; i < 120 * 10 && !KioskStand::tutorialEnd; ++i) {
        pointer(PlatformEvent::Kind::PointerDown, kEmptyStreet);
        frames(2);
        pointer(PlatformEvent::Kind::PointerUp, kEmptyStreet);
        frames(30);
    }
    ASSERT_TRUE(KioskStand::tutorialEnd);
    frames(120 * 30);
    int seated = 0;
    const GameObject* pool = engine->find("Customers/Pool");
    ASSERT_NE(pool, nullptr);
    for (const GameObject* o : pool->children()) {
        const Customer* c = o->get<Customer>();
        if (!c || !c->orderPlaced) continue;
        ++seated;
        EXPECT_EQ(c->myOrder, std::vector<LevelManager::Orders>{kSnackOrder}) << o->name;
    }
    EXPECT_GE(seated, 2);
}

TEST_F(KioskDay, ASnackLetGoWhereNobodyTakesItGlidesHomeAndServesNobody) {
    open(kKioskFirstLevel);
    frames(2);
    // The guide's bubble waits for a press; then the day runs.
    for (int i = 0; i < 120 * 10 && !KioskStand::tutorialEnd; ++i) {
        pointer(PlatformEvent::Kind::PointerDown, kEmptyStreet);
        frames(2);
        pointer(PlatformEvent::Kind::PointerUp, kEmptyStreet);
        frames(30);
    }
    ASSERT_TRUE(KioskStand::tutorialEnd);
    GameObject* snack = engine->find("Stand/Snack");
    ASSERT_NE(snack, nullptr);
    const Vec3 home = snack->position();

    pointer(PlatformEvent::Kind::PointerDown, home);
    frames(2);
    for (int i = 1; i <= 20; ++i) {
        pointer(PlatformEvent::Kind::PointerMove, home + (kEmptyStreet - home) * (static_cast<float>(i) / 20));
        frames(1);
    }
    EXPECT_GT((snack->position() - home).length(), 1.0f) << "the snack did not follow the finger";
    pointer(PlatformEvent::Kind::PointerUp, kEmptyStreet);
    frames(120);
    EXPECT_LT((snack->position() - home).length(), 0.01f) << "the snack did not glide home";
    EXPECT_EQ(served(), 0);
}

// A program that lists the kiosk starts directly in its days, and in none past them; the menu's
// level panel opens its days in its scene.
TEST(KioskStart, TheCommandLineAndTheMenuReachTheKiosksDaysAndNoFurther) {
    const std::optional<CountryScene> menuCountry = country_scene(kKioskCountry);
    ASSERT_TRUE(menuCountry);
    EXPECT_EQ(menuCountry->scene, kKioskSceneName);
    EXPECT_EQ(menuCountry->levelOffset, kKioskFirstLevel - 1);
    const int last = kKioskFirstLevel + StandEntry::kLevels - 1;
    const ParseResult inside = parse_options({"--level", std::to_string(last)});
    EXPECT_EQ(inside.error, "");
    EXPECT_EQ(inside.options.level, last);
    EXPECT_EQ(parse_options({"--level", std::to_string(last + 1)}).error,
              fmt::format("--level needs a level number from 1 to {}, got '{}'", last, last + 1));
    EXPECT_NE(help_text().find(fmt::format("(1 to {})", last)), std::string::npos);
}

}  // namespace
}  // namespace sk::test
