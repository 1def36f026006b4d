#pragma once
// The stands of the game, each listed once at program start by its own folder (one namespace-scope
// constant beside its controller). The level core finds a level's country, scene, customers'
// orders, thief days and guided start here, and never by a range of level numbers, so a new stand
// adds its entry and touches nothing in core/.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sk {

class Customer;
class GuidePopup;
struct GuidePlacement;

// What a press does on a guided day while the guide's popup waits for one, by the presses counted
// before it this run (`step`): opens the next popup on the screen's holder or the world's (the
// other one hidden first where `hidesOther`), or nothing yet. A press on a step the day does not
// list ends the guide: the special items' explanations, then the day.
struct GuidePress {
    enum class Then { Nothing, OpenOnCanvas, OpenInWorld };
    std::int32_t step = 0;
    Then then = Then::Nothing;
    std::string_view message = {};
    bool upArrow = false;
    std::int32_t posNo = 0;
    bool hidesOther = false;
};

// A day that opens with the guide. A notice of new items waits for a press, and no customer comes
// before it is read; a guided step waits for the stand's own action, and the day's first customer
// takes the second place at the counter so the bubble's arrows reach it.
struct GuidedStart {
    int level = 0;
    std::string_view message = {};
    bool isCoke = false;                       // the arrow points at the drinks
    std::int32_t posNo = 0;                    // the anchor on the stand's placement table
    bool waitsForPress = false;                // a notice, not a guided step
    bool guidesFirstCustomer = false;          // the first customer is a tutorial customer
    std::span<const GuidePress> presses = {};  // the guide's closing steps

    const GuidePress* press_at(std::int32_t step) const {
        for (const GuidePress& p : presses)
            if (p.step == step) return &p;
        return nullptr;
    }
};

struct StandEntry {
    // Every stand has ten days, numbered on from a level that ends in 1.
    static constexpr int kLevels = 10;

    std::string_view country = {};        // its progress keys' prefix ("USLevels", "USStars", "USOpen")
    int firstLevel = 0;                   // its days are firstLevel .. firstLevel + 9
    int scene = -1;                       // the scene number of its street
    std::string_view sceneName = {};      // and its name
    std::string_view shownName = {};      // the country's name as the player reads it
    bool* guidedStartFlag = nullptr;      // its shared `tutorialEnd`, kept across scenes
    void (*orders)(Customer&) = nullptr;  // what an arriving customer asks for
    int thiefFromDay = 7;                 // its day (1 to 10) from which the thief comes
    // A theft while the player has no handcuffs brings the handcuff offer back (once per player).
    bool thiefBringsHandcuffOffer = false;
    bool boardHasFries = false;  // its customers' boards have the fries place
    // Coins added to every collected pile by the decoration levels; none: the shared rule.
    std::int32_t (*decorationBonus)(std::int32_t cover, std::int32_t top) = nullptr;
    std::span<const GuidedStart> guidedStarts = {};  // its days that open with the guide
    // Coins each of its ten days must earn, for days past the balance file's list of targets
    // (which holds the first forty); none: the file's.
    std::span<const std::int32_t> dayTargets = {};
    // Where the guide's popup goes for each anchor number of this stand; none: as on the US stand.
    const GuidePlacement* guidePlacement = nullptr;

    int last_level() const { return firstLevel + kLevels - 1; }
    bool holds(int level) const { return level >= firstLevel && level <= last_level(); }
    // Its own target of `level`, or 0 when it lists none.
    std::int32_t day_target(int level) const;
    // Its guided start of `level`, or none.
    const GuidedStart* guided_start(int level) const;
    // Opens the guide's popup on `popup` the way this stand places it.
    void open_guide_popup(GuidePopup& popup, std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                          std::int32_t clickToGo) const;
};

// Lists a stand (kept by address: the entry must outlive the program, a namespace-scope or
// function-static constant). Returns true, so the call can initialise a namespace-scope constant.
// Two stands with the same country, scene or days, or days not starting at a level ending in 1,
// are a build mistake and stop the program before main().
bool register_stand(const StandEntry& stand);

// The listed stands, ordered by their days.
std::span<const StandEntry* const> registered_stands();
// The stand whose days hold `level`, the stand of a scene number, of a country key; or none.
const StandEntry* stand_of_level(int level);
const StandEntry* stand_of_scene(int scene);
const StandEntry* stand_of_country(std::string_view country);
// The stand whose days start right after `stand`'s last one, or none.
const StandEntry* stand_after(const StandEntry& stand);
// The last day of the last stand (0 with none listed).
int last_listed_level();

}  // namespace sk
