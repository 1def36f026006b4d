#include "menu/EquipmentPanel.h"

#include "platform/engine.h"
#include "specials/TutorialPanel.h"

namespace sk {

void EquipmentPanel::awake() {
    ShopPanel::awake();
    _instance = this;
}

void EquipmentPanel::on_enable() {
    const PrefStore& store = engine().store();
    const std::pair<const char*, std::array<Ref<GameObject>, 4>*> countries[] = {
        {"ChinaOpen", &China_}, {"ItalyOpen", &Italy_}, {"AusOpen", &Aus_}};
    for (auto& [key, locks] : countries)
        if (store.get_int(key, 0) == 1)
            for (Ref<GameObject>& lock : *locks)
                if (lock) lock->set_active(false);
    ShowBalances();
    // The help lines live in the menu's five-line popup; a level has none, so no dead button.
    if (help_bttn && !in_menu()) help_bttn->set_active(false);
    TutorialPanel::popupPanelActive = true;
}

void EquipmentPanel::Close() { SwitchTo("UpgradePanel"); }

}  // namespace sk
