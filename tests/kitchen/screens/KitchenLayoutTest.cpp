// The kitchen's layout rules, on rectangles: each fires on its fault and stays quiet once it is mended.
#include "kitchen/KitchenLayout.h"

#include <gtest/gtest.h>

#include <functional>

using ladle::KitchenLayout;

namespace {

/// Two seated customers with their faces at y 200..270, their bubbles hanging left of their heads, a HUD pill at
/// the top; each case moves one thing.
KitchenLayout Kitchen() {
    KitchenLayout k;
    k.guests = {{{300, 200, 84, 70}, {280, 176, 124, 140}, {250, 260}},
                {{600, 200, 84, 70}, {580, 176, 124, 140}, {550, 260}}};
    k.bubbles = {{{150, 190, 128, 86}, {{170, 200, 60, 60}}}, {{450, 190, 128, 86}, {{470, 200, 60, 60}}}};
    k.hud = {{500, 10, 330, 56}};
    return k;
}

/// Moves a bubble with its dishes.
void Move(KitchenLayout::Bubble& b, float dx, float dy) {
    b.plate.x += dx, b.plate.y += dy;
    for (engine::Rect& d : b.dishes)
        d.x += dx, d.y += dy;
}

}  // namespace

TEST(KitchenLayoutTest, EachRuleFiresOnItsFault) {
    struct Case {
        const char* name;
        const char* what;
        std::function<void(KitchenLayout&)> fault;
    };
    const Case cases[] = {
        {"a wide bubble over the next customer's face", "over another's face",
         [](KitchenLayout& k) { k.bubbles[0].plate.w = 480; }},
        {"a customer under the HUD", "head under the HUD", [](KitchenLayout& k) { k.guests[1].head.y = 40; }},
        {"a bubble under the HUD", "bubble under the HUD", [](KitchenLayout& k) { Move(k.bubbles[1], 0, -140); }},
        {"the top cup above its bubble", "sticks out", [](KitchenLayout& k) { k.bubbles[0].dishes[0].y = 180; }},
    };
    EXPECT_TRUE(Kitchen().Findings().empty());
    for (const Case& c : cases) {
        KitchenLayout k = Kitchen();
        c.fault(k);
        const auto findings = k.Findings();
        ASSERT_EQ(findings.size(), 1u) << c.name;
        EXPECT_NE(findings[0].what.find(c.what), std::string::npos) << c.name << ": " << findings[0].what;
    }
}

TEST(KitchenLayoutTest, ABubbleOverItsOwnCustomerIsItsOwn) {
    // The bubble nearest a customer's bubble point is that customer's, and may touch its face.
    KitchenLayout k = Kitchen();
    Move(k.bubbles[0], 80, 0);
    EXPECT_EQ(k.Owner(k.bubbles[0]), 0);
    EXPECT_TRUE(k.Findings().empty());
}
