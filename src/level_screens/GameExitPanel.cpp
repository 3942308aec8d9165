/*
 * Lets the player confirm leaving a level or go back to the pause panel. Each opening looks up the
 * widgets, binds the two buttons again and shows the normal or the holiday text by the game type.
 * Confirming stores the outcome in GameManager and PlayerInfo and then loads the scene that fits
 * the game type.
 */
#include "level_screens/GameExitPanel.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "kitchen/GameUIManager.h"
#include "level_screens/PauseGamePanel.h"

namespace ladle {

namespace {
constexpr const char* MenuScene = "002-GameMenu";
constexpr const char* HolidayScene = "006-HolidayHolloween";
}  // namespace

GameExitPanel* GameExitPanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "GameExitPanel", "Get GameExit Panel Is Null");
}

void GameExitPanel::InitExitPanel() {
    engine::Node& root = GetNode();
    window_.Open(root);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetSiblingIndex(root.SiblingIndex() - 1);

    btnDetermine = Tools::Find<engine::Button>(&root, "btnDetermine");
    gameloveSpine = Tools::Find<engine::Rig>(&root, "GameExitLove");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    txt_NormalInfo = Tools::Find<engine::Text>(&root, "txt_NormalInfo");
    txt_HolidayInfo = Tools::Find<engine::Text>(&root, "txt_HolidayInfo");
    // Bound afresh at each opening, so handlers never stack.
    if (engine::Button* b = btnDetermine.Get()) {
        // The button outlives the opening. With an old handler still bound, one tap would run
        // OnGameContinue twice and take two lives.
        b->onClick.Clear();
        window_.Bind(b, *this, [this] { OnGameContinue(); });
    }
    if (engine::Button* b = btnClose.Get()) {
        b->onClick.Clear();
        window_.Bind(b, *this, [this] { OnCloseClick(); });
    }

    // Every game type other than Holiday counts as normal, here and in OnGameContinue.
    const bool normal = GameManager::Instance().GameType != GameType::Holiday;
    if (engine::Text* t = txt_NormalInfo.Get()) t->GetNode().SetActive(normal);
    if (engine::Text* t = txt_HolidayInfo.Get()) t->GetNode().SetActive(!normal);
    if (engine::Rig* heart = gameloveSpine.Get()) {
        heart->GetNode().SetActive(normal);
        if (normal) {
            // Clears what the last opening left on the heart, so its one-time animation starts
            // afresh.
            heart->ClearTracks();
            heart->SetAnimation(0, "animation", false);
        }
    }
}

void GameExitPanel::OnGameContinue() {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    const bool holiday = game.GameType == GameType::Holiday;
    // Leaving a holiday level costs no life.
    if (!holiday) game.ReduceLife(1);
    PlayerInfo::Instance().isTaskKill = false;
    // These fields are set before LoadGame, so they already hold when the next scene starts.
    game.GameContinue = true;
    game.GameIsWin = false;
    game.IsActivityShopFinsh = false;
    game.LoadingInsertAdType = holiday ? InsertAdType::HolidayQuite : InsertAdType::GameQuite;
    SceneName::LoadGame(holiday ? HolidayScene : MenuScene);
}

void GameExitPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    window_.Close(GetNode());
    if (PauseGamePanel* pause = PauseGamePanel::Instance()) pause->PopUpAgain();
    // Comes after PopUpAgain, so this order is the one that stands: with Title at 3, index 4 is
    // passed.
    if (GameUIManager* ui = GameUIManager::Instance())
        if (engine::Node* title = ui->GetNode().Find("Title")) ui->SetSiblingIndex(title->SiblingIndex() + 1);
}

void GameExitPanel::OnFrame(float) {
    // Ignores a revert during the closing, which would otherwise call up the pause panel twice.
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnCloseClick();
}

}  // namespace ladle
