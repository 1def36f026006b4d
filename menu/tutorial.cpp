/*
 * Runs the help panel as a chain of timed calls that re-arms itself. Tutorial_panel resets the
 * pictures and captions and schedules the first swap of each; ONtext schedules both swaps back,
 * and ONtextend, the last step of a round, schedules the next one.
 */
#include "menu/tutorial.h"

#include "fx/effects/AnimationPlayer.h"
#include "menu/MenuManager.h"
#include "platform/animator.h"
#include "platform/engine.h"

namespace sk {

namespace {

void show(const Ref<GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

}  // namespace

std::span<const InvokeBinding> tutorial::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(tutorial, Ontutorialstart), SK_INVOKABLE(tutorial, ONtext),
                                              SK_INVOKABLE(tutorial, Ontutorialend), SK_INVOKABLE(tutorial, ONtextend)};
    return table;
}

void tutorial::Tutorial_panel() {
    engine().store().set_int("Stop", 2);
    if (i_bttn)
        if (auto* a = i_bttn->get<Animator>()) a->stop();
    if (MenuManager* menu = MenuManager::_instance.get()) menu->EnableFadePanel();
    show(tutorialpanel, true);
    if (tutorial_hand) enable_animation(*tutorial_hand, handClip);
    // Opened again: the loop starts over instead of running twice.
    cancel_invoke();
    show(image1, true);
    show(image2, false);
    show(price_text, true);
    show(select_bttn_text, false);
    invoke("Ontutorialstart", 1.3);
    invoke("ONtext", 2.5);
}

void tutorial::Ontutorialstart() {
    show(image1, false);
    show(image2, true);
}

// With the panel opened at 0 s, the pictures swap at 1.3 and the captions here at 2.5. The picture
// returns at 2.5 + 0.6 = 3.1 and the captions at 2.5 + 1.9 = 4.4, where the next round begins.
void tutorial::ONtext() {
    show(price_text, false);
    show(select_bttn_text, true);
    invoke("Ontutorialend", 0.6);
    invoke("ONtextend", 1.9);
}

void tutorial::Ontutorialend() {
    show(image1, true);
    show(image2, false);
}

void tutorial::ONtextend() {
    show(price_text, true);
    show(select_bttn_text, false);
    invoke("Ontutorialstart", 1.3);
    invoke("ONtext", 2.5);
}

}  // namespace sk
