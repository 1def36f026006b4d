#pragma once
// The stand's radio. A touch switches it on (music, a pulsing front, four notes shown one at a
// time and cycling every 2.5 seconds) or off. While it plays, customers' patience runs at half
// speed. The music is the radio object's own sound source, and takes the place of the scene's tune.
#include <span>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Radio final : public Component {
public:
    Ref<GameObject> node1, node2, node3, node4;  // the music notes
    Ref<GameObject> radiofront;                  // carries an Animator, pulsing while it plays

    // Seconds after a cycle starts at which each later note shows, and the cycle length.
    static constexpr double kNote2At = 0.671, kNote3At = 1.171, kNote4At = 2.0, kCycle = 2.5;

    void start() override;
    void update() override;
    void on_touch_down() override;
    std::span<const InvokeBinding> invoke_table() const override;

    void Nodef1();
    void Nodef2();
    void Nodef3();
    void Nodef4();
    void Restart();

    // Switched on and not yet off (the music may be silent where the machine has no sound).
    bool playing() const;

private:
    bool switchedOn_ = false;
    void SwitchOn();
    void SwitchOff();
    void ShowOnly(int note);  // 1..4, or 0 for none
    void ScheduleCycle();
};

}  // namespace sk
