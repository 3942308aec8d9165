// Where presses, clicks, drags and the wheel go, and buttons that act on them.

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

using namespace engine;
using engine::test::UiTest;

namespace {

/// Writes every pointer event it gets into a shared log.
class Recorder final : public Component, public PointerHandler {
public:
    // Needs to point at a vector before the first event arrives, since Write dereferences it
    // unchecked. Record sets it straight after adding the component.
    std::vector<std::string>* log = nullptr;
    // The answers to the three Takes questions below. A plain Record(x) therefore makes a click
    // handler, and drags and the wheel have to be switched on per test.
    bool clicks = true, drags = false, scroll = false;
    // The selection as it stood inside OnPointerDown, which lets a test tell "selected before the
    // press is delivered" from "selected some time later".
    Node* selectedAtDown = nullptr;

    void OnPointerDown(PointerEvent&) override {
        selectedAtDown = app().Events().Selected();
        Write("down");
    }
    void OnPointerUp(PointerEvent&) override { Write("up"); }
    void OnPointerClick(PointerEvent&) override { Write("click"); }
    void OnBeginDrag(PointerEvent&) override { Write("begin"); }
    void OnDrag(PointerEvent&) override { Write("drag"); }
    void OnEndDrag(PointerEvent&) override { Write("end"); }
    // The cast drops the fraction, so a wheel of -2 is logged as "scroll -2" and not as "scroll
    // -2.000000".
    void OnScroll(PointerEvent& e) override { Write("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y))); }
    bool TakesClicks() const override { return clicks; }
    bool TakesDrags() const override { return drags; }
    bool TakesScroll() const override { return scroll; }

private:
    // Entries read "Button down". The node's name matters because several recorders write to one
    // log, and the tests compare the order across them.
    void Write(const std::string& what) { log->push_back(GetNode().Name() + " " + what); }
};

using Events = std::vector<std::string>;

}  // namespace

// Back and Panel are siblings, with Panel added later and so in front. Button sits in Panel and
// Label in Button, all centred on the canvas. A tap at {0, 0} hits Label, while {150, 0} is past
// Button's edge at 100 but inside Panel's at 200.
class Pointer : public UiTest {
protected:
    void SetUp() override {
        // Has to come first: it creates the app and the canvas that the boxes hang from.
        UiTest::SetUp();
        back = &Box(*canvas, "Back", {0, 0}, {1280, 720});
        panel = &Box(*canvas, "Panel", {0, 0}, {400, 300});
        button = &Box(panel->GetNode(), "Button", {0, 0}, {200, 80});
        label = &Box(button->GetNode(), "Label", {0, 0}, {100, 40});
    }
    // Returns the recorder so that the caller can change its flags before any event is injected.
    Recorder& Record(Image* on) {
        Recorder& r = on->GetNode().Add<Recorder>();
        r.log = &log;
        return r;
    }
    // These point into the app's scene and dangle once the app is reset, until SetUp fills them
    // again.
    Image *back = nullptr, *panel = nullptr, *button = nullptr, *label = nullptr;
    Events log;
};

TEST_F(Pointer, APressGoesToTheNearestHandlerAtOrAboveTheNodeHit) {
    Record(back);
    Recorder& onButton = Record(button);
    Record(label).clicks = false;  // wants drags only: the press passes it by
    Tap({0, 0});
    EXPECT_EQ(log, (Events{"Button down", "Button up", "Button click"}));
    // Already selected when its own OnPointerDown ran, so a handler can rely on the selection.
    EXPECT_EQ(onButton.selectedAtDown, &button->GetNode());
    EXPECT_EQ(app->Events().Selected(), &button->GetNode());

    log.clear();
    Tap({150, 0});  // on the panel, which has no handler: nothing above it takes the press either
    EXPECT_EQ(log, Events{});
    // A press that finds no handler also clears the selection left by the first tap. Back has a
    // recorder but is only a sibling behind Panel, not an ancestor, so it hears nothing.
    EXPECT_EQ(app->Events().Selected(), nullptr);
}

TEST_F(Pointer, ClickOrDrag) {
    struct Case {
        const char* what;
        bool dragHandler;        // on the panel, above the button
        std::vector<vec2> path;  // down at the first point, moves, up at the last
        Events expected;
    };
    const Case cases[] = {
        {"a small move is still a click", false, {{0, 0}, {5, 4}}, {"Button down", "Button up", "Button click"}},
        {"a drag goes to the drag handler and cancels the click",
         true,
         {{0, 0}, {8, 0}, {30, 0}, {40, 0}},
         {"Button down", "Panel begin", "Panel drag", "Panel drag", "Button up", "Panel end"}},
        {"with nothing to drag, a release back on the button clicks",
         false,
         {{0, 0}, {60, 0}, {0, 0}},
         {"Button down", "Button up", "Button click"}},
        {"a release off the button does not click", false, {{0, 0}, {150, 0}}, {"Button down", "Button up"}},
    };
    for (const Case& c : cases) {
        // The test framework ran SetUp once before the body; running it again gives every case a
        // fresh app and fresh recorders.
        SetUp();
        Record(button);
        if (c.dragHandler) Record(panel).drags = true;
        Down(c.path.front());
        Step();
        // Only the points between first and last are moves. With two points the loop does not run
        // and the release itself carries the movement: {5, 4} is about 6.4 pixels from the press
        // and still counts as a click.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
            Move(c.path[i]);
        Up(c.path.back());
        Step();
        EXPECT_EQ(log, c.expected) << c.what;
        // The log belongs to the fixture and not to the app, so a new SetUp would leave the last
        // case's entries in it.
        log.clear();
        app.reset();
    }
}

TEST_F(Pointer, TheWheelGoesToTheNearestScrollHandler) {
    Record(panel).scroll = true;
    // Takes clicks but not the wheel, so the wheel passes it by on the way up from Label to Panel.
    Record(button);
    // The wheel event carries only a delta; this move says which node it is over.
    Move({0, 0});
    app->Events().InjectWheel({0, -2});
    Step();
    EXPECT_EQ(log, Events{"Panel scroll -2"});
}

TEST_F(Pointer, AButtonClickMayDestroyItsOwnNode) {
    Button& b = button->GetNode().Add<Button>();
    // Turns false when the node is gone, where a plain reference would dangle.
    Ref<Node> node(button->GetNode());
    int clicks = 0;
    b.onClick.Add(b, [&] {
        ++clicks;
        // Runs while the button's own onClick is still calling its listeners, so the event has to
        // survive the loss of its owner.
        node->Destroy();
    });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(node);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // With Button gone its Label is gone too, and the second tap falls on Panel, which has no
    // handler.
    EXPECT_EQ(HitAt({0, 0}), "Panel");
}

TEST_F(Pointer, AButtonGoneBetweenPressAndReleaseIsNotClicked) {
    Button& b = button->GetNode().Add<Button>();
    int clicks = 0;
    // Registered with the canvas, which is still there at the release, and not with the button
    // that is about to go.
    b.onClick.Add(*canvas, [&] { ++clicks; });
    Down({0, 0});
    Step();
    button->GetNode().Destroy();
    // Lets a whole frame pass so that the button is really gone before the release, which comes at
    // the same point as the press.
    Step();
    Up({0, 0});
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, AButtonClickMayChangeTheScene) {
    app->Scenes().SetFactory([](const std::string& name) {
        std::vector<std::unique_ptr<Node>> roots;
        roots.push_back(std::make_unique<Node>(name + "Root"));
        return roots;
    });
    Button& b = button->GetNode().Add<Button>();
    Ref<Button> handle(b);
    int clicks = 0;
    b.onClick.Add(b, [&] {
        ++clicks;
        app->Scenes().Load("Next");
    });
    Down({0, 0});
    Up({0, 0});
    Down({0, 0});  // a second tap in the same frame still finds the button: the change waits for the frame's end
    Up({0, 0});
    Step();
    // Both taps clicked, so Load was asked for twice in one frame.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(app->Scenes().Current().Name(), "Next");
    EXPECT_FALSE(handle);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, ButtonsTintWhilePressedAndDisabledAndClickOnlyWhenInteractable) {
    Button& b = button->GetNode().Add<Button>();
    int clicks = 0;
    b.onClick.Add(b, [&] { ++clicks; });
    EXPECT_EQ(button->Tint(), b.normalColor);
    Down({0, 0});
    Step();
    EXPECT_TRUE(b.Pressed());
    EXPECT_EQ(button->Tint(), b.pressedColor);
    EXPECT_EQ(button->GetColor(), Color::White());  // the designer's colour is left alone
    Up({0, 0});
    Step();
    EXPECT_EQ(button->Tint(), b.normalColor);
    EXPECT_EQ(clicks, 1);

    b.SetInteractable(false);
    // The tint changes at once, with no frame in between.
    EXPECT_EQ(button->Tint(), b.disabledColor);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    b.SetInteractable(true);
    // Sits on the button's parent: the button's own flag is on again, yet the group above still
    // blocks the click and gives the disabled tint.
    CanvasGroup& group = panel->GetNode().Add<CanvasGroup>();
    group.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->Tint(), b.disabledColor);
    group.SetInteractable(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, AButtonTintsAnotherNodesGraphicWhenTold) {
    Button& b = panel->GetNode().Add<Button>();
    // The button reacts to presses on its own node, Panel, but tints Label. The press lands on
    // Label and climbs past Button, which has no handler here.
    b.SetTarget(&label->GetNode());
    Down({0, 0});
    Step();
    EXPECT_EQ(label->Tint(), b.pressedColor);
    EXPECT_EQ(panel->Tint(), Color::White());
    Up({0, 0});
    Step();
}
