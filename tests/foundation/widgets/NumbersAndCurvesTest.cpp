// The rolling counter's steps and centring, and the flight curves.
#include "engine/ui/Text.h"
#include "foundation/widgets/BezierUtils.h"
#include "foundation/widgets/JumpingNumber.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <string>

using namespace ladle;
using engine::vec3;

namespace {

// The fixture builds a row of five digit cells with a twin for each, and the counter tests change
// its target and step frames to watch the value, the speed and the row's position. A new target
// takes its first step inside Change, so a list of steps starts after the old value, not with it.
// The curve test at the end needs no app and checks points worked out by hand.
class Counter : public servicetest::ServiceTest {
protected:
    static constexpr int Cells = 5;
    Counter() {
        // Built inactive, as a template is, so that the cells are named before the counter starts.
        engine::Node& node = app_.Scenes().Current().CreateRoot("Coins");
        node.SetActive(false);
        for (int i = 0; i < Cells; ++i) {
            // Ones digit on the right, each cell 17 wide; twins after the cells.
            engine::Node& cell = node.AddChild(fmt::format("N{}", i));
            // Cell 0, the ones digit, sits at 17 * 4 = 68 and cell 4 at 0, so a higher index means
            // a higher digit further left.
            cell.SetLocalPosition(engine::vec2(17.0f * (Cells - 1 - i), 0));
            cell.Add<engine::Text>();
        }
        for (int i = 0; i < Cells; ++i) {
            engine::Node& twin = node.AddChild(fmt::format("U{}", i));
            twin.SetLocalPosition(engine::vec2(17.0f * (Cells - 1 - i), 34));
            twin.Add<engine::Text>();
        }
        number = &node.Add<JumpingNumber>();
        // The cells are bound by node name, in index order from the ones digit up. The callback
        // fails the test if it is ever called.
        engine::ReadFields(*number, {{"numbers", "N0,N1,N2,N3,N4"}, {"unactiveNumbers", "U0,U1,U2,U3,U4"}},
                           [](auto, auto) { FAIL(); });
        node.SetActive(true);
    }
    std::string Shown() const {
        std::string shown;
        const auto& cells = number->Numbers();
        // Cell 0 holds the ones, so the cells are read backwards to give the number as written.
        // Empty cells add nothing.
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
            shown += (*it)->GetText();
        return shown;
    }
    /// The values shown, step by step, until the roll ends.
    std::vector<int> Roll(int to) {
        std::vector<int> steps;
        number->Change(to);
        // The cap of 600 frames, ten seconds at 60 a second, keeps a roll that never ends from
        // hanging the test.
        for (int frame = 0; frame < 600; ++frame) {
            // Recorded before the check for the end, so the final value gets into the list. A
            // value that stays for several frames is listed once.
            if (steps.empty() || steps.back() != number->CurNumber()) steps.push_back(number->CurNumber());
            if (!number->IsJumping()) break;
            app_.Frame(1.0f / 60);
        }
        return steps;
    }
    JumpingNumber* number = nullptr;
};

TEST_F(Counter, TheFirstValueShowsAtOnce) {
    number->Change(1000);
    EXPECT_FALSE(number->IsJumping());
    EXPECT_EQ(Shown(), "1000");
}

TEST_F(Counter, RollsInStepsThatReachTheTargetExactly) {
    struct Case {
        int from, to, speed, steps;
    };
    // The speeds fit the difference divided by 30 with halves rounded up: 45 / 30 = 1.5 gives 2,
    // while -1.5 gives -1. Going up by 2 from 1000 takes 22 steps to 1044 and a 23rd, cut short,
    // to 1045.
    for (const Case& c :
         {Case{1000, 1045, 2, 23}, Case{1045, 1000, -1, 45}, Case{0, 3000, 100, 30}, Case{100, 40, -2, 30}}) {
        Roll(c.from);
        Run(0.1f);
        std::vector<int> steps = Roll(c.to);
        EXPECT_EQ(number->Speed(), c.speed) << c.from << " to " << c.to;
        EXPECT_EQ(static_cast<int>(steps.size()), c.steps) << c.from << " to " << c.to;
        EXPECT_EQ(steps.back(), c.to);
        EXPECT_EQ(Shown(), std::to_string(c.to));
        Run(0.1f);  // the last slides end
    }
}

TEST_F(Counter, ANewTargetDuringARollRestartsFromTheLastSettledValue) {
    number->Change(100);
    number->Change(200);
    Run(0.5f);
    EXPECT_TRUE(number->IsJumping());
    number->Change(60);
    // The roll towards 200 is dropped and the count starts from 100, the last value it settled on.
    // The way to 60 is -40, which gives a speed of -1 and so 99 at once.
    EXPECT_EQ(number->CurNumber(), 100 - 1) << "shows 100 again and steps down at once";
    // The target is the same as the one just set, so this does not restart the roll but only
    // follows it to its end.
    const std::vector<int> steps = Roll(60);
    EXPECT_EQ(steps.back(), 60);
}

TEST_F(Counter, TheSameTargetAgainChangesNothing) {
    number->Change(100);
    number->Change(130);
    Run(0.2f);
    const int now = number->CurNumber();
    number->Change(130);
    EXPECT_EQ(number->CurNumber(), now);
}

TEST_F(Counter, TheRowIsCentredOnItsDigits) {
    number->Change(999);
    // Cells 0 to 2 hold digits; child 3 is the first empty one, so child 1 sits at x 0.
    EXPECT_FLOAT_EQ(number->GetNode().LocalPosition().x, -17.0f * 3);
    Roll(1000);
    Run(0.1f);
    EXPECT_EQ(Shown(), "1000");
}

TEST(Bezier, PointsRunFromAfterTheStartToTheEnd) {
    const vec3 start(0, 0, 0), control(0, 0, 0), end(10, 20, 0);
    EXPECT_TRUE(BezierUtils::GetBeizerList(start, control, end, 0).empty());
    // The points are taken at t = i / count for i from 1 to count. The start is therefore left
    // out, and a count of 1 gives the end alone.
    EXPECT_EQ(BezierUtils::GetBeizerList(start, control, end, 1), std::vector<vec3>{end});
    const auto points = BezierUtils::GetBeizerList(vec3(-4, 0, 0), vec3(0, 8, 0), vec3(4, 0, 0), 10);
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points.back(), vec3(4, 0, 0));
    EXPECT_NEAR(points[4].x, 0, 1e-5);  // t = 0.5: the top of the arc
    EXPECT_NEAR(points[4].y, 4, 1e-5);
    EXPECT_NEAR(points[0].x, -3.2f, 1e-5);  // t = 0.1
    // At t = 0.1 the control point weighs 2 * 0.9 * 0.1 = 0.18, and 0.18 * 8 = 1.44.
    EXPECT_NEAR(points[0].y, 1.44f, 1e-5);
}

}  // namespace
