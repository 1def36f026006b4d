/*
 * Keeps a lifetime count in the preference store and shows the HUD's milestone notice when that
 * count reaches one, leaving the item's scheduled call to hide it.
 */
#include "kitchen/ServedCounter.h"

#include "core/Milestone.h"
#include "core/UIManager.h"
#include "platform/engine.h"

namespace sk {

namespace {
constexpr double kNoticeSeconds = 4;
}

std::int32_t CountServed(Component& item, std::int32_t* hud_counter, std::string_view key,
                         const std::array<std::string_view, 3>& milestones) {
    PrefStore& store = item.engine().store();
    // With a HUD its copy leads: a copy of 7 becomes 8 and is stored, whatever the store held
    // before.
    const std::int32_t count = hud_counter ? ++*hud_counter : store.get_int(key) + 1;
    store.set_int(key, count);
    if (reach_milestones(store, count, milestones) != 0) {
        if (UIManager* hud = UIManager::_instance.get(); hud && hud->achievment_text)
            hud->achievment_text->set_active(true);
        item.invoke("Stopa", kNoticeSeconds);
    }
    return count;
}

void HideMilestoneNotice() {
    if (UIManager* hud = UIManager::_instance.get(); hud && hud->achievment_text)
        hud->achievment_text->set_active(false);
}

}  // namespace sk
