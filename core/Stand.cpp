#include "core/Stand.h"

#include "kitchen/US_Manager.h"
#include "kitchen/aus/Australia_Manager.h"
#include "kitchen/china/China_Manager.h"
#include "kitchen/italy/Italy_Manager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"

namespace sk {

Stand* Stand::loaded() { return loaded_.get(); }

void Stand::awake() { loaded_ = this; }

void Stand::ShowOwnedSpecials() {
    const PrefStore& store = engine().store();
    const auto show = [](const Ref<GameObject>& o, bool owned) {
        if (o && owned) o->set_active(true);
    };
    show(Radio, store.has_key("Radio"));
    show(whistle, store.has_key("Whistle"));
    show(Bell, store.has_key("Bell"));
    show(handcuff, MenuManager::handcuffNo > 0);
    if (GameObject* cake = cupcake_object(); cake && MenuManager::cupcakeNo > 0) cake->set_active(true);
}

void Stand::on_destroy() {
    if (loaded_ == this) loaded_.reset();
}

bool current_stand_tutorial_end() {
    const Stand* stand = Stand::loaded();
    return stand && stand->tutorial_end();
}

// The one place that lists the countries: each stand's guided-start flag outlives its scene.
bool any_stand_tutorial_end() {
    return US_Manager::tutorialEnd || China_Manager::tutorialEnd || Italy_Manager::tutorialEnd ||
           Australia_Manager::tutorialEnd;
}

void clear_stand_tutorial_ends() {
    US_Manager::tutorialEnd = false;
    China_Manager::tutorialEnd = false;
    Italy_Manager::tutorialEnd = false;
    Australia_Manager::tutorialEnd = false;
}

void reset_stands_shared() {
    Stand::noOfPerfects = 0;
    US_Manager::reset_shared();
    China_Manager::reset_shared();
    Italy_Manager::reset_shared();
    Australia_Manager::reset_shared();
}

}  // namespace sk
