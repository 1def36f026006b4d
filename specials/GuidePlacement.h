#pragma once
// Where a stand's guide popup goes for each anchor number its steps use: the table a stand lists
// with its entry (core/StandRegistry.h). The anchors themselves are the tutorial panel's places,
// which each stand's scene writes for its kitchen; the table only says which one a number means.
#include <cstdint>
#include <span>

#include "platform/math.h"

namespace sk {

class TutorialPanel;

struct GuidePlacement {
    using Anchor = Vec3 TutorialPanel::*;

    // A day on which an anchor number means another anchor than on the stand's other days.
    struct OnDay {
        int level = 0;
        std::int32_t posNo = 0;
        Anchor at = nullptr;
    };
    // What a holder on the screen canvas moves for an anchor number, and to which anchor.
    struct CanvasMove {
        enum class Moves { Bubble, BubbleLocal, Holder };
        std::int32_t posNo = 0;
        Moves moves = Moves::Bubble;
        Anchor at = nullptr;
    };
    // Where the down arrow stands, inside its holder, for an anchor number.
    struct Arrow {
        std::int32_t posNo = 0;
        Anchor at = nullptr;
    };

    // The world holder's place by anchor number; a number past the table leaves it where it is.
    std::span<const Anchor> world = {};
    std::span<const OnDay> onDays = {};
    // The anchor with no arrow: both arrows hide, and a canvas bubble goes to the `noArrow` place.
    std::int32_t noArrowAnchor = -1;
    std::span<const CanvasMove> canvas = {};
    std::span<const Arrow> arrows = {};
    // Where the down arrow stands when a step points at the drinks; none: by the anchor number.
    Anchor cokeArrow = nullptr;

    // The anchor of `posNo` on the world holder on `level`, or none.
    Anchor world_anchor(std::int32_t posNo, int level) const {
        for (const OnDay& d : onDays)
            if (d.level == level && d.posNo == posNo) return d.at;
        if (posNo < 0 || posNo >= static_cast<std::int32_t>(world.size())) return nullptr;
        return world[static_cast<std::size_t>(posNo)];
    }
    const CanvasMove* canvas_move(std::int32_t posNo) const {
        for (const CanvasMove& m : canvas)
            if (m.posNo == posNo) return &m;
        return nullptr;
    }
    // The down arrow's anchor for a step (none: the holder's own place).
    Anchor arrow_anchor(std::int32_t posNo, bool isCoke) const {
        if (isCoke && cokeArrow) return cokeArrow;
        for (const Arrow& a : arrows)
            if (a.posNo == posNo) return a.at;
        return nullptr;
    }
};

}  // namespace sk
