/*
 * Runs the radio as an on/off switch: each touch flips it, and SwitchOn and SwitchOff keep the
 * music, the pulsing front, the notes and the static radioPurchased flag in step. The note cycle
 * consists of timed invokes that Restart schedules again, so it runs until SwitchOff cancels them.
 */
#include "specials/Radio.h"

#include "core/Customer.h"
#include "core/UIManager.h"
#include "fx/SceneMusic.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"

namespace sk {

// invoke finds its target by name, so each name passed in ScheduleCycle needs an entry here.
std::span<const InvokeBinding> Radio::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(Radio, Nodef2), SK_INVOKABLE(Radio, Nodef3),
                                              SK_INVOKABLE(Radio, Nodef4), SK_INVOKABLE(Radio, Restart)};
    return table;
}

void Radio::start() {
    // The radio starts switched off.
    Customer::radioPurchased = false;
    switchedOn_ = false;
    ShowOnly(0);
}

void Radio::update() {
    // The HUD stops the music when the day ends; the notes and the slower patience stop with it.
    if (switchedOn_ && UIManager::_instance && UIManager::_instance->ending) SwitchOff();
}

void Radio::on_touch_down() {
    if (playing())
        SwitchOff();
    else
        SwitchOn();
}

bool Radio::playing() const { return switchedOn_; }

void Radio::SwitchOn() {
    switchedOn_ = true;
    Customer::radioPurchased = true;
    if (radiofront) {
        if (auto* anim = radiofront->get<Animator>()) {
            anim->set_enabled(true);
            anim->play("pulse");
        }
    }
    SceneMusic::radio_playing(true);
    if (auto* music = game_object().get<AudioSource>()) music->play();
    Nodef1();
    ScheduleCycle();
}

void Radio::SwitchOff() {
    switchedOn_ = false;
    Customer::radioPurchased = false;
    if (auto* music = game_object().get<AudioSource>()) music->stop();
    SceneMusic::radio_playing(false);
    if (radiofront) {
        if (auto* anim = radiofront->get<Animator>()) {
            anim->stop();
            anim->set_enabled(false);
        }
    }
    ShowOnly(0);
    // Without this, a pending note would light up on a switched-off radio and Restart would keep
    // the cycle going.
    cancel_invoke();
}

void Radio::Nodef1() { ShowOnly(1); }
void Radio::Nodef2() { ShowOnly(2); }
void Radio::Nodef3() { ShowOnly(3); }
void Radio::Nodef4() { ShowOnly(4); }

void Radio::Restart() {
    Nodef1();
    ScheduleCycle();
}

// All delays count from the start of the cycle: note 1 shows until 0.671 s, note 4 from 2.0 s to
// 2.5 s, when Restart begins again.
void Radio::ScheduleCycle() {
    invoke("Nodef2", kNote2At);
    invoke("Nodef3", kNote3At);
    invoke("Nodef4", kNote4At);
    invoke("Restart", kCycle);
}

// The index plus one runs from 1 to 4, so 0 hides every note.
void Radio::ShowOnly(int note) {
    const Ref<GameObject>* notes[] = {&node1, &node2, &node3, &node4};
    for (int i = 0; i < 4; ++i)
        if (*notes[i]) (*notes[i])->set_active(i + 1 == note);
}

}  // namespace sk
