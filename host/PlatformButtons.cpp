/*
 * Wires a menu panel's channel buttons and shows the set that fits the reported platform. While
 * enabled, the panel listens to the bridge's platform and age-text lists; start finds the child
 * objects, then asks the bridge for the privacy address, platform and age text. The replies come
 * back through the listeners, except the privacy address, which the bridge keeps for ClickPA.
 */
#include "host/PlatformButtons.h"

#include <spdlog/spdlog.h>

#include "host/AdMander.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

// Empty references are skipped, so a panel may lack any of these objects.
void show(const Ref<GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

void missing(std::string_view what) { spdlog::error("Cant find PlatformButton <color=red><b>{}</b></color> !", what); }

// Binds a click handler when the object is a button.
void bind(const Ref<GameObject>& o, std::function<void()> fn) {
    if (!o) return;
    if (auto* b = o->get<Button>()) b->add_click(std::move(fn));
}

}  // namespace

void PlatformButtons::on_enable() {
    platformListener_ = AdMander::platformChangeAction.add([this](const std::string& p) { ChangePlatform(p); });
    ageListener_ = AdMander::ageTextAction.add([this](const std::string& s) { ChangeAgeText(s); });
}

// The listeners capture `this`, so they must be removed before the panel goes away.
void PlatformButtons::on_disable() {
    AdMander::platformChangeAction.remove(platformListener_);
    AdMander::ageTextAction.remove(ageListener_);
    platformListener_ = ageListener_ = 0;
}

void PlatformButtons::start() {
    // The references are filled before anything is asked, so a reply finds its buttons and label
    // in place.
    SetButtonsFuncAuto();
    if (AdMander* bridge = AdMander::Instance.get()) {
        bridge->ChangePA();
        bridge->ChangePlatform();
        bridge->BtnClick("ChangeAgeText");
    }
}

// Fields already set are kept, and empty ones are looked up by name. Calling this again would bind
// More, CCTS and PA a second time.
void PlatformButtons::SetButtonsFuncAuto() {
    GameObject& self = game_object();
    if (!More) More = self.find("More");
    if (More)
        bind(More, [this] { ClickMore(); });
    else
        missing("More");

    if (!CCTS) CCTS = self.find("CCTS");
    if (CCTS)
        bind(CCTS, [this] { ClickCCTS(); });
    else
        missing("CCTS");

    if (!PA) PA = self.find("PA");
    // A missing PA object is not logged; bind just ignores it.
    bind(PA, [this] { ClickPA(); });

    if (!ccPanel) ccPanel = self.find("CCPanel");
    if (!ccPanel) missing("CCPanel");

    // Only an object found here by name gets the click handler; a CC set beforehand is left alone.
    // AgeImage_hw follows the same rule.
    if (!CC) {
        CC = self.find("CC");
        if (CC)
            bind(CC, [this] { show(ccPanel, true); });
        else
            missing("CC");
    }

    if (!agePanel) agePanel = self.find("AgePanel");
    if (!agePanel) missing("AgePanel");

    if (!AgeImage_hw) {
        AgeImage_hw = self.find("AgeImage");
        if (!AgeImage_hw) AgeImage_hw = self.find("AgeImage_hw");
        if (AgeImage_hw)
            bind(AgeImage_hw, [this] { show(agePanel, true); });
        else
            missing("AgeImage");
    }

    if (!ageText)
        if (GameObject* t = self.find("AgePanel/Panel/Scroll View/Viewport/Content/Text")) ageText = t->get<Label>();
    if (!ageText) missing("AgeText");
}

// For example, "oppo" shows More, CCTS, PA and the ADButton list, and "vivo" the same without
// More. "huawei" shows the age badge, CC and the ADButton_hw list. Any other name, such as
// "desktop", leaves just the ADButton list.
void PlatformButtons::ChangePlatform(const std::string& platform) {
    const bool huawei = platform == "huawei";
    const bool oppo = platform == "oppo";
    const bool vivo = platform == "vivo";
    show(More, oppo);
    show(CCTS, oppo || vivo);
    show(PA, oppo || vivo);
    show(AgeImage_hw, huawei);
    show(CC, huawei);
    for (const auto& o : ADButton) show(o, !huawei);
    for (const auto& o : ADButton_hw) show(o, huawei);
    ShowAgeFirst();
}

void PlatformButtons::ShowAgeFirst() {
    // The flag is shared by all panels, so the notice opens by itself once a run, on whichever
    // panel gets here first.
    if (AdMander::showAge && AdMander::platformString == "huawei") {
        show(agePanel, true);
        AdMander::showAge = false;
    }
}

void PlatformButtons::ChangeAgeText(const std::string& str) {
    // ageString is shared too: a later text is ignored, and the label gets the stored one.
    if (ageString.empty()) ageString = str;
    if (ageText) ageText->set_text(ageString);
}

void PlatformButtons::ClickMore() {
    if (AdMander* bridge = AdMander::Instance.get()) bridge->BtnClick("More");
}

void PlatformButtons::ClickCCTS() {
    if (AdMander* bridge = AdMander::Instance.get()) bridge->BtnClick("CCTS");
}

void PlatformButtons::ClickPA() {
    if (AdMander* bridge = AdMander::Instance.get()) bridge->PA();
}

}  // namespace sk
