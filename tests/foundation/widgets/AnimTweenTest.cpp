// The tween presets where their timing is a rule: restarts, taps in quick succession, loops that never end,
// fades that put the alpha back.
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/PopWindow.h"
#include "tests/foundation/services/ServiceFixture.h"

using namespace ladle;

namespace {

// Each test puts a preset or a PopWindow on a bare root node, moves time on with Run, and reads
// back the scale, the active flag or the alpha. Flags captured by reference record whether a
// follow-up ran. The waits carry the meaning: 0.05 to 0.15 s lands inside a tween, while 0.35 s
// and more lands past its end.
class Presets : public servicetest::ServiceTest {
protected:
    engine::Node& Target() { return app_.Scenes().Current().CreateRoot("Target"); }
};

TEST_F(Presets, PopUpOnAnOpenPanelStartsAgainFromNothing) {
    engine::Node& panel = Target();
    AnimTween::WindowPopUp(panel);
    Run(0.4f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    AnimTween::WindowPopUp(panel);
    // No frame runs between the call and this check, so the preset itself must set the scale to 0.
    // Left to the first update, the panel would still stand at full size here.
    EXPECT_EQ(panel.LocalScale().x, 0);
    bool done = false;
    AnimTween::WindowPopDown(panel, [&] { done = true; });
    Run(0.35f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(panel.LocalScale().x, 0, 1e-5);
}

TEST_F(Presets, AWindowClosedWhileGrowingShrinksAndIsHiddenBeforeItsFollowUp) {
    engine::Node& panel = Target();
    PopWindow window;
    window.Open(panel);
    Run(0.1f);
    // Starts as true so that the false expected below proves two things: the follow-up ran, and
    // the panel was already inactive when it did.
    bool activeInFollowUp = true;
    window.Close(panel, [&] { activeInFollowUp = panel.ActiveSelf(); });
    EXPECT_TRUE(window.Closing());
    Run(0.35f);
    EXPECT_FALSE(window.Closing());
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(activeInFollowUp);
    EXPECT_NEAR(panel.LocalScale().x, 0, 1e-5);
}

TEST_F(Presets, OpeningAgainCancelsAClosingWindowAndAShrunkWindowStaysActive) {
    engine::Node& panel = Target();
    PopWindow window;
    window.Open(panel);
    Run(0.4f);
    bool closed = false;
    window.Close(panel, [&] { closed = true; });
    // Stops part way through the shrink. The 0.4 s after reopening then runs past the moment the
    // close would have ended, so a close that was still alive would set the flag or hide the
    // panel.
    Run(0.1f);
    window.Open(panel);
    EXPECT_FALSE(window.Closing());
    Run(0.4f);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);

    bool shrunk = false;
    // Shrink runs its follow-up as Close does, but the node stays active and the window does not
    // count as closing.
    window.Shrink(panel, [&] { shrunk = true; });
    Run(0.35f);
    EXPECT_TRUE(shrunk);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(window.Closing());
}

TEST_F(Presets, TwoQuickTapsLeaveTheObjectAtItsSize) {
    engine::Node& plate = Target();
    AnimTween::ShopButtomScaleTween(&plate, 1.1f, 0.15f);
    // The second tap lands inside the first 0.15 s, when the plate is off its normal size. If that
    // size were taken as the one to return to, the plate would not end at 1.
    Run(0.05f);
    AnimTween::ShopButtomScaleTween(&plate, 1.1f, 0.15f);
    AnimTween::ShopButtomScaleTween(nullptr, 1.1f, 0.15f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(plate.LocalScale().x, 1);
}

TEST_F(Presets, BreathingNeverCompletes) {
    engine::Node& button = Target();
    bool done = false;
    engine::Tween& breathe = AnimTween::Breathe(button);
    breathe.OnComplete([&] { done = true; });
    Run(5);
    EXPECT_FALSE(done);
    // The scale swings 0.03 either side of 1, and the 1e-4 leaves room for float rounding.
    EXPECT_GE(button.LocalScale().x, 0.97f - 1e-4f);
    EXPECT_LE(button.LocalScale().x, 1.03f + 1e-4f);
    breathe.Kill();
}

TEST_F(Presets, AFadePutsEachAlphaBackWhenItEnds) {
    engine::Node& panel = Target();
    engine::Image& image = panel.AddChild("Bg").Add<engine::Image>();
    engine::Text& text = panel.AddChild("Label").Add<engine::Text>();
    engine::Image& clear = panel.AddChild("Clear").Add<engine::Image>();
    clear.SetAlpha(0.02f);
    engine::Tween* first = AnimTween::FadeAway(panel, false, 0.3f);
    ASSERT_NE(first, nullptr);
    // Half of the 0.3 s fade. The next wait brings the total to 0.4 s, past the end, where the
    // alpha is 1 again and not the faded value.
    Run(0.15f);
    EXPECT_LT(image.Alpha(), 1);
    EXPECT_LT(text.Alpha(), 1);
    Run(0.25f);
    EXPECT_EQ(image.Alpha(), 1);
    EXPECT_EQ(text.Alpha(), 1);
    EXPECT_EQ(clear.Alpha(), 0.02f) << "already near the target: left alone";
}

TEST_F(Presets, SquashWithoutATargetIsAnError) {
    EXPECT_EQ(AnimTween::FoodAddIngredients(nullptr), nullptr);
    EXPECT_EQ(log_.Take(), std::vector<std::string>{" 添加辅料 target 为空===>"});
}

}  // namespace
