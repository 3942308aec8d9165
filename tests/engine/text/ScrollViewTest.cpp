#include "UiFixture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ViewportClip.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

/// A 600x400 vertical list whose content is 1000 high, shown from its top. Content y 0 is the top, 600 the
/// bottom; the tests read the content's anchored y.
class ScrollViewTest : public UiFixture {
protected:
    ScrollViewTest() {
        Node& list = AddNode("List", {600, 400});
        content_ = &AddNode("Content", {0, 0}, &list);
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetSizeDelta({0, 1000});
        view_ = &list.Add<ScrollView>();
    }

    float Y() const { return content_->AnchoredPosition().y; }
    static PointerEvent At(float y) {
        PointerEvent e;
        e.worldPosition = {0, y};
        return e;
    }
    /// A drag of the pointer from y to y + dy in even steps, a frame each.
    void Drag(float from, float dy, int frames = 1) {
        PointerEvent start = At(from);
        view_->OnBeginDrag(start);
        for (int i = 1; i <= frames; ++i) {
            PointerEvent e = At(from + dy * i / frames);
            view_->OnDrag(e);
            Frame();
        }
        PointerEvent end = At(from + dy);
        view_->OnEndDrag(end);
    }
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            Frame();
    }

    Node* content_ = nullptr;
    ScrollView* view_ = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, LeavesTapsToWhatIsInsideAndClipsItsViewport) {
    EXPECT_FALSE(view_->TakesClicks());
    EXPECT_TRUE(view_->TakesDrags());
    EXPECT_TRUE(view_->TakesScroll());
    EXPECT_NE(view_->GetNode().Get<ViewportClip>(), nullptr);
    EXPECT_EQ(view_->Content(), content_);
}

TEST_F(ScrollViewTest, DragFollowsThePointerWithinTheContent) {
    view_->SetInertia(false);
    Drag(0, 150);
    EXPECT_FLOAT_EQ(Y(), 150);
    EXPECT_NEAR(view_->VerticalNormalizedPosition(), 0.75f, 1e-4f);
    Drag(0, -50);
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(ScrollViewTest, ClampedStopsAtTheEdgesElasticStretchesAndSpringsBack) {
    struct Case {
        ScrollView::Movement movement;
        float dy;
        float whileHeldMin, whileHeldMax;  // where the content is at the end of the drag
        float settled;                     // and a second later
    };
    const Case cases[] = {
        {ScrollView::Movement::Clamped, -100, 0, 0, 0},
        {ScrollView::Movement::Clamped, 900, 600, 600, 600},
        {ScrollView::Movement::Elastic, -100, -60, -20, 0},   // pulled 100 past the top shows less
        {ScrollView::Movement::Elastic, 800, 620, 700, 600},  // 200 past the bottom
        {ScrollView::Movement::Unrestricted, -100, -100, -100, -100},
    };
    for (const Case& c : cases) {
        content_->SetAnchoredPosition({0, 0});
        view_->StopMovement();
        view_->SetMovement(c.movement);
        view_->SetInertia(false);
        Drag(0, c.dy, 5);
        EXPECT_GE(Y(), c.whileHeldMin) << "drag " << c.dy;
        EXPECT_LE(Y(), c.whileHeldMax) << "drag " << c.dy;
        RunFor(1);
        EXPECT_NEAR(Y(), c.settled, 0.5f) << "drag " << c.dy;
    }
}

TEST_F(ScrollViewTest, InertiaGlidesAfterAFlickAndStops) {
    Drag(0, 100, 6);  // 100 px in a tenth of a second
    EXPECT_GT(view_->Velocity().y, 300);
    const float released = Y();
    RunFor(0.5f);
    EXPECT_GT(Y(), released + 20);
    RunFor(5);
    EXPECT_EQ(view_->Velocity(), vec2(0, 0));
    const float stopped = Y();
    RunFor(0.5f);
    EXPECT_EQ(Y(), stopped);
    EXPECT_LE(Y(), 600);
}

TEST_F(ScrollViewTest, AGlidePastTheEndStopsThere) {
    struct Case {
        ScrollView::Movement movement;
        float velocity;
    };
    for (const Case c : {Case{ScrollView::Movement::Clamped, 3000}, Case{ScrollView::Movement::Elastic, 3000},
                         Case{ScrollView::Movement::Clamped, -3000}, Case{ScrollView::Movement::Elastic, -3000}}) {
        content_->SetAnchoredPosition({0, 300});
        view_->SetMovement(c.movement);
        view_->SetVelocity({0, c.velocity});
        RunFor(6);
        EXPECT_NEAR(Y(), c.velocity > 0 ? 600 : 0, 0.5f) << c.velocity;
        EXPECT_EQ(view_->Velocity(), vec2(0, 0));
    }
    view_->SetVelocity({0, 800});
    view_->StopMovement();
    Frame();
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollViewTest, AViewShrunkToNothingLeavesItsContentWhereItIs) {
    // A panel popping up starts at scale zero with its list pulled past the end.
    content_->SetAnchoredPosition({0, 900});
    view_->GetNode().SetLocalScale(0.0f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Y(), 900);
    view_->GetNode().SetLocalScale(1.0f);
    RunFor(1);
    EXPECT_NEAR(Y(), 600, 0.5f) << "back at its full size it springs back to the end";
}

TEST_F(ScrollViewTest, NormalizedPositionReadsAndSetsTheScroll) {
    Frame();
    EXPECT_EQ(view_->NormalizedPosition().y, 1);  // at the top
    view_->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 600);
    view_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 450);
    std::vector<float> seen;
    view_->ValueChanged.Add(*view_, [&](vec2 p) { seen.push_back(p.y); });
    Frame();
    Frame();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen.at(0), 0.25f, 1e-4f);

    content_->SetSizeDelta({0, 300});  // shorter than the viewport: nothing to scroll
    content_->SetAnchoredPosition({0, 0});
    view_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(Y(), 0);
    Drag(0, 200);
    RunFor(1);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollViewTest, WheelScrollsByStepsWithinTheContent) {
    struct Case {
        vec2 wheel;
        float from, to;
    };
    const Case cases[] = {
        {{0, -1}, 0, ScrollView::WheelStep},  // wheel down shows what is below
        {{0, -3}, 100, 100 + 3 * ScrollView::WheelStep},
        {{0, 1}, 100, 100 - ScrollView::WheelStep},
        {{0, 1}, 0, 0},  // already at the top
        {{0, -5}, 590, 600},
        {{1, 0}, 0, ScrollView::WheelStep},  // a sideways wheel scrolls a one-way list too
    };
    for (const Case& c : cases) {
        content_->SetAnchoredPosition({0, c.from});
        PointerEvent e;
        e.scrollDelta = c.wheel;
        view_->OnScroll(e);
        EXPECT_FLOAT_EQ(Y(), c.to) << c.from << " by " << c.wheel.y;
        EXPECT_TRUE(e.used);
    }
}

TEST_F(ScrollViewTest, ScrollbarShowsAndSetsThePosition) {
    Node& barNode = AddNode("Bar", {16, 400}, &view_->GetNode());
    Node& handle = AddNode("Handle", {0, 0}, &barNode);
    Scrollbar& bar = barNode.Add<Scrollbar>();
    bar.SetHandle(&handle);
    view_->SetVerticalScrollbar(&bar);
    Frame();
    EXPECT_NEAR(bar.HandleSize(), 0.4f, 1e-4f);  // 400 of 1000 shows
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_NEAR(handle.AnchorMin().y, 0.6f, 1e-4f);
    EXPECT_NEAR(handle.AnchorMax().y, 1.0f, 1e-4f);

    content_->SetAnchoredPosition({0, 300});
    Frame();
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);

    bar.SetValue(0);
    EXPECT_FLOAT_EQ(Y(), 600);
    PointerEvent press;  // on the track's top end, off the handle: it jumps there
    press.worldPosition = {0, 195};
    bar.OnPointerDown(press);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_FLOAT_EQ(Y(), 0);
    // Taken 40 above its centre (it spans 40..200 now), it keeps that grip while dragged.
    PointerEvent grip;
    grip.worldPosition = {0, 160};
    bar.OnPointerDown(grip);
    EXPECT_EQ(bar.Value(), 1);
    PointerEvent drag;
    drag.worldPosition = {0, 40};
    bar.OnDrag(drag);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(Y(), 300, 0.01f);
}
