#include "core/StandLink.h"

#include "kitchen/US_Manager.h"

namespace sk {

// The China, Italy and Australia controllers join here when their stands are built.
bool current_stand_tutorial_end() { return US_Manager::_instance ? US_Manager::tutorialEnd : false; }

bool any_stand_tutorial_end() { return US_Manager::tutorialEnd; }

}  // namespace sk
