#pragma once
// The bot's hand between days: it runs the game's frames itself and taps the menu's buttons the
// way a person does, one tap at a time, each a finger down and up on what is shown at the
// button's centre (a covered or hidden button is not pressed). It opens the daily gift and the
// achievements, buys in the shops, and walks from the front page to a level.
#include <functional>
#include <string>
#include <string_view>

namespace sk {

class Engine;
class GameObject;

class MenuHand {
public:
    MenuHand(Engine& engine, int fps) : engine_(engine), fps_(fps) {}

    // Runs `frames` frames.
    void wait_frames(int frames);
    void wait_seconds(double seconds) { wait_frames(static_cast<int>(seconds * fps_ + 0.5)); }
    // Runs frames until `done` holds or `seconds` have passed; whether it holds.
    bool wait_until(const std::function<bool()>& done, double seconds);

    // Whether the object at `path` is on screen.
    bool shown(std::string_view path) const;
    GameObject* find(std::string_view path) const;
    // A tap on the shown object at `path` that reaches it; false (and nothing pressed) when it
    // is absent, hidden or covered.
    bool tap(std::string_view path);
    // Taps `path` and then waits for `then` to be shown.
    bool tap_and_wait(std::string_view path, std::string_view then, double seconds = 3);

    // The front page of the menu, after the start of the menu scene.
    bool at_front_page() const;
    bool wait_for_front_page(double seconds = 8);

    // Takes today's daily gift when the front page says one waits; whether one was taken.
    bool take_daily_gift();
    // Claims every achievement reward that waits; the number claimed.
    int claim_achievements();
    // From the front page to `level` (1 to 40) through the country and level panels; a locked
    // country is opened with gold when 20 bars are held. Whether the level's scene is loading.
    bool start_level(int level);
    // From the end-of-day panel back to the menu's front page.
    bool leave_day_for_menu();

    // Shops, from the front page and back to it; each whether the purchase went through.
    bool buy_equipment(std::string_view item);        // "Grills", "ChinaPlate", "ItalyFridge", ...
    bool buy_decoration(std::string_view slot, int design);  // "US_TableCover", 1 to 3
    bool open_shop(std::string_view tab, std::string_view shop);
    bool close_shop(std::string_view shop);

    int taps() const { return taps_; }

private:
    Engine& engine_;
    int fps_;
    int taps_ = 0;
};

}  // namespace sk
