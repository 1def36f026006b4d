/*
 * Keeps the stored mute choice, the global volume and the visible button in step. A click goes
 * through SetMuted, which stores the choice and sets the volume, and then swaps the buttons of
 * this instance and of the menu's. Starting, enabling and disabling read the stored choice back,
 * so an instance shown later catches up with it.
 */
#include "fx/SoundManager.h"

#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

void show(const Ref<GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

}  // namespace

void SoundManager::start() {
    if (!SoundON || !SoundOFF) {
        // A button that was already set is kept; only an empty one is looked up by name.
        if (!SoundON) SoundON = game_object().find("SoundON");
        if (!SoundOFF) SoundOFF = game_object().find("SoundOFF");
    }
    bind(SoundON, on_click_, &SoundManager::OnSoundONClick);
    bind(SoundOFF, off_click_, &SoundManager::OnSoundOFFClick);
    apply_stored_state();
}

void SoundManager::bind(Ref<GameObject>& button, int& id, void (SoundManager::*handler)()) {
    if (!button) return;
    // The lambda holds this, so the id is kept for on_destroy to take the handler off again;
    // otherwise a button that outlives this component would call into a destroyed object.
    if (auto* b = button->get<Button>()) id = b->add_click([this, handler] { (this->*handler)(); });
}

void SoundManager::on_enable() { apply_stored_state(); }

void SoundManager::on_disable() { apply_stored_state(); }

void SoundManager::on_destroy() {
    // The buttons may be someone else's objects that live on.
    if (SoundON)
        if (auto* b = SoundON->get<Button>()) b->remove_click(on_click_);
    if (SoundOFF)
        if (auto* b = SoundOFF->get<Button>()) b->remove_click(off_click_);
}

void SoundManager::apply_stored_state() {
    // A store without the key reads as 0, which means sound on. A value other than 0 or 1 leaves
    // volume and buttons as they are.
    const std::int32_t stored = engine().store().get_int(kSoundOnKey, 0);
    if (stored == 1) {
        engine().audio().set_global_volume(0);
        if (showButton) {
            show(SoundOFF, true);
            show(SoundON, false);
        }
    } else if (stored == 0) {
        engine().audio().set_global_volume(1);
        if (showButton) {
            show(SoundOFF, false);
            show(SoundON, true);
        }
    }
}

void SoundManager::SetMuted(Engine& e, bool muted) {
    e.store().set_int(kSoundOnKey, muted ? 1 : 0);
    e.audio().set_global_volume(muted ? 0 : 1);
}

void SoundManager::OnSoundONClick() {
    SetMuted(engine(), true);
    buttonsOn();
    // If this instance is itself the menu's, the second call only repeats the same switch.
    if (SoundManager* menu = menuSoundButton.get()) menu->buttonsOn();
}

void SoundManager::OnSoundOFFClick() {
    SetMuted(engine(), false);
    ButtonsOff();
    if (SoundManager* menu = menuSoundButton.get()) menu->ButtonsOff();
}

void SoundManager::buttonsOn() {
    if (!showButton) return;
    show(SoundOFF, true);
    show(SoundON, false);
}

void SoundManager::ButtonsOff() {
    if (!showButton) return;
    show(SoundOFF, false);
    show(SoundON, true);
}

}  // namespace sk
