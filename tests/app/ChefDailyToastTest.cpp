// The chef and daily-task toast on the real menu scene: the chef card shows the fragments just received against
// the next price, drops in, stays three seconds and leaves; a flag it cannot show stays pending.
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "foundation/startup/GameManager.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardAnimPanel.h"
#include "restaurant_info/ChefAndDaliyChangePanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <string>

using namespace ladle;

namespace {

constexpr const char* ChefButton = "MainMenuPanel/TopContainer/ReplacementChef";

class ChefDailyToastTest : public bridgetest::BridgeTest {
protected:
    void Enter() {
        Start(PlatformChoice::Android);
        Player().IsAgreenPrivacyPolicy = true;
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        Run(0.5f);
        toast = ChefAndDaliyChangePanel::Instance();
        ASSERT_NE(toast, nullptr);
        GameManager::Instance().ChefId_CurrentTips = 0;
    }
    std::string Number(const char* path) { return toast->GetNode().Find(path)->Get<engine::Text>()->GetText(); }
    bool CardIn() {
        const engine::Node* chef = toast->trans_Chef.Get();
        return toast->IsActive() && chef && chef->ActiveSelf() &&
               std::abs(chef->LocalPosition().y - toast->y_ChefTarget) < 1e-3;
    }

    ChefAndDaliyChangePanel* toast = nullptr;
};

TEST_F(ChefDailyToastTest, FragmentsFromARewardShowAgainstTheNextPriceForThreeSeconds) {
    Enter();
    Player().ChangePropCount(101, 7);
    RewardAnimPanel::Instance()->ChangePropAnim({}, "101,5", {}, 0, true);
    Run(0.35f);
    ASSERT_TRUE(CardIn());
    EXPECT_EQ(Number("Chef/txt_ChefCurrent"), "12");
    EXPECT_EQ(Number("Chef/txt_ChefCurrent/txt_ChefTagret"), "20") << "chef 101 costs 20 fragments";
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentTips, 0) << "the flag is taken";
    Run(2.8f);
    EXPECT_TRUE(toast->IsActive());
    Run(0.5f);
    EXPECT_FALSE(toast->IsActive()) << "gone 3 s after arriving, within 0.2 s of sliding out";
}

TEST_F(ChefDailyToastTest, RewardsWithoutFragmentsShowNoChefCard) {
    Enter();
    GameManager::Instance().ChefId_CurrentTips = 101;  // pending from earlier, while the button was hidden
    RewardAnimPanel::Instance()->ChangePropAnim({}, "1,100;2,5", {}, 0, true);
    Run(0.4f);
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentTips, 101);
}

TEST_F(ChefDailyToastTest, AHiddenChefButtonKeepsTheFlagAndAChefAtTheTopConsumesIt) {
    Enter();
    engine::Node* button = MenuUIManager::Instance()->GetNode().Find(ChefButton);
    ASSERT_NE(button, nullptr);
    GameManager::Instance().ChefId_CurrentTips = 101;
    button->SetActive(false);
    toast->SetData();
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentTips, 101);
    button->SetActive(true);
    GameManager::Instance().ChefId_CurrentTips = 100;  // owned from the start, with no further price
    toast->SetData();
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentTips, 0);
}

TEST_F(ChefDailyToastTest, TheInfoPanelClosingSlidesTheCardOutAtOnce) {
    Enter();
    GameManager::Instance().ChefId_CurrentTips = 101;
    toast->SetData();
    Run(0.4f);
    ASSERT_TRUE(CardIn());
    toast->Close();
    Run(0.25f);
    EXPECT_FALSE(toast->IsActive());
}

}  // namespace
