// The shops as a player sees them: every text fits its box and every picture is there, for every
// item shown at every level, with its help lines.
#include "menu/DecorationItems.h"
#include "menu/EquipmentShopItems.h"
#include "menu/PopupPanel2.h"
#include "shops_fixture.h"
#include "tests/overflowing_labels.h"

namespace sk::test {
namespace {

// Walks the shops through their items, levels and designs, and after each change searches the
// engine for texts that overflow and images whose picture was not found. Both searches return
// lists that are compared with an empty one, so a failure prints the offenders. Items are switched
// by setting their level or calling their selection method, which needs no coins.
class ShopLook : public ShopsTest {
public:
    std::vector<std::string> missing_pictures() {
        std::vector<std::string> out;
        for (GameObject* r : engine->roots()) collect_missing(*r, out);
        return out;
    }
    void collect_missing(GameObject& o, std::vector<std::string>& out) {
        // An image without a picture name is skipped; one with a name but a negative picture index
        // counts as missing. Active state is not looked at, so hidden objects are checked too.
        if (auto* i = o.get<Image>(); i && !i->picture_name().empty() && i->picture() < 0)
            out.push_back(o.path() + " " + i->picture_name());
        for (GameObject* c : o.children()) collect_missing(*c, out);
    }
};

TEST_F(ShopLook, EveryItemAtEveryLevelWithItsHelpFitsAndHasItsPictures) {
    open_menu(0, 0);
    for (const char* key : {"ChinaOpen", "ItalyOpen", "AusOpen"}) store().set_int(key, 1);
    press("Menu/FrontPage/UpgradesButton");
    EXPECT_EQ(overflowing_labels(*engine), std::vector<std::string>{});  // the hub and its introduction
    dismiss_introduction();
    press("Menu/UpgradePanel/Panel/EquipmentTab");
    std::vector<EquipmentShopItems*> items;
    for (GameObject* o : find(shop("Panel/Items"))->children())
        if (auto* item = o->get<EquipmentShopItems>()) items.push_back(item);
    // Guards the loop below, which would pass without checking anything if no items were found.
    ASSERT_EQ(items.size(), 15u);
    for (EquipmentShopItems* item : items) {
        for (int level = 0; level <= 2; ++level) {
            SCOPED_TRACE(item->myName + " at level " + std::to_string(level));
            // The level is set on the item itself, and the tap that follows selects it so that the
            // details show that level. With 15 items and levels 0 to 2, that makes 45 views.
            item->upgradeValue = level;
            tap(shop("Panel/Items/" + item->game_object().name));
            EXPECT_EQ(overflowing_labels(*engine), std::vector<std::string>{});
            EXPECT_EQ(missing_pictures(), std::vector<std::string>{});
        }
        // Help is opened once per item, while level 2 is still selected.
        press(shop("Panel/Details/HelpButton"));
        EXPECT_TRUE(shown("Menu/PopupPanel2"));
        EXPECT_FALSE(label("Menu/PopupPanel2/Panel/Text1").empty()) << item->myName;
        EXPECT_EQ(overflowing_labels(*engine), std::vector<std::string>{}) << item->myName;
        // Left open, the popup would lie over the tile tapped next.
        press("Menu/PopupPanel2/Panel/Cross/OK");
    }
}

TEST_F(ShopLook, TheDecorationsSpecialItemsAndGoldPanelsFitAndHaveTheirPictures) {
    open_menu(0, 0);
    for (const char* key : {"ChinaOpen", "ItalyOpen", "AusOpen"}) store().set_int(key, 1);
    for (const char* name : {"SpecialPanel", "GoldPanel", "DecorationPanel"})
        ASSERT_NE(engine->instantiate(name, find("Menu")), nullptr) << name;
    frames(2);
    EXPECT_EQ(overflowing_labels(*engine), std::vector<std::string>{});
    EXPECT_EQ(missing_pictures(), std::vector<std::string>{});
    // Every design of every slot, with its prices or its choose button.
    for (int page = 1; page <= 2; ++page)
        for (GameObject* o : find("Menu/DecorationPanel/Panel/Page" + std::to_string(page))->children())
            if (auto* slot = o->get<DecorationItems>())
                for (int d = 0; d < 4; ++d) {
                    // Selected by a direct call, since the three panels are open together and one
                    // may cover another's buttons.
                    slot->SelectImage(d);
                    EXPECT_EQ(overflowing_labels(*engine), std::vector<std::string>{}) << slot->myName << " " << d;
                    EXPECT_EQ(missing_pictures(), std::vector<std::string>{}) << slot->myName << " " << d;
                }
}

}  // namespace
}  // namespace sk::test
