// Scene changes: persistent nodes, loading over frames with activation held back, timed calls and destruction.
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;

namespace {

// Counts its destructions in an int owned by the test; with the pointer left null it counts
// nothing. Several markers may share one counter.
struct Marker final : Component {
    int* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

class SceneFlow : public enginetest::AppTest {
protected:
    SceneFlow() {
        // Stands in for scene files: any name yields one root called after it, so "Shop" gives
        // "ShopRoot". The counter shows how often a scene was built.
        app_.Scenes().SetFactory([this](const std::string& name) {
            ++built;
            std::vector<std::unique_ptr<Node>> roots;
            roots.push_back(std::make_unique<Node>(name + "Root"));
            return roots;
        });
    }
    int built = 0;
    int destroyed = 0;  // outlives the test body: the App's shutdown destroys the persistent nodes too
};

TEST_F(SceneFlow, PersistentNodesSurviveAndTheRestIsDestroyed) {
    Node& keep = Root("GameManager");
    keep.Add<Marker>().destroyed = &destroyed;
    app_.Scenes().KeepAcrossScenes(keep);
    Root("Menu").Add<Marker>().destroyed = &destroyed;
    // A Ref turns false once its node is destroyed, so it can be tested after the scene change,
    // when a plain reference might dangle.
    Ref<Node> keepRef(keep);
    app_.Scenes().Load("Shop");
    Frames();
    // Both markers add to the same counter, so 1 means the menu's node went and the kept one
    // didn't.
    EXPECT_EQ(destroyed, 1) << "only the scene's own node went";
    EXPECT_TRUE(keepRef);
    EXPECT_TRUE(keepRef->ActiveInHierarchy());
    EXPECT_NE(app_.Scenes().FindActive("GameManager"), nullptr);
    EXPECT_NE(app_.Scenes().FindActive("ShopRoot"), nullptr);
}

TEST_F(SceneFlow, AsyncLoadReportsProgressAndWaitsToBeAllowed) {
    int preloadCalls = 0;
    app_.Scenes().SetPreloader([&](const std::vector<std::unique_ptr<Node>>&, bool first) {
        // The call flagged as first isn't counted, so the reported share runs 0, 1/3, 2/3, 1 and
        // then stays at 1.
        if (!first) ++preloadCalls;
        return std::min(1.0f, preloadCalls / 3.0f);
    });
    Ref<LoadOperation> op = app_.Scenes().LoadAsync("Level");
    op->SetAllowActivation(false);
    // Below any real progress, so the first comparison passes even at 0. After that, progress may
    // stand still but not fall.
    float last = -1;
    // Ten rounds are more than the preloader's steps, so by the end only the withheld activation
    // keeps the load from finishing.
    for (int i = 0; i < 10; ++i) {
        Frames();
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f) << "held back at 0.9";
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(app_.Scenes().Current().Name(), "Level");
    op->SetAllowActivation(true);
    Frames();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(app_.Scenes().Current().Name(), "Level");
    // Holding the load back and then releasing it must not build the scene a second time.
    EXPECT_EQ(built, 1);
}

TEST_F(SceneFlow, DelayedRepeatingCallsAndTimedDestruction) {
    Node& node = Root("Timer");
    auto& marker = node.Add<Marker>();
    int once = 0, repeats = 0;
    marker.Invoke([&] { ++once; }, 0.5f);
    InvokeHandle repeating = marker.InvokeRepeating([&] { ++repeats; }, 0.1f, 0.2f);
    node.SetActive(false);  // delayed calls also fire on an inactive node
    // The repeating call is due at 0.1, 0.3, 0.5, 0.7 and 0.9, five times; the next, at 1.1, lies
    // beyond 1.05. Stopping between two due times keeps rounding of frame times from changing the
    // count.
    Seconds(1.05f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 5);
    marker.CancelInvoke(repeating);
    Seconds(1);
    EXPECT_EQ(repeats, 5);

    Node& doomed = Root("Doomed");
    Ref<Node> ref(doomed);
    doomed.Destroy(0.5f);
    Seconds(0.4f);
    EXPECT_TRUE(ref);
    // 0.6 seconds in total, past the 0.5 asked for; the check before it was at 0.4.
    Seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneFlow, SiblingOrderTagsAndFinding) {
    Node& root = Root();
    Node& a = root.AddChild("A");
    root.AddChild("B");
    Node& c = root.AddChild("C");
    // A, B, C becomes C, A, B; moving A to the end then gives C, B, A.
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0).Name(), "C");
    a.SetSiblingIndex(99);
    EXPECT_EQ(root.Child(2).Name(), "A") << "clamped to the last place";
    a.SetTag("Seat");
    c.SetTag("Seat");
    c.SetActive(false);
    EXPECT_EQ(app_.Scenes().Current().FindWithTag("Seat").size(), 1u) << "only active nodes";
    EXPECT_EQ(root.Find("C"), &c) << "finding by path includes inactive nodes";
    EXPECT_EQ(app_.Scenes().FindActive("Root/C"), nullptr);
}

}  // namespace
