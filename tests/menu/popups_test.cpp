// The menu's popups: the message popup's case and buttons, the five-line popup, the owned-item
// notices and the insufficient-funds popups on their way to the gold panel and back.
#include "menu/MenuManager.h"
#include "menu/PopupPanel.h"
#include "menu/PopupPanel2.h"
#include "tests/menu/menu_fixture.h"

namespace sk::test {
namespace {

// Opens popups through MenuManager, taps their buttons by path and checks the tree, the names
// reported to the host and the manager's record of the last panel. The message and five-line
// popups are checked for being hidden, while the owned-item notices and shortfall popups must be
// gone from the tree. The shortfall tests set lastPanel and lastPanelName by hand, standing in for
// a shop that the player had open.
TEST_F(MenuTest, TheMessagePopupShowsUpperCaseAndTheFiveLinePopupKeepsTheCase) {
    open_menu();
    MenuManager* menu = MenuManager::_instance.get();
    PopupPanel* popup = menu->ShowMessage("gold <color=red>bars</color> 金条");
    ASSERT_NE(popup, nullptr);
    frames(1);
    // Words outside the tags are raised while the tags keep their case, and the Chinese characters
    // have no case to change.
    EXPECT_EQ(label("Menu/PopupPanel/Panel/Text"), "GOLD <color=red>BARS</color> 金条");
    EXPECT_EQ(menu->ShowMessage("again"), popup);  // one popup, reused
    tap("Menu/PopupPanel/Panel/Cross/Close");
    EXPECT_FALSE(shown("Menu/PopupPanel"));

    PopupPanel2* five = menu->popupPanel2.get();
    ASSERT_NE(five, nullptr);
    // The panel is switched on by hand before it is filled, so this test does not depend on
    // EnablePopup showing it.
    five->game_object().set_active(true);
    five->EnablePopup("one", "Two", "三", "four", "five", false);
    EXPECT_EQ(label("Menu/PopupPanel2/Panel/Text1"), "one");
    EXPECT_EQ(label("Menu/PopupPanel2/Panel/Text2"), "Two");
    // The false passed as the last argument leaves the Yes/No pair hidden, so the popup is closed
    // through Cross/OK.
    EXPECT_FALSE(shown("Menu/PopupPanel2/Panel/YesNo"));
    tap("Menu/PopupPanel2/Panel/Cross/OK");
    EXPECT_FALSE(shown("Menu/PopupPanel2"));
}

// Pairs an opening method with the panel it should create. The name is also the suffix of the
// generated test, so it must be unique and hold only letters, digits or underscores.
struct OwnedCase {
    void (MenuManager::*open)();
    const char* name;
};
// Named in test output by its case, not by its bytes.
inline void PrintTo(const OwnedCase& c, std::ostream* os) { *os << c.name; }

class OwnedNotices : public MenuTest, public ::testing::WithParamInterface<OwnedCase> {};

// Runs once per notice: Bellpurchase, for example, must show Menu/Alreadybell, which is closed by
// Menu/Alreadybell/Panel/OK.
TEST_P(OwnedNotices, OpenUnderTheMenuAndCloseForGood) {
    open_menu();
    (MenuManager::_instance.get()->*GetParam().open)();
    frames(1);
    const std::string path = std::string("Menu/") + GetParam().name;
    ASSERT_TRUE(shown(path));
    tap(path + "/Panel/OK");
    frames(1);
    // A lookup by path, not shown(), because a notice that was merely hidden would pass shown() as
    // closed.
    EXPECT_EQ(engine->find(path), nullptr);
    EXPECT_TRUE(reported("CloseSetfalse"));
}

INSTANTIATE_TEST_SUITE_P(Items, OwnedNotices,
                         ::testing::Values(OwnedCase{&MenuManager::Alreadypurchase, "Already"},
                                           OwnedCase{&MenuManager::Bellpurchase, "Alreadybell"},
                                           OwnedCase{&MenuManager::Whistlepurchase, "AlreadyWhistle"},
                                           OwnedCase{&MenuManager::Radiopurchase, "AlreadyRadiol"}),
                         [](const auto& p) { return std::string(p.param.name); });

// A stand-in shop and gold panel, as later work will register them.
GameObject* stand_in_panel(Engine& e, GameObject* parent, const char* name) {
    GameObject& o = e.create(name, parent);
    // A name and a box are enough, since the tests look these panels up by path and do not tap
    // them.
    o.add<RectTransform>();
    return &o;
}

TEST_F(MenuTest, ShortOfCoinsLeadsToTheGoldPanelInPlaceOfTheShop) {
    // The object is built under the same name as its template, which lets the test find it as
    // Menu/GoldPanel.
    engine->register_template("GoldPanel", [](Engine& e, GameObject* p) { return stand_in_panel(e, p, "GoldPanel"); });
    open_menu();
    MenuManager* menu = MenuManager::_instance.get();
    GameObject* shop = stand_in_panel(*engine, &object("Menu"), "SpecialPanel");
    menu->lastPanel = shop;
    menu->lastPanelName = "SpecialPanel";
    menu->Insufficinetcoin();
    frames(1);
    ASSERT_TRUE(shown("Menu/InsufficinetCoin"));
    tap("Menu/InsufficinetCoin/Panel/Yes");
    frames(1);
    EXPECT_TRUE(reported("GoldPanel"));
    EXPECT_NE(engine->find("Menu/GoldPanel"), nullptr);
    EXPECT_EQ(engine->find("Menu/SpecialPanel"), nullptr);  // the gold panel brings it back later
    EXPECT_EQ(engine->find("Menu/InsufficinetCoin"), nullptr);
    // The shop object is gone but its name must outlive it, as the name is what remains to bring
    // the shop back.
    EXPECT_EQ(menu->lastPanelName, "SpecialPanel");
}

TEST_F(MenuTest, ClosingTheShortfallPopupKeepsTheShopAndForgetsIt) {
    open_menu();
    MenuManager* menu = MenuManager::_instance.get();
    GameObject* shop = stand_in_panel(*engine, &object("Menu"), "SpecialPanel");
    menu->lastPanel = shop;
    menu->lastPanelName = "SpecialPanel";
    menu->Insufficinetgold();
    frames(1);
    tap("Menu/InsufficinetGold/Panel/No");
    frames(1);
    EXPECT_TRUE(reported("CloseSuffcint"));
    EXPECT_NE(engine->find("Menu/SpecialPanel"), nullptr);
    // The shop still exists at this point, so an empty lastPanel means that closing the popup
    // cleared it, not that the object died.
    EXPECT_FALSE(menu->lastPanel);
    EXPECT_EQ(menu->lastPanelName, "");
}

}  // namespace
}  // namespace sk::test
