// Warming a scene that loads behind a loading screen: its shown images' sheets are read a batch at a time, in a
// window their drawings are waited for, and the share done is what the load reports.

#include "UiTestKit.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/SceneWarmer.h"

using namespace engine;

namespace {

class SceneWarmerTest : public test::UiTest {
protected:
    /// Five shown images of one sheet and a hidden panel with an image of another, as a built scene's roots.
    std::vector<std::unique_ptr<Node>> Built() {
        Node& shown = canvas->AddChild("Shown");
        for (int i = 0; i < 5; ++i)
            Box(shown, "Image" + std::to_string(i), {0, 0}, {40, 40}, "test/Red");
        Node& hidden = canvas->AddChild("Hidden");
        Box(hidden, "Window", {0, 0}, {40, 40}, "layout/Window");
        hidden.SetActive(false);
        std::vector<std::unique_ptr<Node>> roots;
        roots.push_back(shown.Detach());
        roots.push_back(hidden.Detach());
        return roots;
    }
};

TEST_F(SceneWarmerTest, ReadsTheShownImagesSheetsABatchAtATimeAndLeavesHiddenPanelsForLater) {
    const auto roots = Built();
    Assets::SpriteCache& sheets = app->GetAssets().Sprites();
    SceneWarmer warmer(app->GetAssets(), 2);
    EXPECT_EQ(warmer.Step(roots, true), 0);
    EXPECT_EQ(sheets.Sheet("test"), nullptr) << "nothing is read before the first step";
    EXPECT_FLOAT_EQ(warmer.Step(roots, false), 0.4f);
    EXPECT_NE(sheets.Sheet("test"), nullptr);
    EXPECT_FLOAT_EQ(warmer.Step(roots, false), 0.8f);
    EXPECT_FLOAT_EQ(warmer.Step(roots, false), 1);
    EXPECT_EQ(sheets.Sheet("layout"), nullptr) << "the hidden panel's sheet waits for its opening";
}

TEST_F(SceneWarmerTest, InAWindowItWaitsForTheDrawingsButNeverForLong) {
    const auto roots = Built();
    Assets::SpriteCache& sheets = app->GetAssets().Sprites();
    sheets.SetPaintAhead(true);
    SceneWarmer warmer(app->GetAssets(), 10, 6);
    warmer.Step(roots, true);
    EXPECT_FLOAT_EQ(warmer.Step(roots, false), 0.5f) << "all looked up, nothing drawn yet";
    sheets.PrepareForDraw(true);  // a frame that waits for its sheets
    EXPECT_FLOAT_EQ(warmer.Step(roots, false), 1);

    // A drawing that never comes holds the load up for a few steps only.
    SceneWarmer stalled(app->GetAssets(), 10, 3);
    const auto again = Built();
    sheets.SetScreenScale(2);  // the sheet is due again at the new scale
    stalled.Step(again, true);
    EXPECT_LT(stalled.Step(again, false), 1);
    EXPECT_LT(stalled.Step(again, false), 1);
    EXPECT_EQ(stalled.Step(again, false), 1);
}

}  // namespace
