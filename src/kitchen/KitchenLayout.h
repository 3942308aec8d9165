#pragma once
// The kitchen's own layout rules, on rectangles a screen measured (window pixels, y down): an order bubble never
// covers another customer's face, no seated customer's head nor bubble lies under the HUD's counters, and every
// dish of an order stays inside its bubble. The play driver's layout check gathers the rectangles.

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace ladle {

struct KitchenLayout {
    struct Guest {
        engine::Rect face, head;
        engine::vec2 bubblePoint;  ///< where the customer's order bubble hangs
    };
    struct Bubble {
        engine::Rect plate;
        std::vector<engine::Rect> dishes;
    };
    struct Finding {
        int guest = -1, bubble = -1, dish = -1, hud = -1;  ///< what it is about (-1: none)
        std::vector<engine::Rect> rects;
        std::string what;
    };

    std::vector<Guest> guests;
    std::vector<Bubble> bubbles;
    std::vector<engine::Rect> hud;
    /// Window pixels per canvas pixel.
    float scale = 1;

    /// An order bubble may cover this much of another customer's face.
    static constexpr float FaceCover = 0.1f;
    /// A head's hair or hat may pass this much of it under the HUD.
    static constexpr float HeadUnderHud = 0.01f;
    /// Canvas pixels a dish may reach past its bubble's outline.
    static constexpr float DishSpill = 2;

    std::vector<Finding> Findings() const;
    /// The customer a bubble belongs to: the one whose bubble point is nearest it (-1 with none).
    int Owner(const Bubble& bubble) const;
};

}  // namespace ladle
