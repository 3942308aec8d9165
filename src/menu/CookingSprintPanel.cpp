/*
 * Presents the running sprint period as a pop-up and routes its buttons: start leads to the level
 * panel, claim hands over to the points bar, and help swaps pages. InitPanel comes first on a
 * showing, since it has GameManager read the period again, refuses to open on an empty list and
 * resets the page and button. The row and the remaining time live in GameManager and are read from
 * there. Leaving goes through window_, whose Closing state drops repeated input and whose callback
 * carries the follow-up work.
 */
#include "menu/CookingSprintPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPopUp.h"
#include "menu/MenuUIManager.h"
#include "menu/SprintProgess.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ShopInfoPanel.h"

namespace ladle {

namespace {
constexpr int SprintMaskAlpha = 180;
constexpr int InfoLevels = 1;
engine::Ref<CookingSprintPanel> instance;
}  // namespace

CookingSprintPanel* CookingSprintPanel::Instance() {
    return MenuPanel(instance, MenuPanels::CookingSprintPanel);
}

// The parameters do not follow the order of the kinds: kind 3 gives "1", kind 2 gives "2" and kind
// 18 gives "3". Callers send no event when the result is empty.
std::string CookingSprintPanel::EventParameter(int type) {
    switch (type) {
        case 2:
            return "2";
        case 3:
            return "1";
        case 18:
            return "3";
        default:
            return {};
    }
}

void CookingSprintPanel::Bind() {
    // Both OnCreate and InitPanel call this, so whichever runs first does the lookups and the
    // later call returns at once.
    if (bound_) return;
    bound_ = true;
    BindPages();
    sprintProgess = Tools::Find<SprintProgess>(&GetNode(), "SprintPanel/SprintProgessBG");
}

void CookingSprintPanel::OnCreate() {
    Bind();
    HideGiftTip();
    if (engine::Button* b = btn_Start.Get()) window_.Bind(b, *this, [this] { OnClickStart(); });
    if (engine::Button* b = btn_Receive.Get())
        window_.Bind(b, *this, [this] {
            SoundManager::Instance().Click();
            if (SprintProgess* bar = sprintProgess.Get()) bar->ReceiveAward();
        });
    if (engine::Button* b = btn_Help.Get())
        window_.Bind(b, *this, [this] {
            SoundManager::Instance().Click();
            SwapPages(trans_SprintPanel.Get(), trans_SprintHelp.Get());
        });
    if (engine::Button* b = btn_HelpClose.Get())
        window_.Bind(b, *this, [this] {
            SoundManager::Instance().Click();
            SwapPages(trans_SprintHelp.Get(), trans_SprintPanel.Get());
        });
    if (engine::Button* b = btn_Close.Get()) window_.Bind(b, *this, [this] { OnClose(); });
}

bool CookingSprintPanel::InitPanel() {
    Bind();
    GameManager& game = GameManager::Instance();
    // The period is read afresh, so that a clock trusted only after the menu start still shows one.
    game.GetCurrentSprintData();
    if (game.CurSprintList.empty()) {
        engine::Log::Warning("No cooking sprint runs today; its panel stays shut");
        return false;
    }
    engine::Node& root = GetNode();
    OpenOverMask(window_, root, SprintMaskAlpha);
    // The last showing may have ended on the help page, so opening stops any tween on the main
    // page, puts it back at full scale and hides the help.
    if (engine::Node* page = trans_SprintPanel.Get()) {
        engine::Tw::Kill(*page);
        page->SetActive(true);
        page->SetLocalScale(engine::vec3(1, 1, 1));
    }
    if (engine::Node* help = trans_SprintHelp.Get()) help->SetActive(false);
    HideGiftTip();
    // The start button stays while gifts remain to be claimed; once the count reaches MostGifts
    // the display button takes its place.
    SetBtn_Type(PlayerInfo::Instance().CookingSprintReceiveCount < SprintBar::MostGifts ? ShowStart : ShowDisplay);
    if (SprintProgess* bar = sprintProgess.Get()) bar->Show();
    if (const Sprint* row = game.CurSprintData) {
        const std::string parameter = EventParameter(row->type);
        if (!parameter.empty()) NimSDK::Instance().FireBaseParamEvent("FoodRush_Open", parameter, true);
        ShowGoal(*row);
    }
    const float left = game.SprintBackTime;
    // Splits the seconds into whole units and drops the fraction: 3725.5 gives 1 hour, then 125.5
    // / 60 gives 2 minutes, and 5 seconds remain. At zero or below the countdown text is not
    // touched here.
    if (left > 0) {
        const int hours = static_cast<int>(left / 3600);
        const int minutes = static_cast<int>((left - hours * 3600.0f) / 60);
        ChangeSprintBackTime(hours, minutes, static_cast<int>(left - hours * 3600.0f - minutes * 60.0f));
    }
    return true;
}

void CookingSprintPanel::ReceiveAwardComplete() {
    GameManager& game = GameManager::Instance();
    game.GetCurrentSprintData();
    if (const Sprint* row = game.CurSprintData) ShowTarget(*row);
}

void CookingSprintPanel::OnClickStart() {
    // A tap during the closing is dropped, so the event is sent and the close started once.
    if (window_.Closing()) return;
    if (const Sprint* row = GameManager::Instance().CurSprintData) {
        const std::string parameter = EventParameter(row->type);
        if (!parameter.empty()) NimSDK::Instance().FireBaseParamEvent("FoodRush_Click", parameter, true);
    }
    SoundManager::Instance().Click();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    window_.Close(GetNode(), [] {
        GameManager& game = GameManager::Instance();
        // The restaurant is set before the level panel opens, so that the panel is initialised
        // with the new choice already in place.
        game.SetShopLevel(game.OpenedShop());
        if (ShopInfoPanel* info = ShopInfoPanel::Instance())
            info->InitInfoPanel(InfoLevels, false, false, GameType::NormalGame, false);
    });
}

void CookingSprintPanel::OnClose() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    // Only this way out refreshes the menu's countdown and calls CheckHoldPanel; the start button
    // leads on to another panel instead.
    window_.Close(GetNode(), [] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
            bar->ShowCookingSprintDownTime(true);
            bar->CheckHoldPanel();
        }
    });
}

void CookingSprintPanel::OnFrame(float) {
    if (window_.Closing()) return;
    if (MenuUIManager::BackKeyFor(GetNode())) OnClose();
}

}  // namespace ladle
