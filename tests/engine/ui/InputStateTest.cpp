// What game code reads of the input: the back key and presses latched for one fixed step, text and keys.

#include "UiTestKit.h"

using namespace engine;
using engine::test::UiTest;

namespace {

/// Notes the frames in which its hooks saw the back key and a press.
class Watcher final : public Component {
public:
    // Each entry is a frame number, and a hook that saw the input twice in one frame would add it
    // twice. Comparing with a one-entry list therefore also proves that it was seen once.
    std::vector<int> backInStep, backInFrame, pressInStep, pressInFrame;
    int frame = 0;
    void OnFixedStep(float) override {
        if (app().Events().BackPressed()) backInStep.push_back(frame);
        if (app().Events().PointerPressedThisFrame()) pressInStep.push_back(frame);
    }
    void OnFrame(float) override {
        if (app().Events().BackPressed()) backInFrame.push_back(frame);
        if (app().Events().PointerPressedThisFrame()) pressInFrame.push_back(frame);
        // Counted up at the end of OnFrame; fixed steps run earlier in the frame, so they note the
        // same number.
        ++frame;
    }
};

}  // namespace

class InputState : public UiTest {};

TEST_F(InputState, BackAndPressAreSeenByExactlyOneFixedStepAndTheFrameTheyArrive) {
    struct Case {
        const char* what;
        std::vector<float> frames;
        std::vector<int> inStep;  // the frame whose fixed step saw it
    };
    // A frame of 0.015 s is too short for a fixed step, but two of them make 0.03 s, enough for
    // one; so in the last case the step of frame 1 sees the input.
    const Case cases[] = {
        {"one step in the frame", {0.02f, 0.02f}, {0}},
        {"two steps in the frame: only the first", {0.05f, 0.02f}, {0}},
        {"no step in the frame: the next frame's step", {0.015f, 0.015f, 0.015f}, {1}},
    };
    for (const Case& c : cases) {
        // Each case needs a new app, with no time left over towards a step and a watcher that
        // counts from 0.
        SetUp();
        Watcher& w = canvas->Add<Watcher>();
        app->Events().InjectBack();
        Down({0, 0});
        for (float dt : c.frames)
            app->Frame(dt);
        EXPECT_EQ(w.backInStep, c.inStep) << c.what;
        EXPECT_EQ(w.pressInStep, c.inStep) << c.what;
        // Unlike fixed steps, OnFrame does not get the input later: it is seen in frame 0 even
        // when the step waits until frame 1.
        EXPECT_EQ(w.backInFrame, std::vector<int>{0}) << c.what;
        EXPECT_EQ(w.pressInFrame, std::vector<int>{0}) << c.what;
        app.reset();
    }
}

TEST_F(InputState, PointerStateFollowsPressAndRelease) {
    EventSystem& events = app->Events();
    Down({100, 0});
    Step();
    EXPECT_TRUE(events.PointerHeld());
    EXPECT_EQ(events.PointerPosition(), ToWindow({100, 0}));
    Move({120, 0});
    Step();
    // The pointer is still held here; only the mark of a new press has gone.
    EXPECT_FALSE(events.PointerPressedThisFrame());
    EXPECT_EQ(events.PointerPosition(), ToWindow({120, 0}));
    Up({120, 0});
    Step();
    EXPECT_FALSE(events.PointerHeld());
    EXPECT_TRUE(events.PointerReleasedThisFrame());
    Step();
    EXPECT_FALSE(events.PointerReleasedThisFrame());
}

TEST_F(InputState, TextAndKeysLastOneFrame) {
    EventSystem& events = app->Events();
    events.InjectText("汤");
    events.InjectText("勺");
    events.InjectKey(Key::Backspace);
    events.InjectKey(Key::Home);
    Step();
    // Texts injected before the same frame are joined in the order they came.
    EXPECT_EQ(events.TextInput(), "汤勺");
    EXPECT_TRUE(events.KeyPressed(Key::Backspace));
    EXPECT_TRUE(events.KeyPressed(Key::Home));
    EXPECT_FALSE(events.KeyPressed(Key::Enter));
    Step();
    EXPECT_EQ(events.TextInput(), "");
    EXPECT_FALSE(events.KeyPressed(Key::Backspace));
}
