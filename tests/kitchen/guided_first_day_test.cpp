// The stand's part of the guided first day: each guided touch opens the next popup, and nothing
// else on the stand works until the guided start is over.
#include "core/Coins.h"
#include "core/CustomerHandler.h"
#include "tests/kitchen/kitchen_fixture.h"

namespace sk::test {
namespace {

class GuidedFirstDayTest : public KitchenTest {
protected:
    TutorialPanel* popup = nullptr;
    WorldText* message = nullptr;

    void SetUp() override {
        KitchenTest::SetUp();
        build({.level = 1, .tutorialOver = false, .people = true});
        {
            Engine::BuildScope scope(*engine);
            GameObject& holder = engine->create("TutorialBg");
            popup = &holder.add<TutorialPanel>();
            GameObject& text = engine->create("Message", &holder);
            message = &text.add<WorldText>();
            popup->popupMessage3D = message;
            hud->tutorialPanelBg = popup;
        }
        frames(1);
        // What the day-start banner leaves behind on the first day.
        us->clickfirstBun = true;
        popup->OpenPopup("轻敲面包放在盘子里。", false, false, 0, 0);
    }
    Customer* seated() const {
        for (Customer* c : people.customers)
            if (c->orderPlaced) return c;
        return nullptr;
    }
};

TEST_F(GuidedFirstDayTest, FromTheFirstBunToTheFirstCoins) {
    tap("CokeCrate");
    tap("dustbin");
    tap("SausageBox");  // not its turn yet
    EXPECT_EQ(us->grillsFilledCount, 0);

    tap("BunBox");
    EXPECT_TRUE(bun(0).active_self());
    EXPECT_EQ(message->text(), "把香肠敲碎放到烤架上");
    tap("BunBox");  // only the guided touch works
    EXPECT_EQ(us->platesFilledCount, 1);

    tap("SausageBox");
    EXPECT_TRUE(sausage(0).active_self());
    EXPECT_EQ(message->text(), "等待香肠烘烤");
    EXPECT_TRUE(tikki(0).tutorialOn);
    tap("SausageBox");
    EXPECT_EQ(us->grillsFilledCount, 1);

    tap(sausage(0));  // under the popup, only once the guide asks for it
    EXPECT_FALSE(us->clickedTikki);
    seconds(6.2f);
    EXPECT_EQ(message->text(), "点击或拖动这个到面包上。");
    EXPECT_TRUE(tikki(0).tutorialPick);
    EXPECT_TRUE(hotDog(0).tutorialOn);

    tap(sausage(0));
    tap(bun(0));
    EXPECT_TRUE(hotDog(0).tikki);
    EXPECT_TRUE(hotDog(0).perfect);
    EXPECT_EQ(message->text(), "点击或拖动到客户");

    Customer* guest = nullptr;
    for (int i = 0; i < 120 * 8 && !guest; ++i) {
        frames(1);
        guest = seated();
    }
    ASSERT_TRUE(guest);
    ASSERT_EQ(us->firstCustomer.get(), guest);
    EXPECT_EQ(guest->myOrder, std::vector<Orders>{Orders::HOTDOG});

    tap(bun(0));
    EXPECT_TRUE(guest->tutorialOn);
    tap(guest->game_object());
    EXPECT_FALSE(bun(0).active_self());
    EXPECT_EQ(message->text(), "收集金币");
    Coins& pile = *people.handler->coinImages[static_cast<std::size_t>(1)];  // the guided customer's place
    EXPECT_EQ(us->firstCoins.get(), &pile);
    EXPECT_TRUE(pile.tutorialOn);
    const Vec3 at = pile.game_object().position();
    EXPECT_EQ(popup->positionPickCoins, (Vec3{at.x, at.y, 0}));
}

}  // namespace
}  // namespace sk::test
