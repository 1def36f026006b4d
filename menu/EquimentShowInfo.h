#pragma once
// The equipment shop's help: five lines about the item shown, in the menu's five-line popup.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class EquimentShowInfo final : public Component {
public:
    // One entry per item number: the five lines of that item's help.
    std::vector<std::string> itemUsage, itemUsage2, itemUsage3, itemUsage4, itemUsage5;
    std::int32_t itemNo = 0;  // the item shown

    static inline Ref<EquimentShowInfo> _instance;

    void awake() override { _instance = this; }
    void ClickedHelp();

    static void reset_shared() { _instance.reset(); }
};

}  // namespace sk
