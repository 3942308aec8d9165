// Warming a scene that loads behind a loading screen: its shown images' sheets are read a batch at a time (in a
// window they start drawing then), hidden panels wait for their opening, and the share done is the load's progress.

#include "UiTestKit.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SvgSheet.h"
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
    SceneWarmer warmer(2);
    EXPECT_EQ(warmer.Step(roots, true), 0);
    EXPECT_EQ(sheets.Sheet("test"), nullptr) << "nothing is read before the first step";
    EXPECT_FLOAT_EQ(warmer.Step(roots, false), 0.4f);
    EXPECT_NE(sheets.Sheet("test"), nullptr);
    EXPECT_FLOAT_EQ(warmer.Step(roots, false), 0.8f);
    EXPECT_FLOAT_EQ(warmer.Step(roots, false), 1);
    EXPECT_EQ(sheets.Sheet("layout"), nullptr) << "the hidden panel's sheet waits for its opening";

    // A scene with nothing to show is warm at once.
    const std::vector<std::unique_ptr<Node>> none;
    EXPECT_EQ(SceneWarmer().Step(none, true), 1);
}

TEST_F(SceneWarmerTest, InAWindowASheetReadAheadStartsDrawing) {
    const auto roots = Built();
    Assets::SpriteCache& sheets = app->GetAssets().Sprites();
    sheets.SetPaintAhead(true);
    SceneWarmer warmer;
    warmer.Step(roots, true);
    EXPECT_EQ(warmer.Step(roots, false), 1);
    const SvgSheet* sheet = sheets.Sheet("test");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->BeingPainted() || sheet->Rasterised());
    sheets.PrepareForDraw(true);  // the first picture finds it drawn
    EXPECT_TRUE(sheet->Rasterised());
}

}  // namespace
