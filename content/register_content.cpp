/*
 * Passes the engine to the menu registrar first and then to the us, china, italy and aus scene
 * registrars; the menu call is the one that takes no balance numbers.
 */
#include "content/register_content.h"

#include "content/aus/scene.h"
#include "content/china/scene.h"
#include "content/italy/scene.h"
#include "content/menu/scene.h"
#include "content/us/scene.h"
#include "core/BalanceData.h"
#include "platform/engine.h"

namespace sk {

void register_content(Engine& engine, const BalanceData& balance) {
    register_menu_content(engine);
    register_us_scene(engine, balance);
    register_china_scene(engine, balance);
    register_italy_scene(engine, balance);
    register_aus_scene(engine, balance);
}

}  // namespace sk
