/*
 * Slides up to two cards into the menu and out again. SetData binds the cards on its first run,
 * then ShowChef and ShowDaily each take their pending mark from GameManager, fill their card and
 * move it from its parked place to its target. The end of a slide starts CloseAfter, which waits
 * and calls Close. Both cards sit under one node and share its active state, so closing covers
 * whichever cards are showing.
 */
#include "restaurant_info/ChefAndDaliyChangePanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/Shown.h"
#include "menu/DailyTask.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"

#include <fmt/format.h>
#include <cmath>

namespace ladle {

namespace {

constexpr int LastStar = 2;
constexpr const char* ChefButtonPath = "MainMenuPanel/TopContainer/ReplacementChef";

engine::Ref<ChefAndDaliyChangePanel> instance_;

void SetNumber(engine::Node* card, std::string_view path, int value) {
    if (auto* text = Tools::Find<engine::Text>(card, path)) text->SetText(fmt::format("{}", value));
}

}  // namespace

ChefAndDaliyChangePanel* ChefAndDaliyChangePanel::Instance() {
    return MenuPanel(instance_, MenuPanels::ChefAndDaliyChangePanel);
}

// The path is looked up first because Instance reports an error when the menu has no such panel.
ChefAndDaliyChangePanel* ChefAndDaliyChangePanel::InMenu() {
    const MenuUIManager* menu = MenuUIManager::Instance();
    if (!menu || !menu->GetNode().Find(MenuPanels::ChefAndDaliyChangePanel.path)) return nullptr;
    return Instance();
}

// The authored positions become the slide targets, and the parked places lie half a canvas further
// on: with a canvas of 1920 by 1080 the chef card waits 540 above its target and the daily card
// 960 to the right. Running this again on parked cards would take the parked places for the
// targets.
void ChefAndDaliyChangePanel::Init() {
    engine::Node& root = GetNode();
    trans_Chef = root.Find("Chef");
    trans_Daliy = root.Find("Daliy");
    const engine::vec2 half = engine::app().GetScreen().CanvasSize() * 0.5f;
    if (engine::Node* chef = trans_Chef.Get()) {
        const engine::vec3 at = chef->LocalPosition();
        y_ChefTarget = at.y;
        pos_ChefInit = engine::vec3(at.x, y_ChefTarget + std::floor(half.y), 0);
        chef->SetLocalPosition(pos_ChefInit);
    }
    if (engine::Node* daily = trans_Daliy.Get()) {
        const engine::vec3 at = daily->LocalPosition();
        x_DaliyTarget = at.x;
        pos_DaliyInit = engine::vec3(x_DaliyTarget + std::floor(half.x), at.y, 0);
        daily->SetLocalPosition(pos_DaliyInit);
    }
}

void ChefAndDaliyChangePanel::SetData() {
    // The bound chef card doubles as the mark that Init has run.
    if (!trans_Chef.Get()) Init();
    ShowChef();
    ShowDaily();
}

bool ChefAndDaliyChangePanel::ShowChef() {
    GameManager& game = GameManager::Instance();
    const MenuUIManager* menu = MenuUIManager::Instance();
    const engine::Node* chefButton = menu ? menu->GetNode().Find(ChefButtonPath) : nullptr;
    // Kept for a later call while the bar's chef button is hidden.
    if (game.ChefId_CurrentTips == 0 || !chefButton || !chefButton->ActiveInHierarchy()) return false;
    // Read and cleared in one step, so one pending chef is shown at most once. The mark is gone
    // even when the checks below find no card or no price to count towards.
    const int chefId = std::exchange(game.ChefId_CurrentTips, 0);
    int current = 0, max = 0;
    const GameData& data = GameData::Instance();
    data.GetChefCurrentAndMaxDebris(chefId, current, max);
    engine::Node* card = trans_Chef.Get();
    if (max <= 0 || !card) return false;
    GetNode().SetActive(true);
    if (const PropData* prop = data.GetProp(chefId))
        if (auto* icon = Tools::Find<engine::Image>(card, "Chef_Icon"))
            icon->SetSprite(ResourcesManager::Instance().GetSprite(prop->icon_1));
    SetNumber(card, "txt_ChefCurrent", current);
    SetNumber(card, "txt_ChefCurrent/txt_ChefTagret", max);
    card->SetActive(true);
    // The toast can be hidden during the slide, so the timer starts only if it is still active
    // when the card arrives.
    engine::Tw::LocalMoveY(*card, y_ChefTarget, SlideIn).SetOwner(*this).OnComplete([this] {
        if (IsActive()) StartRoutine(CloseAfter(StaySeconds));
    });
    return true;
}

bool ChefAndDaliyChangePanel::ShowDaily() {
    GameManager& game = GameManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    // Kept while the day's last star is claimed already.
    if (!game.DaliyHadChanged || player.GetFinishStar(LastStar) == 1) return false;
    // Cleared before the card and the task's row are checked, so a change that lacks either is
    // dropped and not tried again.
    game.DaliyHadChanged = false;
    engine::Node* card = trans_Daliy.Get();
    const Daytask* task = GameData::Instance().GetDailyTaskBy(player.DailyTaskId);
    // Without the task's row there is nothing to show.
    if (!card || !task) return false;
    GetNode().SetActive(true);
    MainMenuPanel* bar = MainMenuPanel::Instance();
    const DailyTask* widget = bar ? bar->GetDailyTask() : nullptr;
    // A finished task shows its target as the count: with a target of 5 the card reads 5 against
    // 5, whatever DialyTaskNum holds. Without the bar or its widget the saved count is shown.
    const bool reached = widget && widget->Finished();
    SetNumber(card, "txt_DaliyCurrent", reached ? task->target_Arg2 : player.DialyTaskNum.Get());
    SetNumber(card, "txt_DaliyCurrent/txt_DaliyTagret", task->target_Arg2);
    if (auto* icon = Tools::Find<engine::Image>(card, "DaliyIcon")) SetTaskPicture(*icon, *task);
    card->SetActive(true);
    engine::Tw::LocalMoveX(*card, x_DaliyTarget, SlideIn).SetOwner(*this).OnComplete([this] {
        if (IsActive()) StartRoutine(CloseAfter(StaySeconds));
    });
    return true;
}

void ChefAndDaliyChangePanel::SetTaskPicture(engine::Image& icon, const Daytask& task) {
    // The toast draws the task as the bar's button does.
    DailyTask::DrawTaskPicture(icon, task);
}

// Each card starts its own timer when it arrives. The first to run out closes both cards, since
// Close slides out every active one; a later one finds the toast inactive and returns.
engine::Routine ChefAndDaliyChangePanel::CloseAfter(float seconds) {
    co_await engine::Seconds{seconds};
    Close();
}

void ChefAndDaliyChangePanel::Close() {
    if (!IsActive()) return;
    // The completions below reach the panel through this reference, because it can be destroyed
    // while a card is still sliding out.
    engine::Ref<ChefAndDaliyChangePanel> self = *this;
    // A card that was not shown is inactive and stays parked, so only shown cards get a slide.
    if (engine::Node* chef = trans_Chef.Get(); chef && chef->ActiveSelf()) {
        engine::Tw::LocalMoveY(*chef, pos_ChefInit.y, SlideOut).SetOwner(*this).OnComplete([self] {
            ChefAndDaliyChangePanel* panel = self.Get();
            if (!panel) return;
            // The slide has brought the card back to its parked place, so the next showing starts
            // from there.
            SetShown(panel->trans_Chef, false);
            panel->GetNode().SetActive(false);
        });
    }
    if (engine::Node* daily = trans_Daliy.Get(); daily && daily->ActiveSelf()) {
        engine::Tw::LocalMoveX(*daily, pos_DaliyInit.x, SlideOut).SetOwner(*this).OnComplete([self] {
            ChefAndDaliyChangePanel* panel = self.Get();
            if (!panel) return;
            SetShown(panel->trans_Daliy, false);
            // The chef card's completion may have hidden the node already.
            if (panel->GetNode().ActiveSelf()) panel->GetNode().SetActive(false);
        });
    }
}

}  // namespace ladle
