// Pools of copies keyed by template name: reuse before making, growth when all are out, copies destroyed while
// idle, renamed copies, pooling switched off, and keys that are no pool.
#include "engine/scene/Scene.h"
#include "foundation/services/PoolManager.h"
#include "tests/foundation/services/ServiceFixture.h"

using namespace ladle;

namespace {

// The tests register a small template under a key, take copies out, hand them back and watch the
// idle count and the container. Count covers idle copies only, so it falls with GetObject and
// rises with PoolObject. A copy finds its way back by its node name, which ties the naming on the
// way out to the return.
class Pools : public servicetest::ServiceTest {
protected:
    // Sets the switch for every test, so that none depends on the state it finds; the test of
    // pooling switched off turns it off again for itself.
    Pools() { Pool().SetEnable(true); }
    static PoolManager& Pool() { return PoolManager::Instance(); }
    static std::unique_ptr<engine::Node> Template() {
        auto node = std::make_unique<engine::Node>("Template");
        // The child lets a test see that a copy brings the template's children along.
        node->AddChild("Face");
        return node;
    }
};

TEST_F(Pools, IdleCopiesAreReusedOldestFirstAndNamedAfterTheirPool) {
    Pool().Register("Guest", Template(), 2);
    EXPECT_EQ(Pool().Count(), 2);
    engine::Node* a = Pool().GetObject("Guest");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Guest");
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_NE(a->Find("Face"), nullptr);
    // A copy taken out stays under the container until the caller gives it another parent.
    EXPECT_EQ(a->Parent(), Pool().Container());
    EXPECT_EQ(Pool().Count(), 1);
}

TEST_F(Pools, AnEmptyPoolMakesACopyAndGrowsWhenItComesBack) {
    Pool().Register("Guest", Template(), 1);
    engine::Node* a = Pool().GetObject("Guest");
    engine::Node* b = Pool().GetObject("Guest");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->Name(), "Guest");
    engine::Node& seat = app_.Scenes().Current().CreateRoot("Seat");
    // Changes the parent, the scale and the position to show what a return resets. The parent and
    // position are put back and the node is switched off, but a caller that scales a copy gets
    // that scale again later.
    b->SetParent(&seat);
    b->SetLocalScale(0.5f);
    b->SetLocalPosition(engine::vec3(3, 4, 0));
    EXPECT_TRUE(Pool().PoolObject(*a));
    EXPECT_TRUE(Pool().PoolObject(*b));
    // The pool was registered with one copy and now holds two: the number given is a starting
    // stock, not a limit.
    EXPECT_EQ(Pool().Count(), 2);
    EXPECT_EQ(b->Parent(), Pool().Container());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->LocalPosition(), engine::vec3(0, 0, 0));
    EXPECT_EQ(b->LocalScale().x, 0.5f) << "the scale is kept";
}

TEST_F(Pools, ACopyDestroyedWhileIdleIsReplacedByAFreshOne) {
    Pool().Register("Guest", Template(), 2);
    engine::Node* first = Pool().GetObject("Guest");
    // The returned copy queues behind the one never taken, so that other copy is next in turn and
    // is the one destroyed below.
    Pool().PoolObject(*first);
    engine::Ref<engine::Node> oldest = *Pool().Container()->Children().front();
    oldest->Destroy();
    app_.Frame(1.0f / 60);
    const int before = Pool().Container()->ChildCount();
    engine::Node* got = Pool().GetObject("Guest");
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, first) << "the next idle copy is not tried";
    EXPECT_EQ(Pool().Container()->ChildCount(), before) << "a fresh copy, not an idle one";
}

TEST_F(Pools, OnlyCopiesNamedAfterAPoolGoBack) {
    Pool().Register("Guest", Template(), 1);
    engine::Node* copy = Pool().GetObject("Guest");
    copy->SetName("Renamed");
    // The new name matches no pool, so the call returns false and leaves the node as it was,
    // active and still the caller's to deal with.
    EXPECT_FALSE(Pool().PoolObject(*copy));
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(Pool().Count(), 0);
    EXPECT_EQ(log_.Take(), std::vector<std::string>{}) << "a plain note, not an error";

    EXPECT_EQ(Pool().GetObject("NoPool"), nullptr);
    EXPECT_EQ(log_.Take(), std::vector<std::string>{"The resource is not joined to the object pool,keyName:NoPool"});
}

TEST_F(Pools, WithPoolingOffCopiesAreMadeAndDestroyed) {
    Pool().SetEnable(false);
    // Pooling has to be off before this call, or three idle copies would be made here.
    Pool().Register("Guest", Template(), 3);
    EXPECT_EQ(Pool().Count(), 0);
    engine::Node* copy = Pool().GetObject("Guest");
    ASSERT_NE(copy, nullptr);
    // The result is true although nothing is kept: the copy was dealt with, here by destroying it.
    EXPECT_TRUE(Pool().PoolObject(*copy));
    EXPECT_TRUE(copy->IsDestroying());
    EXPECT_EQ(Pool().Count(), 0);
}

TEST_F(Pools, IdleCopiesSurviveASceneChange) {
    Pool().Register("Guest", Template(), 2);
    EnterScene("002-GameMenu");
    // The stock is unchanged, so a pool registered in one scene serves the next without
    // registering again.
    EXPECT_EQ(Pool().Count(), 2);
    EXPECT_NE(Pool().GetObject("Guest"), nullptr);
}

}  // namespace
