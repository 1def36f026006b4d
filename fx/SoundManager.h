#pragma once
// The mute toggle shown in the menu and in levels. The player's choice is kept in the store
// under "SOUNDON" (1 means muted: the key's name says the opposite) and applied to the global
// volume; this instance's two buttons show which state is on.
#include <cstdint>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sk {

class Engine;

inline constexpr const char* kSoundOnKey = "SOUNDON";

class SoundManager final : public Component {
public:
    bool showButton = false;   // whether this instance shows and hides its buttons
    Ref<GameObject> SoundON;   // shown while sound plays; pressing it mutes
    Ref<GameObject> SoundOFF;  // shown while muted; pressing it unmutes

    // The menu controller's sound button, which follows every toggle. The menu sets it while
    // it is loaded; in a level it is absent and only the level's own buttons change.
    static inline Ref<SoundManager> menuSoundButton;

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    void OnSoundONClick();
    void OnSoundOFFClick();
    void buttonsOn();
    void ButtonsOff();

    // Stores the player's choice and applies it to the global volume at once.
    static void SetMuted(Engine& e, bool muted);

    static void reset_shared() { menuSoundButton.reset(); }

private:
    void apply_stored_state();
    void bind(Ref<GameObject>& button, int& id, void (SoundManager::*handler)());
    int on_click_ = 0;
    int off_click_ = 0;
};

}  // namespace sk
