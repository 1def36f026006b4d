#pragma once
// The stand that is loaded, as the level core, the HUD and the special items see it. Each country's
// controller in kitchen/ derives from this and registers itself when it is created, so customers,
// coin piles, the thief and the tutorial ask "the stand" and never name a country. A new stand adds
// a controller beside the others and touches nothing in core/.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LevelManager.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Customer;

class Stand : public Component {
public:
    // Objects every stand scene has; the scene builder sets them.
    Ref<GameObject> TheifPanel;                   // the handcuff explanation the thief shows
    Ref<GameObject> Radio, whistle, Bell, handcuff;  // the special items, shown once owned
    Ref<Customer> firstCustomer;                  // the guided start's first customer

    // Perfect services in a row, shared by every stand and every customer, kept across levels.
    static inline std::int32_t noOfPerfects = 0;

    // The live stand of the loaded level scene, or none (menu, tests without a stand).
    static Stand* loaded();

    // This stand's own shared `tutorialEnd`.
    virtual bool tutorial_end() const = 0;
    virtual void set_tutorial_end(bool over) = 0;

    // The level's guided start opens: raise the stand's guided-touch flags for that level.
    virtual void BeginGuidedStart(int /*level*/) {}
    // A seated customer was touched while something may be pending on the tap path.
    virtual void ServeByTap(Customer& customer) = 0;
    // Clears every tap flag and every highlight of the stand: nothing is picked any more.
    virtual void AllClickedBoolsReset() = 0;
    // A coin pile was collected: the stand forgets what the player had picked, flags and
    // highlights together, so a pick never looks held once it is gone.
    void OnCoinsCollected() { AllClickedBoolsReset(); }
    // The board picture of an eaten order kind, or empty when the stand draws none for it.
    virtual std::string_view OrderBoardPicture(LevelManager::Orders /*kind*/) const { return {}; }
    // Customers may be touched under the guide's popup (the Italy guided pizza is in its oven).
    virtual bool GuidesCustomerTouch() const { return false; }
    // Equipment levels may have changed (the in-level shop closed): re-read the capacities.
    virtual void RefreshUpgrade() {}
    // The special items may have been bought (the in-level shop closed): shows every owned one,
    // the cupcake too while some are left.
    void ShowOwnedSpecials();
    // Shows the radio, whistle, bell and handcuffs the player owns (the stand coming on).
    void ShowOwnedSpecialItems();
    // The stand's cupcake on the counter, if it has one.
    virtual GameObject* cupcake_object() const = 0;

    void awake() override;
    void on_destroy() override;

    static void reset_shared() { noOfPerfects = 0; }

private:
    static inline Ref<Stand> loaded_;
};

// Whether the loaded stand has ended its guided start ("not over" when no stand is loaded).
bool current_stand_tutorial_end();
// Whether any country's stand has ended its guided start (each keeps its own flag across scenes and
// lists it with its entry, core/StandRegistry.h).
bool any_stand_tutorial_end();
// A stand starts its day: no country's guided start counts as over until this one's ends.
void clear_stand_tutorial_ends();

}  // namespace sk
