/*
 * Confirming asks the engine to quit; declining destroys the popup's object.
 */
#include "menu/ExitPanel.h"

#include "platform/engine.h"

namespace sk {

void ExitPanel::EXIT() { engine().request_quit(); }

void ExitPanel::Not_Exit() { engine().destroy(game_object()); }

}  // namespace sk
