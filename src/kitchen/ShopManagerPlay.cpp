// The running and the end of a level: the per-frame step, energy, the clock, the end check, progress towards
// the target, the trash lid and the idle hand hint.
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/Layers.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BuyPropPanel.h"
#include "level_screens/GameWinPanel.h"

#include <fmt/format.h>
#include <algorithm>

namespace ladle {

namespace {

// Searches the current scene on each call and keeps no pointer, so callers test the result for
// null.
GuestManager* Guests() {
    return engine::app().Scenes().Current().FindOfType<GuestManager>(true);
}

}  // namespace

// The early return holds the level clock, the energy, the idle hint and the trash lid together, so
// none of them moves on during a pause or a tutorial step.
void ShopManager::OnFrame(float dt) {
    if (GamePause || GuideManager::Instance().CheckGuideNode()) return;

    // Limits the call to about once a second. The timer restarts at 0, so time beyond the full
    // second is dropped.
    checkTimer += dt;
    if (checkTimer >= 1) {
        GetHasTimeBackShow();
        checkTimer = 0;
    }

    // Idle time counts only while startDownTime is set and the machine points are not full; when
    // they are full, the count is held and not reset. Clearing startDownTime at the limit makes
    // the hand load once, and the next press arms the count again.
    if (!timeBackIsShow && startDownTime) {
        GetMachineToolsPointIsFull();
        if (!MachineToolsPointIsFull) {
            HandHitCurrentTimer += dt;
            if (HandHitCurrentTimer >= HandHitLimitTimer) {
                startDownTime = false;
                HandHitCurrentTimer = 0;
                LoadHandTips();
            }
        }
    }
    // The callback may be unset, hence the test before the call. This comes after the idle count,
    // so a press in the very frame that loads the hand still removes it.
    if (pointerPressed && pointerPressed()) {
        startDownTime = true;
        HandHitCurrentTimer = 0;
        UnloadHandTips();
    }

    // One point of energy for each timeAddEnergy seconds. With timeAddEnergy at 0 the outer test
    // fails and time gives no energy at all.
    if (energyTimer < timeAddEnergy) {
        energyTimer += dt;
        if (energyTimer >= timeAddEnergy) {
            RefreshEnergy(1);
            energyTimer = 0;
        }
    }

    // A level without a clock stays at 0 and skips this. The end is handled once: 0.01 left and a
    // step of 0.016 give -0.006, and the next frame fails the outer test until AddGameRestTime
    // adds time. The HUD gets whole seconds cut down, so 59.9 shows as 59.
    if (gameRestTime > 0) {
        gameRestTime -= dt;
        if (GameUIManager* hud = GameUIManager::Instance()) hud->GameProgress(2, static_cast<int>(gameRestTime), false);
        if (gameRestTime <= 0) {
            ChangeGameStatus(true);
            if (GuestManager* guests = Guests()) guests->AllLeaveWin();
            StartRoutine(WaitTimeCheckWin(4));
        }
    }

    CloseTrashWhenDue(dt);
}

// Adds energy up to the skill's trigger and raises isReleaseSkill when it is full. While that flag
// stays up, the first test refuses more energy. With a trigger of 30, a count of 28 and 5 added,
// the count stops at 30, the HUD shows 30 of 30, and the count then returns to 0; the surplus is
// not carried over.
void ShopManager::RefreshEnergy(int energy) {
    ChefManager& chefs = ChefManager::Instance();
    if (GuideManager::Instance().CheckGuideNode() || GameSettlement || GamePause || chefs.isReleaseSkill) return;
    const GameType type = GameManager::Instance().GameType;
    IChefSkill* skill = type == GameType::NormalGame ? chefs.curChefSkill()
                        : type == GameType::Holiday  ? chefs.HolidayChefSkill()
                                                     : nullptr;
    // Without skill data triggerEnergy keeps its earlier value. The test for 0 below must come
    // before the fill, as a count of 0 would otherwise reach a trigger of 0 at once and announce a
    // ready skill.
    if (skill && skill->skillData) triggerEnergy = skill->skillData->triggerSkillEnergy;
    if (triggerEnergy <= 0) return;  // no skill to fill
    allEnergy = std::clamp(allEnergy + energy, 0, std::max(triggerEnergy, 0));
    if (GameUIManager* hud = GameUIManager::Instance()) hud->RefreshEnergy(allEnergy, triggerEnergy);
    if (allEnergy >= triggerEnergy) {
        allEnergy = 0;
        SoundManager::Instance().PlayEffectSound("SkillFullTips");
        chefs.isReleaseSkill = true;
    }
}

// The state is tested after the wait, not before it, so a settlement called off or a pause begun
// in the meantime ends this routine without a verdict.
engine::Routine ShopManager::WaitTimeCheckWin(float timer) {
    co_await engine::Seconds{timer};
    if (GameSettlement && !GamePause) CheckGameWin();
}

// Judges the level by its first target alone; reaching the number exactly is a win. The pause
// comes first, so OnFrame does nothing while the panels are up.
void ShopManager::CheckGameWin() {
    GamePauseRestart(true);
    UnloadHandTips();
    // Arms the idle count again, so that a level continued from here can show the hand without
    // waiting for a press.
    startDownTime = true;
    if (!chapter) return;
    GameUIManager* hud = GameUIManager::Instance();
    if (targetNum < chapter->Target_1_Num) {
        if (hud) hud->ShowMaskClick();
        if (chapter->ColdDown == -1) {
            if (BuyPropPanel* offer = BuyPropPanel::Instance()) offer->InitBuyProp(12, ReferenceType::GameLose);
            return;
        }
        // The event may start a tutorial step, so it is raised before WaitGuideOver, which looks
        // for a running step as soon as it starts and holds the offer back until that step is
        // done.
        if (GameManager::Instance().GameType == GameType::NormalGame)
            GuideManager::Instance().CheckGuideData(GuideEventType::TimedLevelFailed, 0, 0, 0, 0, 0);
        StartRoutine(WaitGuideOver());
        return;
    }
    // The setter takes the new total, not the gain: 10 gems held and 5 from the level are stored
    // as 15.
    PlayerInfo& player = PlayerInfo::Instance();
    const int id = player.FinishedId;
    player.SetNumberPiggyHas(id, player.GetNumberPiggyHas(id) + chapter->PiggyBank_gems);
    if (GameWinPanel* win = GameWinPanel::Instance()) win->InitGameWin(false);
    TaskManager::Instance().CheckDailyTask(19, -1, 1);
}

// Offers the continue at once when no tutorial step runs; otherwise it looks every half second and
// offers once the steps are over. Only this second path raises ContinueOffer, and only after the
// panel has been set up.
engine::Routine ShopManager::WaitGuideOver() {
    GuideManager& guide = GuideManager::Instance();
    if (!guide.CheckGuideNode()) {
        if (BuyPropPanel* offer = BuyPropPanel::Instance()) offer->InitBuyProp(11, ReferenceType::GameLose);
        co_return;
    }
    while (guide.CheckGuideNode())
        co_await engine::Seconds{0.5f};
    if (BuyPropPanel* offer = BuyPropPanel::Instance()) offer->InitBuyProp(11, ReferenceType::GameLose);
    if (GameManager::Instance().GameType == GameType::NormalGame)
        guide.CheckGuideData(GuideEventType::ContinueOffer, 0, 0, 0, 0, 0);
}

// Type 1 is money and changes mEarn whatever the target is; types 2 and 3 count only when the
// level's first target is of the same type. Without a chapter the target is 0, which matches none
// of them.
void ShopManager::AchievingSchedule(int type, int num) {
    const int target = chapter ? chapter->Target_1 : 0;
    if (type == 1) {
        mEarn = std::max(0, mEarn + num);
        if (target == 1) targetNum += num;
    } else if ((type == 2 || type == 3) && target == type) {
        targetNum += num;
    }
    // Losses come in as negative numbers, so progress is held at zero: 30 earned less 50 gives 0,
    // not -20.
    targetNum = std::max(0, targetNum);
    if (GameUIManager* hud = GameUIManager::Instance()) hud->ScheduleUi(targetNum, chapter ? chapter->Target_1_Num : 0);
}

// Adds one to the saved count of this type, or sets it to 0 with isClear, and reports the new
// value either way: 4 becomes 5 and 5 is reported. A type outside 7 to 11 changes and reports
// nothing.
void ShopManager::CheckAchievementData(int type, bool isClear) {
    PlayerInfo& player = PlayerInfo::Instance();
    Saved<int>* counter = type == 7    ? &player.GameRunGuest
                          : type == 8  ? &player.NotBurnFood
                          : type == 9  ? &player.NotDiscard
                          : type == 10 ? &player.ContinuousWin
                          : type == 11 ? &player.DayContinuousWin
                                       : nullptr;
    if (!counter) return;
    const int value = isClear ? 0 : static_cast<int>(*counter) + 1;
    *counter = value;
    TaskManager::Instance().CheckAchievement(type, -1, value);
}

// Takes a positive amount. The trash shows this full amount even when the earnings had less left
// to lose.
void ShopManager::ReduceGold(int value) {
    AchievingSchedule(1, -value);
    level_routines::ShowDiscard(trash.Get(), trashSprites[0], Timer, value);
}

// A hand that is still alive blocks a second one. The copy belongs to this method until the HUD
// node adopts it, so the early return frees it.
void ShopManager::LoadHandTips() {
    if (HandTips.Get()) return;
    GameUIManager* hud = GameUIManager::Instance();
    std::unique_ptr<engine::Node> copy = ResourcesManager::InstantiatePath("UIPrefabs/TipsHand");
    if (!copy || !hud) {
        engine::Log::Error("ResourcesManager GetObject Is Null:UIPrefabs/TipsHand");
        return;
    }
    engine::Node& hand = hud->GetNode().Adopt(std::move(copy));
    // UnloadHandTips climbs to this very name to find the top of the hand.
    hand.SetName("TipsHand");
    // The finger points into the kitchen: under every panel and the dim that a panel brings.
    Layers::Put(hand, Layer::Figure);
    hand.SetLocalScale(1);
    if (engine::Node* target = GetHandTagretPoint()) hand.SetPosition(target->Position());
    engine::Rig* rig = hand.Get<engine::Rig>();
    if (!rig) rig = hand.GetInChildren<engine::Rig>(true);
    if (!rig) return;
    HandTips = rig;
    rig->Initialize(true);
    rig->SetAnimation(0, "shuangji", true);
}

void ShopManager::UnloadHandTips() {
    if (engine::Rig* rig = HandTips.Get()) {
        engine::Node* node = &rig->GetNode();
        // The rig may sit on a child of the hand, so the climb goes up to the named node;
        // destroying the rig's own node would leave the rest of the hand on screen.
        while (node->Parent() && node->Name() != "TipsHand")
            node = node->Parent();
        node->Destroy();
    }
    HandTips = nullptr;
}

// Holiday restaurants are numbered from 200 up: 203 becomes 3 and reads the row "Shop3", whose
// value is the path of a node below this one. Numbers outside 1 to 7 give null, and LoadHandTips
// then leaves the hand where it is.
engine::Node* ShopManager::GetHandTagretPoint() {
    GameManager& game = GameManager::Instance();
    int shop = game.ShopLevel();
    if (game.GameType == GameType::Holiday) shop = HolidayManager::Instance().HolidayShopLevel() - 200;
    if (shop < 1 || shop > 7) return nullptr;
    const GlableData* row = GameData::Instance().GetGlableDataByKey(fmt::format("Shop{}", shop));
    return row ? GetNode().Find(row->value) : nullptr;
}

}  // namespace ladle
