/*
 * Checks measured rectangles against the layout rules and returns one finding per breach, with the
 * indexes and rectangles involved. Findings first tests heads against the HUD, then takes each
 * bubble in turn, using Owner to exempt the customer it belongs to. Nothing is stored between
 * calls.
 */
#include "kitchen/KitchenLayout.h"

namespace ladle {

namespace {

float Area(engine::Rect r) {
    return r.w * r.h;
}

// `by` widens the outer rectangle on all four sides; touching the widened edge still counts as
// inside.
bool Within(engine::Rect inner, engine::Rect outer, float by) {
    return inner.x >= outer.x - by && inner.y >= outer.y - by && inner.x + inner.w <= outer.x + outer.w + by &&
           inner.y + inner.h <= outer.y + outer.h + by;
}

}  // namespace

int KitchenLayout::Owner(const Bubble& bubble) const {
    int own = -1;
    float best = 0;
    for (int i = 0; i < static_cast<int>(guests.size()); ++i) {
        // The bubble hangs from its customer's point: the nearest point is on or in its own.
        const engine::vec2 p = guests[i].bubblePoint;
        // The clamp gives the plate's nearest point to p, so a point inside is at distance zero.
        // For a plate spanning x 100 to 200 and y 50 to 120, the point (150, 130) gives (0, 10), a
        // squared distance of 100.
        const engine::vec2 d = p - glm::clamp(p, bubble.plate.Min(), bubble.plate.Max());
        // The comparison is strict, so on a tie the earlier customer keeps the bubble.
        if (own < 0 || glm::dot(d, d) < best) own = i, best = glm::dot(d, d);
    }
    return own;
}

std::vector<KitchenLayout::Finding> KitchenLayout::Findings() const {
    std::vector<Finding> out;
    const auto add = [&out](int guest, int bubble, int dish, int hudItem, std::vector<engine::Rect> rects,
                            std::string what) {
        Finding f;
        f.guest = guest, f.bubble = bubble, f.dish = dish, f.hud = hudItem;
        f.rects = std::move(rects);
        f.what = std::move(what);
        out.push_back(std::move(f));
    };
    // The limit is a share of the head's own area: a 50 by 40 head has 2000 square pixels, so more
    // than 20 must be covered.
    for (int g = 0; g < static_cast<int>(guests.size()); ++g)
        for (int h = 0; h < static_cast<int>(hud.size()); ++h)
            if (Area(hud[h].Intersect(guests[g].head)) > HeadUnderHud * Area(guests[g].head))
                add(g, -1, -1, h, {guests[g].head, hud[h]}, "a customer's head under the HUD");
    for (int b = 0; b < static_cast<int>(bubbles.size()); ++b) {
        const Bubble& bubble = bubbles[b];
        const int own = Owner(bubble);
        for (int g = 0; g < static_cast<int>(guests.size()); ++g)
            if (g != own && Area(bubble.plate.Intersect(guests[g].face)) > FaceCover * Area(guests[g].face))
                add(g, b, -1, -1, {bubble.plate, guests[g].face}, "an order bubble over another's face");
        for (int h = 0; h < static_cast<int>(hud.size()); ++h)
            if (Area(hud[h].Intersect(bubble.plate)) > 0) {
                add(-1, b, -1, h, {bubble.plate, hud[h]}, "an order bubble under the HUD");
                // One HUD finding per bubble is enough, even if it touches several counters.
                break;
            }
        // Dishes are measured in window pixels, so the canvas allowance is scaled: at scale 1.5, a
        // spill of 2 becomes 3.
        for (int d = 0; d < static_cast<int>(bubble.dishes.size()); ++d)
            if (!Within(bubble.dishes[d], bubble.plate, DishSpill * scale))
                add(-1, b, d, -1, {bubble.dishes[d], bubble.plate}, "a dish sticks out of its order bubble");
    }
    return out;
}

}  // namespace ladle
