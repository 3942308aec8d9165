// A node keeps its world transform and size between changes: after any change above it, what it answers must
// be what a tree built with that change from the start answers.

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace engine;

namespace {

// Builds the same three-level tree each time it is constructed, so a change can be applied to two
// separate copies. The unique_ptr owns the root; the raw pointers are handles into that tree and
// must not be used after it is gone.
struct Tree {
    std::unique_ptr<Node> root = std::make_unique<Node>("Root");
    Node* parent = nullptr;
    Node* child = nullptr;
    Node* other = nullptr;  // a second parent to move the child under

    Tree() {
        root->SetSize({800, 600});
        parent = &root->AddChild("Parent");
        parent->SetSize({200, 100});
        parent->SetAnchoredPosition({30, -20});
        child = &parent->AddChild("Child");
        // With anchors spanning the whole parent, size is the parent's size plus the delta:
        // 200x100 with (-20, -10) gives 180x90.
        child->SetAnchors({0, 0}, {1, 1});  // stretched: its size follows the parent's
        child->SetSizeDelta({-20, -10});
        child->SetAnchoredPosition({5, 7});
        other = &root->AddChild("Other");
        other->SetAnchoredPosition({-100, 50});
        // Scale 2 and an offset of its own make the two ways of reparenting differ: keeping the
        // place needs new local values, while not keeping it lets the world transform change.
        other->SetLocalScale(2);
    }
};

// Compares all six matrix entries and both size components. The checks are EXPECTs, so one
// mismatch doesn't hide the others, and the change's text tells which case failed.
void ExpectSame(const Node& a, const Node& b, const char* change) {
    const Affine x = a.LocalToWorld(), y = b.LocalToWorld();
    EXPECT_FLOAT_EQ(x.a, y.a) << change;
    EXPECT_FLOAT_EQ(x.b, y.b) << change;
    EXPECT_FLOAT_EQ(x.c, y.c) << change;
    EXPECT_FLOAT_EQ(x.d, y.d) << change;
    EXPECT_FLOAT_EQ(x.tx, y.tx) << change;
    EXPECT_FLOAT_EQ(x.ty, y.ty) << change;
    EXPECT_FLOAT_EQ(a.Size().x, b.Size().x) << change;
    EXPECT_FLOAT_EQ(a.Size().y, b.Size().y) << change;
}

}  // namespace

TEST(NodePlacement, WhatANodeKeepsFollowsEveryChangeAboveIt) {
    struct Case {
        const char* change;
        // Takes the tree as its argument because the same change runs on two trees.
        std::function<void(Tree&)> apply;
    };
    const Case cases[] = {
        {"the parent moves",
         [](Tree& t) {
             t.parent->SetAnchoredPosition({-40, 60});
         }},
        {"the parent is placed in its parent", [](Tree& t) { t.parent->SetLocalPosition(vec2(12, 34)); }},
        {"the parent turns", [](Tree& t) { t.parent->SetLocalRotation(30); }},
        {"the parent turns in the world", [](Tree& t) { t.parent->SetRotation(-45); }},
        {"the parent grows", [](Tree& t) { t.parent->SetLocalScale(vec3(1.5f, 0.5f, 1)); }},
        {"the parent's size changes",
         [](Tree& t) {
             // The stretched child must follow to 280x30, so its kept size goes stale along with
             // its transform.
             t.parent->SetSize({300, 40});
         }},
        {"the parent's size delta changes",
         [](Tree& t) {
             t.parent->SetSizeDelta({250, 80});
         }},
        {"the parent's anchors change",
         [](Tree& t) {
             t.parent->SetAnchors({0, 1});
         }},
        {"the parent's pivot changes",
         [](Tree& t) {
             t.parent->SetPivot({0, 0});
         }},
        {"the root's size changes",
         [](Tree& t) {
             // Two levels above the child, so the change has to reach it through the parent.
             t.root->SetSize({1600, 720});
         }},
        {"the child moves to another parent", [](Tree& t) { t.child->SetParent(t.other, false); }},
        {"the child moves keeping its place", [](Tree& t) { t.child->SetParent(t.other, true); }},
    };
    for (const Case& c : cases) {
        Tree read;
        // The results are dropped on purpose: the calls make the node store values before the
        // change. Without them a stale value could not show, as both trees would be treated alike.
        read.child->LocalToWorld();  // worked out and kept
        read.child->Size();
        c.apply(read);
        // Has no such reads before the change, so it gives the expected answer.
        Tree fresh;
        c.apply(fresh);
        ExpectSame(*read.child, *fresh.child, c.change);
    }
}
