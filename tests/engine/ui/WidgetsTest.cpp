// Toggles, toggle groups and sliders, driven by taps and drags.

#include "UiTestKit.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using engine::test::UiTest;

class Widgets : public UiTest {
protected:
    Toggle& MakeToggle(const std::string& name, vec2 at) {
        Image& box = Box(*canvas, name, at, {60, 60});
        Image& mark = Box(box.GetNode(), "Checkmark", {0, 0}, {40, 40});
        // Lets taps through to the box, so the node hit is the toggle's own whether or not the
        // mark is showing.
        mark.SetRaycastTarget(false);
        Toggle& t = box.GetNode().Add<Toggle>();
        t.SetCheckmark(&mark.GetNode());
        return t;
    }
};

TEST_F(Widgets, ATapFlipsAToggleAndItsCheckmark) {
    Toggle& t = MakeToggle("Sound", {0, 0});
    std::vector<bool> changes;
    t.onValueChanged.Add(t, [&](bool on) { changes.push_back(on); });
    // The toggle starts off, and its mark is hidden before anything is tapped.
    EXPECT_FALSE(t.Checkmark()->ActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(t.IsOn());
    EXPECT_TRUE(t.Checkmark()->ActiveSelf());
    Tap({0, 0});
    EXPECT_FALSE(t.IsOn());
    // Turned on first so that a tap wrongly accepted while disabled would show, by turning it off.
    t.SetIsOnWithoutNotify(true);
    t.SetInteractable(false);
    Tap({0, 0});
    EXPECT_TRUE(t.IsOn());
    // Just the two taps that worked: neither the silent set nor the refused tap reports a change.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    // The group can sit on any node, here the canvas; toggles join it through SetGroup and not by
    // being its children.
    ToggleGroup& group = canvas->Add<ToggleGroup>();
    Toggle& a = MakeToggle("A", {-100, 0});
    Toggle& b = MakeToggle("B", {100, 0});
    a.SetGroup(&group);
    b.SetGroup(&group);
    Tap({-100, 0});
    EXPECT_EQ(group.ActiveToggle(), &a);
    Tap({100, 0});
    // Turning B on switched A off without a tap on A.
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    Tap({100, 0});  // cannot be switched off: the group needs one on
    EXPECT_TRUE(b.IsOn());
    group.SetAllowSwitchOff(true);
    Tap({100, 0});
    // Once switching off is allowed, the last toggle can go off too, and the group then has no
    // active one.
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

// The track is 400 wide, from -200 to 200, for a range of 0 to 10, so 40 pixels make one unit.
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image& track = Box(*canvas, "Slider", {0, 0}, {400, 40});
        Node& fillArea = track.GetNode().AddChild("FillArea");
        fillArea.SetAnchors({0, 0}, {1, 1});
        Node& fill = Box(fillArea, "Fill", {0, 0}, {0, 0}).GetNode();
        // Anchored to the left edge at full height. The slider moves the right anchor to the share
        // of the range, 0.75 for a value of 7.5.
        fill.SetAnchors({0, 0}, {0, 1});
        Node& handle = Box(fillArea, "Handle", {0, 0}, {40, 40}).GetNode();
        slider = &track.GetNode().Add<Slider>();
        slider->SetFill(&fill);
        slider->SetHandle(&handle);
        slider->SetRange(0, 10);
        // Added after SetRange, so values holds only changes made by the tests themselves.
        slider->onValueChanged.Add(*slider, [this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingFollows) {
    Down({100, 0});  // three quarters along
    Step();
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
    EXPECT_NEAR(slider->Find("FillArea/Fill")->AnchorMax().x, 0.75f, 1e-4f);
    EXPECT_NEAR(slider->Find("FillArea/Handle")->AnchorMin().x, 0.75f, 1e-4f);
    // Both moves and the release go into one frame, yet each move is handled separately: 150 gives
    // (150 + 200) / 400 of the range, the 8.75 found in values[1].
    Move({150, 0});
    Move({-400, 0});  // past the end: clamped
    Up({-400, 0});
    Step();
    EXPECT_EQ(slider->Value(), 0);
    // An ASSERT because the next line indexes the vector, which must not happen if events are
    // missing.
    ASSERT_GE(values.size(), 3u);
    EXPECT_NEAR(values[1], 8.75f, 1e-4f);
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotMakeItJump) {
    // Puts the handle's centre at x 0, so it covers -20 to 20.
    slider->SetValue(5);
    Down({15, 0});  // on the handle, right of its centre
    Step();
    EXPECT_EQ(slider->Value(), 5);
    // The grab 15 right of the centre is kept as an offset. The centre goes to 55 - 15 = 40, which
    // is one unit on from 5.
    Move({55, 0});
    Step();
    EXPECT_NEAR(slider->Value(), 6, 1e-4f);
    Up({55, 0});
    Step();
}

TEST_F(SliderTest, WholeNumbersAndNoChangeNoEvent) {
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value(), 3);
    slider->SetValue(3);
    // One entry: 3.4 was rounded to 3 before it was reported, and setting 3 again changed nothing.
    EXPECT_EQ(values, std::vector<float>{3});
    slider->SetInteractable(false);
    // On an active slider this press would ask for 8.75.
    Tap({150, 0});
    EXPECT_EQ(slider->Value(), 3);
}
