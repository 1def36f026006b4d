// Template "EnvPanel": the four countries, three of them locked until opened by a video or
// for gold bars.
#include "content/menu/parts.h"
#include "content/menu/style.h"
#include "menu/EnvironmentPanel.h"
#include "platform/engine.h"

namespace sk::menu_parts {

namespace {

using namespace menu_style;

// One row of the country table. The member pointers let a single build_card serve the four
// countries: each row says which lock field to fill and which panel methods its clicks call.
struct CountryCard {
    std::string_view name;  // object names start with it
    std::string_view picture;
    std::string_view shown;    // the country's name on the card
    std::string_view openKey;  // empty for the US
    // Null marks a country that is open from the start; build_card then skips the lock, the offers
    // and the other two optional fields.
    Ref<GameObject> EnvironmentPanel::*lock;
    // Called when the card is clicked while its lock is hidden or absent. In the table the methods
    // ending in Lock belong here and the plain ones to the video button, which is easy to swap by
    // mistake.
    void (EnvironmentPanel::*choose)();
    void (EnvironmentPanel::*video)();
};

constexpr float kCardY = 0;

const CountryCard kCards[] = {
    {"US", "menu/card-us", "美国", "", nullptr, &EnvironmentPanel::USLevel, nullptr},
    {"China", "menu/card-china", "中国", "ChinaOpen", &EnvironmentPanel::China_lock, &EnvironmentPanel::ChinaLevelLock,
     &EnvironmentPanel::ChinaLevel},
    {"Italy", "menu/card-italy", "意大利", "ItalyOpen", &EnvironmentPanel::Italy_lock,
     &EnvironmentPanel::ItalyLevelLock, &EnvironmentPanel::ItalyLevel},
    {"Aus", "menu/card-aus", "澳大利亚", "AusOpen", &EnvironmentPanel::Aus_lock, &EnvironmentPanel::AustraliaLevelLock,
     &EnvironmentPanel::AustraliaLevel},
};

// "营业中" under a card once its country is open: a locked card shows its offers there instead.
class OpenSign final : public Component {
public:
    // The component is put on the card, not on the sign, so it does not sit on the object it
    // switches off.
    Ref<GameObject> lock, sign;
    void update() override {
        // A missing lock counts as open. Polling the lock's own flag means whoever hides the lock
        // need not tell the sign.
        const bool open = !lock || !lock->active_self();
        if (sign && sign->active_self() != open) sign->set_active(open);
    }
};

// The gold offer of a locked country.
void offer_purchase(EnvironmentPanel& panel, std::string_view openKey) {
    // MenuPopup takes no argument, so the country on offer travels through purchaseKey, which has
    // to be set before the popup opens.
    panel.purchaseKey = std::string(openKey);
    panel.MenuPopup();
}

// Builds one card, and for a lockable country everything its locked state shows. The handlers copy
// the table row but hold the panel by reference; the panel sits on the root above these buttons.
void build_card(Engine& e, GameObject& parent, EnvironmentPanel& panel, const CountryCard& c, float x) {
    Button& card = make_button(e, std::string(c.name) + "Card", parent, {x, kCardY}, {340, 408}, c.picture, "", 0);
    text(e, "Name", card.game_object(), {0, -140}, {300, 80}, c.shown, 60, kCream);
    // The sign is a child of the parent, not of the card, at the height where the locked card has
    // its offer buttons (-276), so the two must not show together.
    Label& open = text(e, std::string(c.name) + "Open", parent, {x, kCardY - 276}, {300, 70}, "营业中", 48, kInk);
    // An open country ends here: its sign stays visible and needs no OpenSign to switch it.
    if (!c.lock) {
        card.add_click([&panel, c] { (panel.*c.choose)(); });
        return;
    }
    // The cover, padlock and both offer buttons are children of this object, so hiding it alone
    // unlocks the card's whole look.
    GameObject& lock = make_element(e, std::string(c.name) + "_lock", card.game_object(), {0, 0}, {340, 408});
    auto& sign = card.game_object().add<OpenSign>();
    sign.lock = &lock;
    sign.sign = &open.game_object();
    // Starts hidden to match the lock, which starts visible; OpenSign corrects it later if the
    // lock goes.
    open.game_object().set_active(false);
    add_image(lock, "menu/card-cover");
    // Touching a locked card offers it for gold bars.
    lock.add<Button>().add_click([&panel, c] { offer_purchase(panel, c.openKey); });
    add_image(make_element(e, "Padlock", lock, {0, 40}, {120, 132}), "US/lock");

    // Two buttons 160 wide at -84 and 84 leave a gap of 8 and together span 328, inside the card's
    // 340.
    Button& gold =
        make_button(e, std::string(c.name) + "Gold", lock, {-84, -276}, {160, 100}, "hud/button-orange", "", 0);
    add_image(make_element(e, "Icon", gold.game_object(), {-40, 2}, {60, 60}), "hud/gold-bar");
    text(e, "Text", gold.game_object(), {28, 4}, {76, 64}, std::to_string(EnvironmentPanel::kCountryPrice), 48, kCream);
    Button& video =
        make_button(e, std::string(c.name) + "Video", lock, {84, -276}, {160, 100}, "hud/button-green", "", 0);
    add_image(make_element(e, "Icon", video.game_object(), {-44, 2}, {56, 56}), "menu/icon-video");
    text(e, "Text", video.game_object(), {28, 4}, {80, 64}, "免费", 40, kCream);

    // Fills the panel's own field for this country, such as China_lock, so that the panel can
    // reach the lock.
    panel.*(c.lock) = &lock;
    GameObject* lock_object = &lock;
    // The lock is tested at the moment of the click, not while building, because a country can be
    // opened while the panel stands.
    card.add_click([&panel, c, lock_object] {
        if (lock_object->active_self())
            offer_purchase(panel, c.openKey);
        else
            (panel.*c.choose)();
    });
    gold.add_click([&panel, c] { offer_purchase(panel, c.openKey); });
    video.add_click([&panel, c] { (panel.*c.video)(); });
}

GameObject* build_env_panel(Engine& e, GameObject* parent) {
    GameObject& root = template_root(e, "EnvPanel", parent);
    EnvironmentPanel& panel = root.add<EnvironmentPanel>();
    cover(e, "Cover", root);
    // Qualified because the local variable panel hides the helper function of the same name.
    GameObject& body = menu_style::panel(e, "Panel", root, {0, -30}, {1680, 860});
    ribbon(e, "Heading", body, {0, 400}, {800, 170}, "选择国家");
    panel.totalGoldText = &balance(e, "Golds", body, {-540, 300}, "hud/gold-bar");
    panel.totalCoinsText = &balance(e, "Coins", body, {540, 300}, "hud/coin");
    close_button(e, "CloseButton", body, {780, 380}).add_click([&panel] { panel.Cross(); });
    Button& upgrades = icon_button(e, "UpgradeButton", body, {-780, 380}, 120, "hud/icon-upgrade");
    // The arrow says where it leads.
    text(e, "Caption", upgrades.game_object(), {24, -92}, {150, 50}, "升级", 38, kInk);
    upgrades.add_click([&panel] { panel.OnUpgradePanel(); });

    // Four cards at -600, -200, 200 and 600: centred on the body, with 60 between cards 340 wide.
    float x = -600;
    for (const CountryCard& c : kCards) {
        build_card(e, body, panel, c, x);
        x += 400;
    }
    return &root;
}

}  // namespace

void register_env_panel(Engine& e) { e.register_template("EnvPanel", build_env_panel); }

}  // namespace sk::menu_parts
