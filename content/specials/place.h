#pragma once
// Special items on a stand: the stand builds the bell, radio, whistle and handcuff objects and
// shows the owned ones; this gives them their behaviour, sounds and notes, wires the radio's
// music to the HUD, and puts in the watcher that offers the whistle at the end of a day.
namespace sk {

class Engine;
class GameObject;

struct SpecialItemObjects {
    GameObject* bell = nullptr;
    GameObject* radio = nullptr;
    GameObject* whistle = nullptr;
    GameObject* handcuff = nullptr;
    int order = 0;  // the sorting order the item pictures are drawn at
};

// Missing objects are skipped. Also registers the offer templates (once per engine).
void place_special_items(Engine& e, const SpecialItemObjects& items);

}  // namespace sk
