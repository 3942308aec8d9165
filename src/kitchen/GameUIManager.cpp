/*
 * Wires the HUD to the running level and flies cooking-sprint effects into their counter. Init
 * comes first: it prepares the combo, targets, energy gauge and sprint counter, then raises
 * isInit, without which frames and fixed steps do nothing. Questions about the level are answered
 * from the ShopManager. A sprint item enters through ChangeCookingSprintNum, raises the total held
 * in GameManager, travels as a node queued in Que_SprintEfect, and shows in the counter's text
 * when DestroyItemInvoke runs.
 */
#include "kitchen/GameUIManager.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/ShopManager.h"
#include "level_screens/PauseGamePanel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace ladle {

// The cached HUD counts only while it belongs to the current scene; otherwise the scene is
// searched again. A failed search stores null, so the next call searches anew.
GameUIManager* GameUIManager::Instance() {
    engine::Scene& scene = engine::app().Scenes().Current();
    if (GameUIManager* cached = _instance.Get(); cached && cached->GetNode().GetScene() == &scene) return cached;
    GameUIManager* found = scene.FindOfType<GameUIManager>(true);
    _instance = found;
    return found;
}

bool GameUIManager::PanelShown(std::string_view name) {
    GameUIManager* hud = Instance();
    engine::Node* panel = hud ? hud->GetNode().Find(name) : nullptr;
    return panel && panel->ActiveInHierarchy();
}

void GameUIManager::Init() {
    isClose = false;
    InitCombo();
    FindHudWidgets();
    // Has to be found before InitEnergy, which collects the particle systems below this node.
    obj_SkillReleaseEffect = GetNode().Find("Title/Chef/effect_ReleaseSkill");
    ShopManager* shop = ShopManager::Instance();
    shop_ = shop;
    curChapter = shop ? shop->chapter : nullptr;
    if (const Chapter* c = curChapter) ShowTargets(*c);
    InitEnergy();
    firstFinshStarget1 = true;
    InitCookingSprint();
    isInit = true;
}

// Normal and holiday levels decide here whether the counter shows; in other types the method
// returns early and leaves the node's active state as it was.
void GameUIManager::InitCookingSprint() {
    GameManager& game = GameManager::Instance();
    game.SprintTargetNum = 0;
    engine::Node* counter = GetNode().Find("Title/CookingSprint");
    Trans_CookingSprint = counter;
    img_CookingSprintTarget = Find<engine::Image>("Title/CookingSprint/img_Target");
    txt_CookingSprintTargetNum = Find<engine::Text>("Title/CookingSprint/txt_Num");
    if (!counter) return;
    PlayerInfo& player = PlayerInfo::Instance();
    HolidayManager& holiday = HolidayManager::Instance();
    const Sprint* sprint = nullptr;
    // Both branches can set this to true only with a non-null sprint, which lets the icon be read
    // further down without another test. A receive count of 2 still shows the counter; 3 hides it.
    bool shown = false;
    if (game.GameType == GameType::NormalGame) {
        const OpeniconData* row = GameData::Instance().GetOpeniconDataById(15);
        sprint = game.CurSprintData;
        shown = NetWorkTime::Instance().CheckWork() && player.CookingSprintReceiveCount <= 2 && row &&
                Tools::IsUnlockTargetChapter(row->condition) && sprint;
    } else if (game.GameType == GameType::Holiday) {
        const HolidayData* running = holiday.CurrentHolidayData;
        sprint = holiday.CurSprint;
        shown = NetWorkTime::Instance().CheckWork() && running && player.GetHolidaySprintReceived(running->id) <= 2 &&
                Tools::IsUnlockTargetChapter(running->condition) && sprint;
    } else {
        return;
    }
    counter->SetActive(shown);
    if (!shown) return;
    Que_SprintEfect.clear();
    if (engine::Image* icon = img_CookingSprintTarget.Get()) {
        icon->SetSprite(ResourcesManager::Instance().GetSprite(sprint->icon));
        icon->SetNativeSize();
    }
    if (engine::Text* text = txt_CookingSprintTargetNum.Get()) text->SetText("0");
}

void GameUIManager::PauseLevel() {
    if (ShopManager* shop = shop_.Get()) shop->GamePauseRestart(true);
    if (PauseGamePanel* panel = PauseGamePanel::Instance()) panel->InitGamePause(true);
}

void GameUIManager::OnFrame(float) {
    if (isInit) PollBackKey(!CheckOnceTitleActive());
}

// Without a ShopManager the level counts as paused, and LevelSettled likewise answers true.
bool GameUIManager::LevelPaused() const {
    const ShopManager* shop = shop_.Get();
    return !shop || shop->GamePause;
}

bool GameUIManager::LevelSettled() const {
    const ShopManager* shop = shop_.Get();
    return !shop || shop->GameSettlement;
}

std::optional<int> GameUIManager::TargetNum() const {
    const ShopManager* shop = ShopManager::Instance();
    if (!shop) return std::nullopt;
    return shop->targetNum;
}

void GameUIManager::CountLevelEnded() {
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->ChangeGameStatus(true);
        StartRoutine(shop->WaitTimeCheckWin(4));
    }
}

bool GameUIManager::HadPanelShow() const {
    return AnyPanelShown(panelNames);
}

// True when none of the first ten entries of panelNames is shown, so the order of that array
// matters: moving a panel across that boundary changes the answer.
bool GameUIManager::CheckOnceTitleActive() const {
    // The level's own panels: the privacy, purchase and reward pop-ups leave the back key to the level.
    return !AnyPanelShown(std::span(panelNames).first(10));
}

void GameUIManager::ChangeCookingSprintNum(int type, engine::vec3 pos, bool isMoveUP) {
    engine::Node* counter = Trans_CookingSprint.Get();
    if (!counter || !counter->ActiveSelf()) return;
    GameManager& game = GameManager::Instance();
    const Sprint* sprint = game.GameType == GameType::NormalGame ? game.CurSprintData
                           : game.GameType == GameType::Holiday  ? HolidayManager::Instance().CurSprint
                                                                 : nullptr;
    if (!sprint || sprint->type != type) return;
    // The total rises before the effect lands, so the text lags behind it while effects are in
    // flight.
    ++game.SprintTargetNum;
    OnSprintTargetMove(sprint->effectName, pos, isMoveUP);
}

void GameUIManager::OnSprintTargetMove(const std::string& effectName, engine::vec3 pos, bool isMoveUP) {
    engine::Node* effect = ResourcesManager::Instance().GetObject(effectName);
    engine::Node* counter = Trans_CookingSprint.Get();
    if (!effect || !counter) return;
    effect->SetParent(&GetNode());
    effect->SetPosition(pos);
    effect->SetLocalRotation(0);
    effect->SetLocalScale(0.8f);
    obj_SprintEffect = effect;
    Que_SprintEfect.emplace_back(*effect);
    const engine::vec3 to = counter->Position();
    const engine::vec3 from = effect->Position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Flight time is the distance without z, divided by 20: 6 across and 8 up make 10 units, so
    // 0.5 s, with the removal at 0.8 s. The extra 0.3 s covers the lift when isMoveUP is set;
    // without a lift the effect rests on the counter that long.
    moveTimer = std::sqrt(dx * dx + dy * dy) / 20.0f;
    Invoke([this] { DestroyItemInvoke(); }, moveTimer + 0.3f);
    engine::Sequence& s = engine::Tw::NewSequence(*effect);
    if (isMoveUP) {
        s.Append(engine::Tw::LocalMoveY(*effect, effect->LocalPosition().y + 10, 0.3f));
        s.Insert(0.3f, engine::Tw::Move(*effect, to, moveTimer));
    } else {
        s.Append(engine::Tw::Move(*effect, to, moveTimer));
    }
    seq_Move = s;
}

// Takes the front of the queue, the effect launched first. The text gets the current total, so
// with three effects in the air the first arrival already counts all three.
void GameUIManager::DestroyItemInvoke() {
    if (!Que_SprintEfect.empty()) {
        if (engine::Node* oldest = Que_SprintEfect.front().Get()) oldest->Destroy();
        Que_SprintEfect.pop_front();
    }
    // The earlier pulse is stopped so that two tweens don't scale the counter together.
    if (engine::Tween* pulse = tween_Sprint.Get()) pulse->Kill();
    if (engine::Node* counter = Trans_CookingSprint.Get())
        tween_Sprint = engine::Tw::Scale(*counter, 1.07f, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
    if (engine::Text* text = txt_CookingSprintTargetNum.Get())
        text->SetText(std::to_string(GameManager::Instance().SprintTargetNum));
}

}  // namespace ladle
