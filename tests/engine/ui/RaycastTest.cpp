// Which node a tap hits: front-most first, and what lets a tap through.

#include "UiTestKit.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectMask.h"

#include <functional>

using namespace engine;
using engine::test::UiTest;

namespace {

/// Lets taps through on the right half of the window.
class LeftHalfOnly final : public Component, public RaycastFilter {
public:
    // 640 is the middle of the 1280 pixel window, which is canvas x 0. A tap at canvas x 20 is let
    // through and one at -20 is stopped.
    bool IsRaycastLocationValid(vec2 window) const override { return window.x < 640; }
};

}  // namespace

// Front spans -100 to 100 both ways. Child spans 30 to 70 across and -20 to 20 up and down, so
// {50, 0} is on both and {0, 0} on Front alone. Back fills the canvas, which ends at 640 across,
// so 700 misses everything.
class Raycast : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        back = &Box(*canvas, "Back", {0, 0}, {1280, 720});
        front = &Box(*canvas, "Front", {0, 0}, {200, 200});
        child = &Box(front->GetNode(), "Child", {50, 0}, {40, 40});
    }

public:
    // Public because the case lambdas reach these through a Raycast&. The test body is a class
    // derived from the fixture, and protected members cannot be used there through a reference to
    // the base.
    Image* back = nullptr;
    Image* front = nullptr;
    Image* child = nullptr;
};

TEST_F(Raycast, WhatTakesTheTap) {
    struct Case {
        const char* what;
        // Changes the fresh tree just before the hit test.
        std::function<void(Raycast&)> setup;
        vec2 at;
        const char* hit;
    };
    const Case cases[] = {
        {"the last sibling is in front", [](Raycast&) {}, {0, 0}, "Front"},
        {"a child is in front of its parent", [](Raycast&) {}, {50, 0}, "Child"},
        {"sibling order decides", [](Raycast& t) { t.front->GetNode().SetAsFirstSibling(); }, {0, 0}, "Back"},
        {"outside everything", [](Raycast&) {}, {700, 0}, ""},
        {"an inactive node takes nothing", [](Raycast& t) { t.front->GetNode().SetActive(false); }, {50, 0}, "Back"},
        {"a disabled graphic takes nothing", [](Raycast& t) { t.child->SetEnabled(false); }, {50, 0}, "Front"},
        {"raycast off lets it through", [](Raycast& t) { t.front->SetRaycastTarget(false); }, {0, 0}, "Back"},
        {"a clear image still takes taps", [](Raycast& t) { t.front->SetAlpha(0.01f); }, {0, 0}, "Front"},
        {"scale zero takes nothing, children included",
         [](Raycast& t) { t.front->GetNode().SetLocalScale(0); },
         {50, 0},
         "Back"},
        {"a group that does not block lets its subtree through",
         [](Raycast& t) { t.front->GetNode().Add<CanvasGroup>().SetBlocksRaycasts(false); },
         {50, 0},
         "Back"},
        {"a filter on the node", [](Raycast& t) { t.front->GetNode().Add<LeftHalfOnly>(); }, {20, 0}, "Back"},
        {"a filter on the node, where it lets taps stop",
         [](Raycast& t) { t.front->GetNode().Add<LeftHalfOnly>(); },
         {-20, 0},
         "Front"},
        {"a filter above applies below", [](Raycast& t) { t.front->GetNode().Add<LeftHalfOnly>(); }, {50, 0}, "Back"},
        {"a mask keeps taps off its children outside it",
         [](Raycast& t) {
             t.front->GetNode().Add<RectMask>();
             // Child now spans -150 to 250, well beyond Front's 100. A tap at 150 is on Child's
             // box but outside the mask, so it goes on to Back.
             t.child->GetNode().SetSize({400, 40});
         },
         {150, 0},
         "Back"},
        {"a mask lets taps reach its children inside it",
         [](Raycast& t) {
             t.front->GetNode().Add<RectMask>();
             // The same wide child, tapped at 90: inside the mask, and past the 70 where the child
             // ended before it was resized.
             t.child->GetNode().SetSize({400, 40});
         },
         {90, 0},
         "Child"},
        {"a node waiting to be destroyed takes nothing",
         [](Raycast& t) { t.child->GetNode().Destroy(); },
         {50, 0},
         "Front"},
    };
    for (const Case& c : cases) {
        // Each case alters the tree, so each starts from a new one.
        SetUp();
        c.setup(*this);
        // No frame runs between the setup and this, so every change has to count for hits at once.
        // That is also why the destroyed child is still only waiting to go.
        EXPECT_EQ(HitAt(c.at), c.hit) << c.what;
        app.reset();
    }
}

TEST_F(Raycast, ListsEveryHitFrontMostFirstAndThePersistentSceneInFront) {
    Node& overlay = app->Scenes().Persistent().CreateRoot("Overlay");
    // A root in the persistent scene is not under the test's canvas and needs one of its own.
    overlay.Add<Canvas>();
    Box(overlay, "Toast", {50, 0}, {20, 20});
    const auto hits = app->Events().RaycastAll(ToWindow({50, 0}));
    std::vector<std::string> names;
    for (Node* n : hits)
        names.push_back(n->Name());
    // The persistent scene comes before the current one. Within a scene a child comes before its
    // parent, and a later sibling before an earlier one.
    EXPECT_EQ(names, (std::vector<std::string>{"Toast", "Child", "Front", "Back"}));
}

TEST_F(Raycast, RotatedAndScaledNodesAreHitInTheirOwnShape) {
    Node& bar = front->GetNode();
    bar.SetSize({200, 20});
    // The 200 x 20 bar now stands upright, covering -10 to 10 across and -100 to 100 up. {0, 90}
    // is on it and {90, 0}, which the unturned bar would have covered, is not.
    bar.SetLocalRotation(90);
    child->GetNode().SetActive(false);
    EXPECT_EQ(HitAt({0, 90}), "Front");
    EXPECT_EQ(HitAt({90, 0}), "Back");
    // The scale works along the bar's own x axis, which now points up the canvas. Its half length
    // drops from 100 to 50, so 40 hits and 60 misses.
    bar.SetLocalScale(vec3(0.5f, 1, 1));
    EXPECT_EQ(HitAt({0, 40}), "Front");
    EXPECT_EQ(HitAt({0, 60}), "Back");
}

TEST_F(Raycast, AlphaThresholdUsesTheSpritesOpacity) {
    front->SetSprite("test/Dot");  // a disc of radius 12 in 40 x 40
    front->SetAlphaHitThreshold(0.5f);
    EXPECT_EQ(HitAt({0, 0}), "Front");
    // The sprite is stretched five times to 200 x 200, making the disc's radius 60. This corner
    // point is about 127 from the centre, so it falls on a clear part.
    EXPECT_EQ(HitAt({-90, -90}), "Back");
    // Zero turns the opacity test off, and the whole rectangle takes taps again.
    front->SetAlphaHitThreshold(0);
    EXPECT_EQ(HitAt({-90, -90}), "Front");

    front->SetSprite("test/Half");  // opaque on its left half
    front->SetAlphaHitThreshold(0.5f);
    // The y of -50 keeps these points below Child, which would otherwise take the tap at x 50.
    EXPECT_EQ(HitAt({-50, -50}), "Front");
    EXPECT_EQ(HitAt({20, -50}), "Back");
    // The opacity lookup has to follow the flip, so the solid half is now on the right.
    front->SetFlipX(true);
    EXPECT_EQ(HitAt({-50, -50}), "Back");
    EXPECT_EQ(HitAt({50, -50}), "Front");
}

TEST_F(Raycast, SlicedImagesTestAlphaThroughTheirSlices) {
    front->SetSprite("test/Frame");  // rounded corners: clear at the very corner
    front->SetType(Image::Type::Sliced);
    front->SetAlphaHitThreshold(0.5f);
    front->GetNode().SetSize({400, 100});
    child->GetNode().SetActive(false);
    EXPECT_EQ(HitAt({0, 0}), "Front");
    // One pixel in from the corner of a 400 x 100 box. Slicing keeps corners at their own size
    // while the middle stretches, so the point must be mapped through its slice to find the clear
    // corner.
    EXPECT_EQ(HitAt({-199, -49}), "Back");
    EXPECT_EQ(HitAt({-190, 0}), "Front");
}
