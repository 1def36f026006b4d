#pragma once
// The smallest stand the skeleton makes: a kiosk with one item (a ready snack that waits at its
// place, dragged to a customer) and one recipe (the snack takes the snack order), its own layout
// table, its controller, its scene builder, its entry in the list of stands (its days, scene and
// what its customers order) and the bot's table for it. Everything else (the street,
// the HUD, the customers, the coin piles, the thief, the special items, the guide) comes from the
// frame every stand shares.
#include <array>
#include <cstdint>
#include <string_view>

#include "content/stand/layout.h"
#include "core/BalanceData.h"
#include "core/Stand.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/task.h"

namespace sk::test {

// ---- The layout table ------------------------------------------------------------------------------
namespace kiosk_layout {
using namespace stand_layout;
inline constexpr Vec3 kSnackPos{0, -2.6f, 0};
inline constexpr Vec2 kSnackSize{1.6f, 0.9f};
// The guide's arrow tip, just above the snack.
inline constexpr Vec3 kSnackGuideAnchor{kSnackPos.x, kSnackPos.y + kSnackSize.y / 2 + 0.1f, 0};
namespace pic {
inline constexpr std::string_view kBackdrop = "US/backdrop";
inline constexpr std::string_view kCounter = "US/counter";
inline constexpr std::string_view kSnack = "US/bun-perfect";
inline constexpr std::string_view kBoardSnack = "US/bun-perfect";
}  // namespace pic
}  // namespace kiosk_layout

inline constexpr const char* kKioskSceneName = "Kiosk_Scene";
inline constexpr int kKioskSceneNumber = 90;
// Its days follow the last country's, under its own progress key.
inline constexpr std::string_view kKioskCountry = "Kiosk";
inline constexpr int kKioskFirstLevel = 41;
inline constexpr std::int32_t kSnackPrice = 25;
// The anchor number of the guide's step over the snack, on the kiosk's own placement table.
inline constexpr std::int32_t kSnackAnchor = 0;
// The snack goes on the board's plate place, under the order kind of a plain hot dog.
inline constexpr LevelManager::Orders kSnackOrder = LevelManager::Orders::HOTDOG;

// ---- The controller ----------------------------------------------------------------------------------
class KioskStand final : public Stand {
public:
    static inline bool tutorialEnd = false;
    // A day starts with no stand's guided start over, as on every stand.
    void start() override { clear_stand_tutorial_ends(); }
    bool tutorial_end() const override { return tutorialEnd; }
    void set_tutorial_end(bool over) override { tutorialEnd = over; }
    void ServeByTap(Customer&) override {}
    void AllClickedBoolsReset() override {}
    std::string_view OrderBoardPicture(LevelManager::Orders kind) const override;
    GameObject* cupcake_object() const override { return nullptr; }
};

// ---- The item ----------------------------------------------------------------------------------------
class Snack final : public Component {
public:
    void start() override;
    void on_touch_down() override;
    void on_touch_drag() override;
    void on_touch_up() override;
    int served = 0;

private:
    Task ReturnHome();
    Vec3 home_;
    Vec3 touchPos_;
    bool carried_ = false;
};

// ---- The scene ---------------------------------------------------------------------------------------
void register_kiosk_scene(Engine& e, const BalanceData& balance);

}  // namespace sk::test
