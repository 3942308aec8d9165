// The chef screens on the real menu scene: the list and its selection, choosing, hiring and advancing a chef
// for fragments, a chef lent by the trial offer and given back, and the new chef pop-up in the pop-up chain.
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ChefManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "menu/MenuUIManager.h"
#include "restaurant_info/ChefRules.h"
#include "restaurant_info/ChefTrialPanel.h"
#include "restaurant_info/ReplacementChefItem.h"
#include "restaurant_info/ReplacementChefPanel.h"
#include "restaurant_info/UnlockChefPanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace ladle;

namespace {

constexpr int Amy = 101;     // met at restaurant 1, level 5; 20 fragments to hire, 30 and 50 to advance
constexpr int Peter = 102;   // met at restaurant 1, level 10
constexpr int Justin = 103;  // met at restaurant 1, level 15

class ChefPanelsTest : public bridgetest::BridgeTest {
protected:
    /// The menu of a player who has played restaurant 1 up to `level`, with the panels ready.
    void Enter(int level, const std::function<void(PlayerInfo&)>& before = {}) {
        Start(PlatformChoice::Android);
        PlayerInfo& player = Player();
        player.IsAgreenPrivacyPolicy = true;
        player.SetOpenedLv(1, level);
        for (int l = 1; l <= level; ++l)
            player.SetFinishOrde(1, l, 3);
        // Chefs reached so far were announced on earlier visits.
        for (const ChefData* row : GameData::Instance().GetAllChefData())
            player.AddUnlockChefIds(row->id);
        GameManager::Instance().IsFirstEnterGame = false;
        if (before) before(player);
        ChefManager::Instance().Init();
        app_->Scenes().Load("002-GameMenu");
        Run(1.5f);
        panel = ReplacementChefPanel::Instance();
        ASSERT_NE(panel, nullptr);
    }
    void Open(int chefId) {
        panel->InitReplacementChef(chefId, false);
        Run(0.6f);
    }
    std::vector<int> ListOrder() {
        std::vector<int> ids;
        for (ReplacementChefItem* cell : panel->Cells())
            ids.push_back(cell->ChefId());
        return ids;
    }
    int Selected() { return panel->curChefItem() ? panel->curChefItem()->ChefId() : 0; }
    std::string MainLabel() { return panel->btnPaplacementText->GetText(); }
    bool MainShown() { return panel->btnPaplacementOk->GetNode().ActiveSelf(); }
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        button->onClick.Invoke();
        Run(0.1f);
    }
    int CookingChef() { return ChefManager::Instance().curChefData()->id; }
    int CookingSkill() { return ChefManager::Instance().curChefSkill()->SkillId(); }
    std::string Words(int id) { return GameData::Instance().GetLanguage(id); }

    ReplacementChefPanel* panel = nullptr;
};

TEST_F(ChefPanelsTest, OwnedChefsComeFirstAndTheOpeningSelectsTheCurrentOrTheNamedChef) {
    Enter(5, [](PlayerInfo& p) { p.SetChefSkill(Justin, 1004); });
    Open(0);
    std::vector<int> order = ListOrder();
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ((std::vector<int>{100, Justin, Amy, Peter}), std::vector<int>(order.begin(), order.begin() + 4));
    EXPECT_EQ(Selected(), 100);
    // The current chef: in use in its cell and in the detail area, no main button.
    EXPECT_TRUE(panel->obj_Used->ActiveSelf());
    EXPECT_FALSE(MainShown());

    // A chef at the foot of the list is brought into view.
    Press(panel->btnChefClose);
    Run(0.5f);
    Open(202);
    Run(0.4f);
    const engine::Rect view = panel->chefContent->Parent()->WorldRect();
    const engine::vec2 cell = panel->curChefItem()->GetNode().WorldRect().Center();
    EXPECT_TRUE(cell.y > view.y && cell.y < view.y + view.h)
        << cell.y << " outside " << view.y << ".." << view.y + view.h;

    Press(panel->btnChefClose);
    Run(0.5f);
    Open(Peter);
    EXPECT_EQ(Selected(), Peter);
    // Peter is not met yet: locked stage, the way to meet him, no main button, the "+" inert.
    EXPECT_TRUE(panel->obj_Lock->ActiveSelf());
    EXPECT_FALSE(MainShown());
    EXPECT_FALSE(panel->fragmentAdd->Interactable());
    EXPECT_EQ(panel->accessWay->GetText(), Words(GameData::Instance().GetChefData(Peter)->unlock_id));
}

// Each cell's frame holds the chef's portrait; a chef not met yet is a shadow there, a trial chef is lit.
TEST_F(ChefPanelsTest, ACellShowsTheChefsPortraitAndAChefNotMetYetAsAShadow) {
    Enter(5, [](PlayerInfo& p) { p.ChefTrialId = Justin; });
    Open(0);
    const engine::Color shadow = engine::Color::Hex(ReplacementChefPanel::ShadowColor);
    int seen = 0;
    for (ReplacementChefItem* cell : panel->Cells()) {
        const int id = cell->ChefId();
        if (id != 100 && id != Amy && id != Peter && id != Justin) continue;
        ++seen;
        ASSERT_NE(cell->chefHead.Get(), nullptr);
        EXPECT_NE(cell->chefHead->SpriteName().find(fmt::format("ChefHead_{}", id)), std::string::npos)
            << id << ": " << cell->chefHead->SpriteName();
        EXPECT_EQ(cell->chefHead->GetColor() == shadow, id == Peter) << id;
    }
    EXPECT_EQ(seen, 4);
}

TEST_F(ChefPanelsTest, AChefIsHiredForItsFragmentsOnlyAndChosenOnASecondTap) {
    Enter(5, [](PlayerInfo& p) {
        p.SetChefDebris(Amy, 19);
        p.PlayerGem = 50;
    });
    Open(Amy);
    EXPECT_EQ(MainLabel(), Words(ReplacementChefPanel::GetPiecesText));
    EXPECT_FALSE(panel->obj_Compound->ActiveSelf());
    EXPECT_EQ(panel->fragmentCount->GetText(), "19/20");

    Player().ChangePropCount(Amy, 1);
    panel->FreshView(Amy);
    Run(0.6f);
    EXPECT_EQ(MainLabel(), Words(ReplacementChefPanel::HireText));
    EXPECT_TRUE(panel->obj_Compound->ActiveSelf());
    EXPECT_TRUE(panel->curChefItem()->chefHint->ActiveSelf());

    Press(panel->btnPaplacementOk);
    EXPECT_EQ(Player().GetChefDebris(Amy), 0);
    EXPECT_EQ(Player().GetChefSkill(Amy), 1002);
    EXPECT_EQ(Player().PlayerGem, 50);
    EXPECT_EQ(CookingChef(), 100) << "hired, not yet chosen";
    EXPECT_EQ(MainLabel(), Words(ReplacementChefPanel::ChooseText));
    EXPECT_EQ(panel->fragmentCount->GetText(), "0/30");

    Press(panel->btnPaplacementOk);
    EXPECT_EQ(CookingChef(), Amy);
    EXPECT_EQ(CookingSkill(), 1002);
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(panel->obj_Used->ActiveSelf());
}

TEST_F(ChefPanelsTest, AdvancingSpendsThePriceAndTheCurrentChefCooksAtTheNewLevelAtOnce) {
    Enter(5, [](PlayerInfo& p) {
        p.SetChefSkill(Amy, 2002);
        p.SetChefDebris(Amy, 55);
        p.ChefId = Amy;
    });
    Open(0);
    EXPECT_TRUE(panel->btnChefAdvanced->Interactable());
    Press(panel->btnChefAdvanced);
    EXPECT_EQ(Player().GetChefDebris(Amy), 5);
    EXPECT_EQ(Player().GetChefSkill(Amy), 3002);
    EXPECT_EQ(CookingSkill(), 3002);
    // The last level: no price any more, the fragment block and the hint go, the pips show three.
    EXPECT_FALSE(panel->fragment->ActiveSelf());
    EXPECT_FALSE(panel->curChefItem()->chefHint->ActiveSelf());
    int pips = 0;
    for (int i = 0; i < panel->SkillLevel->ChildCount(); ++i)
        pips += panel->SkillLevel->Child(i).ActiveSelf();
    EXPECT_EQ(pips, 3);
    EXPECT_EQ(panel->skillDes->GetText(), Words(GameData::Instance().GetSkillData(3002)->skillInfo_id));

    // Short of the price the button does nothing.
    Player().SetChefSkill(Amy, 1002);
    panel->FreshView(Amy);
    Run(0.6f);
    EXPECT_FALSE(panel->btnChefAdvanced->Interactable());
    panel->OnChefAdvancedClick();
    EXPECT_EQ(Player().GetChefDebris(Amy), 5);
    EXPECT_EQ(Player().GetChefSkill(Amy), 1002);
}

TEST_F(ChefPanelsTest, TheOfferLendsAChefForAFinishedVideoAndTheTrialGivesTheChosenChefBack) {
    Enter(5, [](PlayerInfo& p) {
        p.SetChefSkill(Amy, 2002);
        p.ChefId = Amy;
    });
    Open(0);
    ChefTrialPanel* offer = ChefTrialPanel::Instance();
    ASSERT_NE(offer, nullptr);
    offer->SetData(Peter);
    Run(0.5f);
    EXPECT_EQ(offer->txt_TrialTimer->GetText(), "Free for 30 min");

    StandIn().SetNextVideoFinished(false);
    Press(offer->btn_Trial);
    Run(0.5f);
    EXPECT_EQ(Player().ChefTrialId, 0);
    EXPECT_EQ(Player().UsedChefTrialCount, 0);
    EXPECT_TRUE(offer->IsOpen());

    StandIn().SetNextVideoFinished(true);
    Press(offer->btn_Trial);
    Run(0.8f);
    EXPECT_FALSE(offer->GetNode().ActiveSelf());
    EXPECT_EQ(Player().ChefTrialId, Peter);
    EXPECT_EQ(Player().LastChooseChefId, Amy);
    EXPECT_EQ(Player().UsedChefTrialCount, 1);
    EXPECT_EQ(CookingChef(), Peter);
    EXPECT_EQ(CookingSkill(), 1003) << "a lent chef cooks at its first level";
    EXPECT_EQ(Selected(), Peter);
    EXPECT_TRUE(panel->obj_Trial->ActiveSelf());

    // A second trial while the first runs: the chef to give back is still the one chosen before.
    ChefRules::StartTrial(Justin);
    EXPECT_EQ(Player().LastChooseChefId, Amy);
    EXPECT_EQ(CookingChef(), Justin);

    // The time runs out in the menu.
    GameManager::Instance().ChefTrialTimer = 2;
    Run(2.5f);
    EXPECT_EQ(Player().ChefTrialId, 0);
    EXPECT_EQ(CookingChef(), Amy);
    EXPECT_EQ(CookingSkill(), 2002);
}

// The offer outlives the chef panel under it (closed while the video was on): the trial still starts, and the
// closed panel is left as it is rather than rebuilt, until its next opening selects the lent chef.
TEST_F(ChefPanelsTest, AnOfferThatOutlivesTheChefPanelStillLendsTheChefAndLeavesThePanelClosed) {
    Enter(5);
    panel->InitReplacementChef(0, true);
    Run(0.6f);
    ChefTrialPanel* offer = ChefTrialPanel::Instance();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->IsOpen());
    const int lent = offer->currentChefData->id;
    for (const float closed : {0.1f, 0.6f}) {
        SCOPED_TRACE(closed);
        if (!offer->IsOpen()) {
            panel->InitReplacementChef(0, false);
            Run(0.6f);
            offer->SetData(lent);
            Run(0.5f);
        }
        panel->OnChefCloseClick();
        Run(closed);
        offer->OnBtnClick(offer->btn_Trial.Get());
        Run(0.8f);
        EXPECT_EQ(Player().ChefTrialId, lent);
        EXPECT_FALSE(offer->GetNode().ActiveSelf());
        EXPECT_FALSE(panel->GetNode().ActiveSelf());
        EXPECT_TRUE(TakeErrors().empty());
    }
    Open(0);
    EXPECT_EQ(Selected(), lent);
    EXPECT_TRUE(panel->obj_Trial->ActiveSelf());
}

TEST_F(ChefPanelsTest, ChoosingAChefDuringATrialEndsItAndNothingIsGivenBackLater) {
    Enter(5, [](PlayerInfo& p) { p.SetChefSkill(Amy, 1002); });
    ChefRules::StartTrial(Peter);
    Open(Amy);
    Press(panel->btnPaplacementOk);
    EXPECT_EQ(Player().ChefTrialId, 0);
    EXPECT_EQ(Player().LastChooseChefId, 0);
    EXPECT_EQ(CookingChef(), Amy);
    GameManager::Instance().ChefTrialDownTimeZero();
    EXPECT_EQ(CookingChef(), Amy);
}

TEST_F(ChefPanelsTest, ANewlyMetChefIsAnnouncedOnceAndItsContinueLeadsToTheChefPanel) {
    // Amy is met with level 5 and has not been announced yet; a rating pop-up waits in the queue.
    Start(PlatformChoice::Android);
    PlayerInfo& player = Player();
    player.IsAgreenPrivacyPolicy = true;
    player.SetOpenedLv(1, 5);
    for (int l = 1; l <= 5; ++l)
        player.SetFinishOrde(1, l, 3);
    GameManager& game = GameManager::Instance();
    game.IsFirstEnterGame = false;
    game.GameType = GameType::NormalGame;
    game.Que_GameShowPopView.emplace_back(PopViewType::Rate_open);
    app_->Scenes().Load("002-GameMenu");
    Run(1.5f);
    UnlockChefPanel* news = UnlockChefPanel::Instance();
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(news->GetNode().ActiveSelf());
    EXPECT_EQ(news->UnlockChefID, Amy);
    EXPECT_EQ(game.ChefId_CurrentUnlock, 0);
    EXPECT_EQ(news->txt_ChefName->GetText(), Words(GameData::Instance().GetChefData(Amy)->chef_name_id));
    const std::vector<int>& now = player.GetUnlockChefIds();
    EXPECT_NE(std::find(now.begin(), now.end(), Amy), now.end()) << "recorded before the pop-up shows";

    Press(news->btn_Continue);
    Run(0.6f);
    EXPECT_FALSE(news->GetNode().ActiveSelf());
    EXPECT_TRUE(game.Que_GameShowPopView.empty());
    panel = ReplacementChefPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetNode().ActiveSelf());
    EXPECT_EQ(Selected(), Amy);

    // A chef without a row is not shown, and the pending id is used up.
    game.ChefId_CurrentUnlock = 999;
    EXPECT_FALSE(news->Show());
    EXPECT_EQ(game.ChefId_CurrentUnlock, 0);
    EXPECT_FALSE(news->GetNode().ActiveSelf());
}

}  // namespace
