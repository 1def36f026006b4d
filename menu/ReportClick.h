#pragma once
// Button reports to the host application, through the run's bridge when there is one.
#include <string_view>

#include "host/AdMander.h"

namespace sk {

inline void report_click(std::string_view name) {
    if (AdMander* bridge = AdMander::Instance.get()) bridge->BtnClick(name);
}

}  // namespace sk
