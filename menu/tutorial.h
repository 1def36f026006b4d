#pragma once
// The menu's animated help panel: two pictures and two captions take turns while a hand points,
// in a loop of 4.4 seconds.
#include <span>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class tutorial final : public Component {
public:
    Ref<GameObject> tutorialpanel;
    Ref<GameObject> image1, image2;
    Ref<GameObject> tutorial_hand;  // carries an Animator with the pointing clip
    Ref<GameObject> price_text, select_bttn_text;
    Ref<GameObject> i_bttn;             // the help button, with an attention animation
    std::string handClip = "pointing";  // the hand's clip (a canvas hand moves in pixels)

    void Tutorial_panel();
    void Ontutorialstart();
    void ONtext();
    void Ontutorialend();
    void ONtextend();
    std::span<const InvokeBinding> invoke_table() const override;
};

}  // namespace sk
