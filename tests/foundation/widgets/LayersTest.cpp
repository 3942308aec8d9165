// The layers of an interface root: a figure lies under every panel and the mask, a toast over them, and whatever
// index the mask is asked for it stays among the panels.
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/widgets/Layers.h"
#include "tests/foundation/TableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ladle;

namespace {

class LayersTest : public ::testing::Test {
protected:
    LayersTest() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {
        root = &app_.Scenes().Current().CreateRoot("GameUI");
        Layers::Put(root->AddChild("Title"), Layer::Scene);
        mask = &root->AddChild("GameMask");
        pause = &root->AddChild("PauseGamePanel");
        exit = &root->AddChild("GameExitPanel");
    }
    ~LayersTest() override { EXPECT_TRUE(log_.Take().empty()); }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 0; i < root->ChildCount(); ++i)
            names.push_back(root->Child(i).Name());
        return names;
    }

    engine::App app_;
    foundationtest::ErrorLog log_;
    engine::Node* root = nullptr;
    engine::Node* mask = nullptr;
    engine::Node* pause = nullptr;
    engine::Node* exit = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(LayersTest, AFigureAddedLastLiesUnderThePanelsAndTheMaskStaysOverIt) {
    Layers::Put(root->AddChild("TipsHand"), Layer::Figure);
    EXPECT_EQ(Order(), (Names{"Title", "TipsHand", "GameMask", "PauseGamePanel", "GameExitPanel"}));

    // The pause panel's "right after Title" would put the mask under the finger: it goes just over it.
    Layers::MovePanel(*mask, root->Find("Title")->SiblingIndex() + 1);
    EXPECT_EQ(Order(), (Names{"Title", "TipsHand", "GameMask", "PauseGamePanel", "GameExitPanel"}));
    Layers::MovePanel(*mask, 0);
    EXPECT_EQ(Order()[2], "GameMask");

    // "Own index - 1" from a panel above it, and directly below a panel from either side.
    Layers::MovePanel(*mask, exit->SiblingIndex() - 1);
    EXPECT_EQ(Order(), (Names{"Title", "TipsHand", "PauseGamePanel", "GameMask", "GameExitPanel"}));
    Layers::PlaceBelow(*mask, *pause);
    EXPECT_EQ(Order(), (Names{"Title", "TipsHand", "GameMask", "PauseGamePanel", "GameExitPanel"}));
    Layers::PlaceBelow(*mask, *exit);
    EXPECT_EQ(Order(), (Names{"Title", "TipsHand", "PauseGamePanel", "GameMask", "GameExitPanel"}));
}

TEST_F(LayersTest, ToastsStayOnTopOfPanelsRaisedAfterThemAndOnlyTheTouchCatcherGoesOverThem) {
    Layers::Put(root->AddChild("Tips"), Layer::Toast);
    Layers::Raise(*pause);
    EXPECT_EQ(Order(), (Names{"Title", "GameMask", "GameExitPanel", "PauseGamePanel", "Tips"}));
    Layers::MovePanel(*mask, 99);
    EXPECT_EQ(Order(), (Names{"Title", "GameExitPanel", "PauseGamePanel", "GameMask", "Tips"}));
    engine::Node& toast = root->AddChild("NormalTips");
    Layers::Put(toast, Layer::Toast);
    EXPECT_EQ(Order().back(), "NormalTips");

    Layers::Cover(*mask);
    EXPECT_EQ(Order().back(), "GameMask");
    EXPECT_EQ(Layers::Of(*mask), Layer::Panel);
    // Placed again, the mask comes back among the panels.
    Layers::PlaceBelow(*mask, *pause);
    EXPECT_EQ(Order(), (Names{"Title", "GameExitPanel", "GameMask", "PauseGamePanel", "Tips", "NormalTips"}));
}

}  // namespace
