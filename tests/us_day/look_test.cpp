// The US day as a player reads it: every text of the HUD and its panels fits its box at its size,
// also with the largest figures a day can write there, and each guide bubble holds its message.
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "platform/gfx/backend.h"
#include "platform/rect_transform.h"
#include "tests/us_day/us_day_player.h"
#include "tests/overflowing_labels.h"

namespace sk::test {
namespace {

class UsLook : public UsDayPlayed {
protected:
    std::vector<std::string> overflows() { return overflowing_labels(*engine); }

    // The guide's world bubble with its message, when the message is wider or taller than the
    // bubble leaves room for ("" when it fits or no message shows).
    std::string bubble_overflow() {
        GameObject* message = engine->find("HudWorld/TutorialWorld/Bubble/Message");
        GameObject* bubble = engine->find("HudWorld/TutorialWorld/Bubble");
        if (!message || !bubble || !message->active_in_hierarchy()) return "";
        const auto* words = message->get<WorldText>();
        const Vec2 room = (bubble->get<SpriteRenderer>()->size - Vec2{0.3f, 0.3f}) * kPixelsPerUnit;
        float w = 0, h = 0;
        engine->backend().measure_text(words->text(), words->height * kPixelsPerUnit, words->box_width * kPixelsPerUnit,
                                       w, h);
        if (w <= room.x && h <= room.y) return "";
        return "\"" + words->text() + "\" " + std::to_string(w) + "x" + std::to_string(h);
    }
    // Steps `seconds`, checking the bubble every frame; the first message that spills is recorded.
    void watch_bubble(float s) {
        for (int i = 0; i < static_cast<int>(s * 120); ++i) {
            frames(1);
            if (const std::string o = bubble_overflow(); !o.empty() && spilled.empty()) spilled = o;
        }
    }
    std::string spilled;
    static constexpr float kPixelsPerUnit = 108;  // 1080 pixels over the camera's 10 units
};

TEST_F(UsLook, HudTextsFitWithTheLargestFiguresADayWrites) {
    open_level(10);
    start_the_day();
    EXPECT_EQ(overflows(), std::vector<std::string>{});
    UIManager* ui = UIManager::_instance.get();
    ui->goldText->set_text("9999999");
    ui->coinsText->set_text("9999999");
    EXPECT_EQ(overflows(), std::vector<std::string>{}) << "counters";

    // The words over a coin pile stay on their plates, with amounts of three figures.
    for (int place = 0; place < us_layout::kCounterPlaces; ++place) {
        for (const char* part : {"amount", "bonus", "perfect"}) {
            GameObject& words = *object(pile(place) + "/" + part);
            auto* text = words.get<WorldText>();
            if (std::string_view(part) != "perfect") text->set_text(part[0] == 'a' ? "+999" : "Bonus +999");
            const Vec2 plate = words.find("Plate")->get<SpriteRenderer>()->size * kPixelsPerUnit;
            float w = 0, h = 0;
            engine->backend().measure_text(text->text(), text->height * kPixelsPerUnit, 0, w, h);
            EXPECT_LT(w, plate.x) << part << " " << text->text();
            // The letters (the font's size, with a little room) within the plate's height.
            EXPECT_LT(text->height * kPixelsPerUnit * 1.2f, plate.y) << part;
        }
    }

    ui->OnGameOver();  // nothing earned
    frames(2);
    EXPECT_EQ(overflows(), std::vector<std::string>{}) << "failed day";

    // The same day again, ended with a seven-figure total, doubled and counting up.
    open_level(10);
    start_the_day();
    ui = UIManager::_instance.get();
    ui->totalCoins = 9'999'999;
    ui->OnGameOver();
    ui->DoubleRewardCallBack();
    seconds(1);
    EXPECT_EQ(overflows(), std::vector<std::string>{}) << "good day";
}

TEST_F(UsLook, EveryGuideBubbleOfTheFirstDaysHoldsItsMessage) {
    open_level(1);
    watch_bubble(5);
    tap("Stand/BunBox");
    watch_bubble(0.5f);
    tap("Stand/SausageBox");
    watch_bubble(7);
    tap(sausage(0));
    tap(bun(0));
    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 10));
    tap(bun(0));
    tap(path_of(*seated().front()));
    watch_bubble(3);
    for (int place = 0; place < us_layout::kCounterPlaces; ++place)
        if (shown(pile(place))) tap(pile(place));
    for (int presses = 0; presses < 8 && !US_Manager::tutorialEnd; ++presses) {
        watch_bubble(0.6f);
        press_world(kEmptyStreet);
    }
    EXPECT_EQ(spilled, "") << "first day";

    // The explanations of bought special items, all four on one later day.
    TearDown();
    SetUp();
    spilled.clear();
    for (const char* key : {"BellsTut", "WhistlesTut", "cupcakeTut", "radioTut"}) engine->store().set_int(key, 1);
    open_level(2);
    for (int presses = 0; presses < 10 && !US_Manager::tutorialEnd; ++presses) {
        watch_bubble(0.6f);
        press_world(kEmptyStreet);
    }
    EXPECT_TRUE(US_Manager::tutorialEnd);
    EXPECT_EQ(spilled, "") << "special items";
}

// A board shows what its customer ordered, and takes the size of it: a lone coke sits in the middle
// of a narrow board, not at one end of an empty one; a hot dog with a coke fills the whole board.
TEST_F(UsLook, AnOrderBoardTakesTheSizeOfWhatItShows) {
    open_level(8);
    start_the_day();
    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 15));
    Customer& c = *seated().front();
    const auto board_width = [&] { return c.orderPanel->get<SpriteRenderer>()->size.x; };
    struct Case {
        std::vector<Orders> order;
        bool narrow;
    };
    const Case cases[] = {{{Orders::COKE}, true}, {{Orders::HOTDOG}, true}, {{Orders::COKE, Orders::HOTDOG}, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.order.size());
        c.plateOfEatableOrder->set_active(false);
        c.drinkingOrder->set_active(false);
        c.myOrder.clear();
        for (Orders o : k.order) {
            c.myOrder.push_back(o);
            c.CheckForOrder(o);
        }
        frames(1);
        EXPECT_EQ(board_width() < 1.99f, k.narrow) << board_width();
        if (k.order.size() == 1) {
            GameObject& shown = *(k.order[0] == Orders::COKE ? c.drinkingOrder : c.plateOfEatableOrder);
            EXPECT_NEAR(shown.local_position().x, 0, 0.01f) << "in the middle of its board";
        }
    }
}

}  // namespace
}  // namespace sk::test
