/*
 * Finds the special items below the stand once and keeps them as handles for the header's read()
 * to resolve at each reading.
 */
#include "bot/counter_seen.h"

#include <string>

#include "bot/reading_kit.h"

namespace sk {

using namespace reading;

namespace {

}  // namespace

SpecialsReader::SpecialsReader(const BotView& view, const GameObject* stand) : engine_(view.engine()) {
    if (!stand) return;
    cupcake_ = handle_of(BotView::below(stand, "Cupcake"));
    handcuff_ = handle_of(BotView::below(stand, "Handcuff"));
    bell_ = handle_of(BotView::below(stand, "Bell"));
    radio_ = handle_of(BotView::below(stand, "Radio"));
    // The notes are named from 1: index 0 holds Note1, index 3 holds Note4.
    for (int i = 0; i < 4; ++i)
        radio_notes_[static_cast<std::size_t>(i)] =
            handle_of(BotView::below(stand, "Radio/Note" + std::to_string(i + 1)));
}

}  // namespace sk
