// The canvas root: its size and scale for each window, so that children stay in canvas pixels.

#include "UiTestKit.h"

using namespace engine;
using engine::test::UiTest;

class CanvasRoot : public UiTest {};

TEST_F(CanvasRoot, FollowsTheWindowAndTheMatchFactor) {
    struct Case {
        int width, height;
        float match;
        vec2 size;     // of the canvas node, in reference pixels
        float factor;  // canvas pixels per reference pixel
    };
    const Case cases[] = {
        {1280, 720, 1, {1280, 720}, 1}, {2560, 1440, 1, {1280, 720}, 1},
        {1920, 720, 1, {1600, 720}, 1}, {1920, 720, 0, {1280, 576}, 1.25f},
        {1024, 768, 1, {1280, 720}, 1}, {1440, 720, 0.5f, {1440 / 1.060660f, 720 / 1.060660f}, 1.060660f},
    };
    for (const Case& c : cases) {
        Start(c.width, c.height);
        Canvas& cv = *canvas->Get<Canvas>();
        cv.SetMatch(c.match);
        EXPECT_NEAR(cv.ScaleFactor(), c.factor, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas->LocalScale().x, c.factor / 72, 1e-6f);
    }
}

TEST_F(CanvasRoot, ChildrenLandOnTheWindowInCanvasPixels) {
    Start(2560, 1440);
    Node& corner = canvas->AddChild("TopRight");
    corner.SetAnchors({1, 1});
    corner.SetAnchoredPosition({-40, -20});
    const vec2 window = app->GetScreen().WorldToWindow(vec2(corner.Position()));
    EXPECT_NEAR(window.x, 2560 - 80, 0.01f);
    EXPECT_NEAR(window.y, 40, 0.01f);
}

TEST_F(CanvasRoot, FollowsAResizeAndLeavesWorldSpaceAlone) {
    app->GetScreen().SetWindowPixels(1920, 720);
    Step();
    EXPECT_NEAR(canvas->Size().x, 1600, 0.01f);

    Node& world = app->Scenes().Current().CreateRoot("World");
    world.SetActive(false);  // as a template is built: fields first, hooks after
    world.SetLocalScale(2);
    world.SetSize({3, 4});
    world.Add<Canvas>().SetWorldSpace(true);
    world.SetActive(true);
    Step();
    EXPECT_EQ(world.Size(), vec2(3, 4));
    EXPECT_EQ(world.LocalScale().x, 2);
}
