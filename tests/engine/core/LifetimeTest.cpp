// The lifetime rules: handles, hooks, destruction at the end of the frame, and callbacks that outlive
// their targets.
#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;

namespace {

// Writes each lifetime hook to a log as node name and hook, such as "Hidden:create", and hands the
// frame hook to a function the test supplies. Both may be left unset, and then the hooks do
// nothing.
struct Probe final : Component {
    std::vector<std::string>* log = nullptr;
    std::function<void()> onFrame;
    void Note(const std::string& s) const {
        if (log) log->push_back(GetNode().Name() + ":" + s);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame(float) override {
        if (onFrame) onFrame();
    }
};

class Lifetime : public enginetest::AppTest {};

TEST_F(Lifetime, RefReadsNullOnceDestroyedAtEndOfFrame) {
    Node& root = Root();
    Node& child = root.AddChild("Child");
    Ref<Node> ref(child);
    child.Destroy();
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    Frames();
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->Name(), NullRef);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Lifetime, HooksRunInOrderAndInactiveNodesWaitForActivation) {
    std::vector<std::string> log;
    Node& root = Root();
    Node& hidden = root.AddChild("Hidden");
    hidden.SetActive(false);
    // Setting the log after Add works because the inactive node has run no hook yet; it must be
    // set before SetActive(true), or create and enable go unrecorded.
    hidden.Add<Probe>().log = &log;
    EXPECT_TRUE(log.empty()) << "created runs at first activation";
    hidden.SetActive(true);
    Frames();
    hidden.SetActive(false);
    // Already inactive, so Destroy brings destroy alone and no second disable.
    hidden.Destroy();
    Frames();
    EXPECT_EQ(log, (std::vector<std::string>{"Hidden:create", "Hidden:enable", "Hidden:start", "Hidden:disable",
                                             "Hidden:destroy"}));
}

TEST_F(Lifetime, HandlerThatDestroysItsOwnNodeFinishesSafely) {
    Node& node = Root().AddChild("SelfDestruct");
    Ref<Node> ref(node);
    auto& probe = node.Add<Probe>();
    int calls = 0;
    probe.onFrame = [&] {
        ++calls;
        node.Destroy();
        EXPECT_EQ(node.Name(), "SelfDestruct") << "still usable until the frame ends";
    };
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Lifetime, HandlerThatChangesSceneRunsToItsEnd) {
    app_.Scenes().SetFactory([](const std::string& name) {
        std::vector<std::unique_ptr<Node>> roots;
        roots.push_back(std::make_unique<Node>(name + "Root"));
        return roots;
    });
    auto& probe = Root("Old").Add<Probe>();
    bool after = false;
    probe.onFrame = [&] {
        // Load must not tear down the old scene here: the probe and the function now running
        // belong to it. The change takes effect before Frame returns, as the checks after it show.
        app_.Scenes().Load("Next");
        after = true;
    };
    Frames();
    EXPECT_TRUE(after);
    EXPECT_EQ(app_.Scenes().Current().Name(), "Next");
    EXPECT_NE(app_.Scenes().Current().Find("NextRoot"), nullptr);
}

TEST_F(Lifetime, NullRefInAHandlerCostsOneHandlerNotTheRun) {
    Ref<Node> dead;
    auto& probe = Root("Careless").Add<Probe>();
    int frames = 0;
    // The count goes up before the throw, so 2 frames with 2 errors show that the exception ended
    // just this call and the hook ran again next frame.
    probe.onFrame = [&] {
        ++frames;
        (void)dead->Name();
    };
    Frames(2);
    EXPECT_EQ(frames, 2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Careless"), std::string::npos) << "the error names the node: " << errors[0];
}

// Has no end of its own; it adds one per resume until stopped from outside. The counter is held by
// pointer and must outlive the routine.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}

TEST_F(Lifetime, RoutinesStopWhenTheirNodeIsDeactivatedOrDestroyed) {
    Node& node = Root().AddChild("Runner");
    auto& probe = node.Add<Probe>();
    int count = 0;
    probe.StartRoutine(CountFrames(&count));
    EXPECT_EQ(count, 1) << "runs at once up to its first wait";
    Frames(3);
    EXPECT_EQ(count, 4);
    node.SetActive(false);
    node.SetActive(true);
    Frames(3);
    EXPECT_EQ(count, 4) << "deactivation stopped it for good";
    // Starting adds one at once (5), the first of the three frames resumes it (6), and then the
    // node is gone.
    probe.StartRoutine(CountFrames(&count));
    node.Destroy();
    Frames(3);
    EXPECT_EQ(count, 6) << "one more routine phase runs before the frame's end destroys the node";
    EXPECT_EQ(app_.Routines().Count(), 0);
}

Routine Waits(std::vector<std::string>* log) {
    // This is the engine's wait; inside the tests the same name means the fixture's method that
    // runs frames.
    co_await Seconds{0.5f};
    log->push_back("seconds");
    co_await EndOfFrame{};
    log->push_back("end of frame");
    bool flag = false;
    // The condition flips the flag and returns the new value, so the first check gives true and
    // ends the wait.
    co_await Until{[&] { return flag = !flag; }};
    log->push_back("until");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer");
    co_await Waits(log);
    log->push_back("outer done");
}

TEST_F(Lifetime, RoutinesWaitAndNest) {
    std::vector<std::string> log;
    auto& probe = Root().Add<Probe>();
    probe.StartRoutine(Outer(&log));
    // 24 frames fall short of the 0.5 s wait and the next 12 pass it; the two after those leave
    // room for the end-of-frame and Until waits.
    Seconds(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    Seconds(0.2f);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "seconds", "end of frame", "until", "outer done"}));
}

TEST_F(Lifetime, TweenOfADestroyedTargetIsDroppedUnlessItsOwnerLives) {
    Node& a = Root().AddChild("A");
    Node& b = Root().AddChild("B");
    auto& owner = Root("Owner").Add<Probe>();
    int completions = 0;
    Tw::Scale(a, 2, 0.5f).OnComplete([&] { ++completions; });
    // With an owner set, the tween's life follows the owner and not the target: it completes after
    // b is gone, and without an error.
    Tw::Scale(b, 2, 0.5f).SetOwner(owner).OnComplete([&] { ++completions; });
    Frames();
    a.Destroy();
    b.Destroy();
    Seconds(1);
    EXPECT_EQ(completions, 1) << "only the tween with a living owner completes";
    EXPECT_EQ(app_.Tweens().Count(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Lifetime, SubscriberIsDroppedWithItsOwner) {
    Event<int> event;
    Node& node = Root().AddChild("Listener");
    auto& probe = node.Add<Probe>();
    int seen = 0;
    event.Add(probe, [&](int v) { seen += v; });
    event.Invoke(1);
    node.Destroy();
    Frames();
    // Had the listener survived its node, seen would be 11.
    event.Invoke(10);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(event.Count(), 0);
}

TEST_F(Lifetime, TweensEndOnTargetAndCompleteInOrderOfMaking) {
    Node& n = Root().AddChild("N");
    std::vector<int> order;
    Tw::LocalMoveX(n, 10, 0.3f).OnComplete([&] { order.push_back(1); });
    // Both tweens finish in the same frame and write the same x, the later one last. OutBack
    // overshoots 20 on its way, so the exact check also covers the landing.
    Tw::LocalMoveX(n, 20, 0.3f).SetEase(Ease::OutBack).OnComplete([&] { order.push_back(2); });
    Seconds(0.5f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(n.LocalPosition().x, 20) << "the later tween on one property wins, exactly on target";
}

TEST_F(Lifetime, SequenceAppendsInsertsAndLoopsYoyo) {
    Node& n = Root().AddChild("N");
    auto& owner = Root("Owner").Add<Probe>();
    std::vector<std::string> log;
    Sequence& s = Tw::NewSequence(owner);
    // The move fills 0 to 0.5 s, the interval runs to 0.75 s and the callback fires there; Insert
    // puts the scale at 0 alongside the move, adding no length. The 0.85 s run below covers it
    // all.
    s.Append(Tw::LocalMoveX(n, 100, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Insert(0, Tw::Scale(n, 2, 0.25f));
    s.OnComplete([&] { log.push_back("complete"); });
    Seconds(0.25f);
    EXPECT_NEAR(n.LocalPosition().x, 50, 2);
    Seconds(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_EQ(n.LocalScale().x, 2);

    Node& y = Root().AddChild("Y");
    // Two loops are one trip out and one back, 1 s in all: at 0.75 s x is halfway home at 5, and
    // at 1.25 s it rests at its start.
    Tw::LocalMoveX(y, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Seconds(0.75f);
    EXPECT_NEAR(y.LocalPosition().x, 5, 0.5);
    Seconds(0.5f);
    EXPECT_EQ(y.LocalPosition().x, 0);
}

}  // namespace

namespace {

TEST_F(Lifetime, EventListenersKeepTheirOwnStateAndMayRemoveThemselves) {
    Event<> event;
    auto& owner = Root("Owner").Add<Probe>();
    int seen = 0;
    int id = 0;
    // The count lives in the closure, so it reaches 3 only if Invoke calls the stored listener and
    // not a fresh copy each time.
    event.Add(owner, [count = 0, &seen]() mutable { seen = ++count; });
    // Captures id by reference because Add returns it only after the lambda is made; by the first
    // Invoke it holds the real value.
    id = event.Add(owner, [&] { event.Remove(id); });
    event.Invoke();
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(seen, 3) << "a listener's captured state carries from call to call";
    EXPECT_EQ(event.Count(), 1);
}

}  // namespace

namespace {

TEST_F(Lifetime, SingleAxisTweensMoveOneAxisAndLeaveTheOthers) {
    struct Case {
        const char* name;
        std::function<Tween&(Node&)> start;
        std::function<vec3(Node&)> read;
        vec3 expected;
    };
    const std::vector<Case> cases = {
        {"MoveX",
         [](Node& n) -> Tween& { return Tw::MoveX(n, 5, 0.2f); },
         [](Node& n) { return n.Position(); },
         {5, 2, 0}},
        {"MoveY",
         [](Node& n) -> Tween& { return Tw::MoveY(n, 6, 0.2f); },
         [](Node& n) { return n.Position(); },
         {1, 6, 0}},
        {"LocalMoveY",
         [](Node& n) -> Tween& { return Tw::LocalMoveY(n, 7, 0.2f); },
         [](Node& n) { return n.LocalPosition(); },
         {1, 7, 0}},
        {"AnchorPosX",
         [](Node& n) -> Tween& { return Tw::AnchorPosX(n, 8, 0.2f); },
         [](Node& n) { return vec3(n.AnchoredPosition(), 0); },
         {8, 2, 0}},
        {"ScaleY",
         [](Node& n) -> Tween& { return Tw::ScaleY(n, 3, 0.2f); },
         [](Node& n) { return n.LocalScale(); },
         {1, 3, 1}},
    };
    for (const Case& c : cases) {
        Node& n = Root(c.name);
        // A non-zero x and y make a tween that touches the wrong axis visible: MoveX to 5 must
        // leave y at 2.
        n.SetLocalPosition(vec3(1, 2, 0));
        c.start(n);
        Seconds(0.3f);
        EXPECT_EQ(c.read(n), c.expected) << c.name;
    }
}

}  // namespace
