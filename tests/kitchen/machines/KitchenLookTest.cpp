// Restaurant 1's kitchen drawn in the middle of play: drinks poured and pouring, breads roasting and done, a
// topped bread on the box. The picture goes to LADLE_KITCHEN_SHOT when set (to look at), else a temporary file.
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/kitchen/machines/MachinesFixture.h"

#include <cstdlib>

using namespace ladle;
using machinestest::MachinesTest;

namespace {

TEST_F(MachinesTest, TheKitchenInPlayIsDrawn) {
    engine::Node& root = level->GetNode();
    root.Add<engine::Canvas>();
    auto& street = root.AddChild("BackGround").Add<engine::Image>();
    street.SetSprite("shop1/Street");
    street.GetNode().SetSizeDelta({1600, 400});
    street.GetNode().SetAnchoredPosition({0, 160});
    auto& floor = root.AddChild("Desktop").Add<engine::Image>();
    floor.SetSprite("shop1/Floor");
    floor.GetNode().SetSizeDelta({1600, 330});
    floor.GetNode().SetAnchoredPosition({0, -195});
    auto& counter = root.AddChild("Counter").Add<engine::Image>();
    counter.SetSprite("shop1/Counter");
    counter.GetNode().SetSizeDelta({1600, 60});
    counter.GetNode().SetAnchoredPosition({0, -10});
    for (engine::Node* backdrop : {&street.GetNode(), &floor.GetNode(), &counter.GetNode()})
        backdrop->SetSiblingIndex(static_cast<int>(&counter.GetNode() == backdrop) + (&floor.GetNode() == backdrop));
    // The backdrops were added after the kitchen, so the kitchen is moved to the end of the
    // sibling order, which draws it over them.
    content->SetAsLastSibling();

    // With 60 s the warning mark lies at 42 s, far beyond the 9 s or so this scene runs, so breads
    // waiting on their pots show no warning.
    level->burnTime = 60;
    StartKitchen(3, 2, 3);
    Group().OnClick();
    Group().OnClick();
    Steps(4.1f);
    Pot(1).OnClick();
    Pot(2).OnClick();
    Steps(0.1f);
    Station("Strawberry").OnClick();
    Station("Cream").OnClick();
    Group().OnClick();
    Group().OnClick();
    // These 2.5 s and the 1.6 s below finish the two breads just started (4.1 s of 4), while the
    // third, started in between, gets 1.6 + 0.1 + 0.6 s and is still roasting in the picture.
    Steps(2.5f);
    Group().OnClick();
    Steps(1.6f);
    // Clearing this place and pouring anew gives one cup 0.6 s into its 2 s, next to full ones.
    PlateOn("BubbleMachine/EventClick/Point3")->GetNode().Destroy();
    Steps(0.1f);
    content->Find("BubbleMachine/DrinksObj")->Get<Shop1MachineTools>()->CreateFoodPlate();
    Steps(0.6f);

    const char* wanted = std::getenv("LADLE_KITCHEN_SHOT");
    const std::filesystem::path shot = wanted ? std::filesystem::path(wanted) : dir_.path / "kitchen.png";
    ASSERT_NE(app_.GetRenderer(), nullptr);
    app_.Frame(0.02f);
    ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(shot));
    // The size tells a drawn picture from a nearly empty one; whether it looks right is left to
    // the eye.
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
