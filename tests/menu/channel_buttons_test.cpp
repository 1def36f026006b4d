// The channel buttons follow the store the host names, and the age notice keeps the first text.
#include "host/PlatformButtons.h"
#include "tests/menu/menu_fixture.h"

namespace sk::test {
namespace {

constexpr const char* kGroup = "Menu/PlatformButtons/";

struct ChannelCase {
    const char* platform;
    bool more, notice_and_privacy, huawei_only, plain_adverts;
};
// Named in test output by its case, not by its bytes.
inline void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.platform; }

class ChannelButtons : public MenuTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelButtons, ShowOnlyTheButtonsOfTheReportedStore) {
    const ChannelCase& c = GetParam();
    open_menu();
    // The panel asked the host for the privacy address, the store and the age text.
    EXPECT_EQ(host->count("ChangePA"), 1u);
    EXPECT_EQ(host->count("ChangePlatform"), 1u);
    EXPECT_TRUE(reported("ChangeAgeText"));
    host->deliver("PlatformChangeCallBack", c.platform);
    frames(1);
    const std::string g = kGroup;
    EXPECT_EQ(shown(g + "More"), c.more);
    EXPECT_EQ(shown(g + "CCTS"), c.notice_and_privacy);
    EXPECT_EQ(shown(g + "PA"), c.notice_and_privacy);
    EXPECT_EQ(shown(g + "AgeImage"), c.huawei_only);
    EXPECT_EQ(shown(g + "CC"), c.huawei_only);
    EXPECT_EQ(shown(g + "FreeGold"), c.plain_adverts);
    EXPECT_EQ(shown(g + "FreeGoldHw"), !c.plain_adverts);
    EXPECT_EQ(shown(g + "AgePanel"), c.huawei_only);  // opened by itself on its store
}

INSTANTIATE_TEST_SUITE_P(Stores, ChannelButtons,
                         ::testing::Values(ChannelCase{"", false, false, false, true},
                                           ChannelCase{"oppo", true, true, false, true},
                                           ChannelCase{"vivo", false, true, false, true},
                                           ChannelCase{"huawei", false, false, true, false},
                                           ChannelCase{"Huawei", false, false, false, true}),
                         [](const auto& p) {
                             const std::string name = p.param.platform;
                             return name.empty() ? std::string("Empty") : name;
                         });

TEST_F(MenuTest, TheAgeTextKeepsTheFirstOneAndTheAgePanelOpensByItselfOnce) {
    open_menu();
    host->deliver("AgeTextCallBack", "适龄提示：8岁以上");
    frames(1);
    host->deliver("AgeTextCallBack", "另一段文字");
    frames(1);
    const std::string text = std::string(kGroup) + "AgePanel/Panel/Scroll View/Viewport/Content/Text";
    EXPECT_EQ(label(text), "适龄提示：8岁以上");
    EXPECT_EQ(PlatformButtons::ageString, "适龄提示：8岁以上");

    host->deliver("PlatformChangeCallBack", "huawei");
    frames(1);
    ASSERT_TRUE(shown(std::string(kGroup) + "AgePanel"));
    tap(std::string(kGroup) + "AgePanel/Panel/CloseButton");
    EXPECT_FALSE(shown(std::string(kGroup) + "AgePanel"));
    // Shown again later in the run, the panel does not open the notice again...
    object("Menu/PlatformButtons").set_active(false);
    object("Menu/PlatformButtons").set_active(true);
    host->deliver("PlatformChangeCallBack", "huawei");
    frames(1);
    EXPECT_FALSE(shown(std::string(kGroup) + "AgePanel"));
    // ...but the badge does, and the customer-care button opens its panel.
    tap(std::string(kGroup) + "AgeImage");
    EXPECT_TRUE(shown(std::string(kGroup) + "AgePanel"));
    tap(std::string(kGroup) + "AgePanel/Panel/CloseButton");
    tap(std::string(kGroup) + "CC");
    EXPECT_TRUE(shown(std::string(kGroup) + "CCPanel"));
}

TEST_F(MenuTest, AHiddenChannelPanelHearsNothingFromTheHost) {
    open_menu();
    object("Menu/PlatformButtons").set_active(false);
    host->deliver("PlatformChangeCallBack", "oppo");
    host->deliver("AgeTextCallBack", "迟到的文字");
    frames(1);
    object("Menu/PlatformButtons").set_active(true);
    EXPECT_FALSE(shown(std::string(kGroup) + "More"));
    EXPECT_EQ(PlatformButtons::ageString, "");
}

TEST_F(MenuTest, ChannelButtonsReportToTheHost) {
    open_menu();
    host->deliver("PlatformChangeCallBack", "oppo");
    frames(1);
    tap(std::string(kGroup) + "More");
    tap(std::string(kGroup) + "CCTS");
    EXPECT_TRUE(reported("More"));
    EXPECT_TRUE(reported("CCTS"));
}

}  // namespace
}  // namespace sk::test
