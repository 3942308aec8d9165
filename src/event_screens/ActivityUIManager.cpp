/*
 * Connects the HUD of an event level to its driver: Init takes over the driver's chapter, combo
 * settings and experience, and the LevelHud overrides at the end pass pausing, the level's end and
 * combo awards back to it. Experience runs from ChangeActivityExp through a flight to ChangeExp,
 * which counts it on landing and may raise the event player's level. Saved numbers live in
 * PlayerInfo, while the level row and the count of level-ups live in the driver. Skill tips appear
 * as a side effect wherever a run buff is applied. Nothing is polled or stepped before Init has
 * finished.
 */
#include "event_screens/ActivityUIManager.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityShopWin.h"
#include "event_screens/ActivitySkillTip.h"
#include "event_screens/AvtivityPausePanel.h"
#include "event_screens/EventHudRules.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ladle {

namespace {

constexpr int LevelWord = 11000;
constexpr const char* TipResource = "SkillTips";
constexpr const char* ExpTrail = "effect_jingyan_tuowei";

}  // namespace

// The cached HUD is used only while its node belongs to the current scene; after a scene change,
// or after a search that found none, the scene is searched again. The result is therefore looked
// up anew by callers rather than kept across scenes.
ActivityUIManager* ActivityUIManager::Instance() {
    engine::Scene& scene = engine::app().Scenes().Current();
    if (ActivityUIManager* cached = instance_.Get(); cached && cached->GetNode().GetScene() == &scene) return cached;
    ActivityUIManager* found = scene.FindOfType<ActivityUIManager>(true);
    instance_ = found;
    return found;
}

void ActivityUIManager::Init() {
    ActivityManager* driver = ActivityManager::Instance();
    driver_ = driver;
    isClose = false;
    // The table row overwrites the hold time before the buff is added, so a repeated Init does not
    // stack the buff: a row time of 5 with a buff value of 2 gives 7 each time. Without the row
    // the former values stay.
    if (const Combo* row = GameData::Instance().GetComboBy(1)) {
        comboHoldMaxTimer = static_cast<float>(row->time);
        comboMax = row->combo_num;
    }
    if (const BuffData* longer = driver ? driver->GetActivityBuff(BuffLongerCombo) : nullptr) {
        comboHoldMaxTimer += static_cast<float>(BuffValue(*longer));
        // This comes before Init collects the tip slots, which works because ShowSkillTips
        // collects them itself.
        ShowSkillTips(BuffLongerCombo);
    }

    FindHudWidgets();
    engine::Node& root = GetNode();
    curLevel = Find<engine::Text>("Title/GameShop/CurrentBg/CurrentLevel");
    activityPlayerLevel = Find<engine::Text>("Title/GameShop/GameLevel/Name");
    activityExp = root.Find("Title/ActivityExp");
    expRipple = activityExp.Get() ? activityExp.Get()->Find("ExpRipple") : nullptr;
    expUpTip = Find<engine::Rig>("Title/GameShop/GameLevel/ActivityExpUpTips");

    curChapter = driver ? driver->chapter : nullptr;
    if (const Chapter* c = curChapter) ShowTargets(*c);
    PlayerInfo& player = PlayerInfo::Instance();
    const GameData& data = GameData::Instance();
    if (engine::Text* text = curLevel.Get()) {
        const ShopActivityData* shop = data.GetShopActivityDataById(player.ActivityShop);
        text->SetText(fmt::format("{}{}/{}", data.GetLanguage(LevelWord), static_cast<int>(player.ActivityLevel),
                                  shop ? shop->maxLevel : 0));
    }
    ChangeActivityLevel();
    // Besides giving the threshold, this call can show the tip of the cheaper-level buff.
    const int next = GetNextLevelCondition();
    PlaceExpRipple(player.CurActivityExp, next, false);
    firstFinshStarget1 = true;
    CollectTipSlots();
    init_ = true;
}

// Slots that are not found are left out, so the list may hold fewer than three. While it is still
// empty, each call searches again.
void ActivityUIManager::CollectTipSlots() {
    if (!skillTipsParentTrans.empty()) return;
    for (int i = 1; i <= 3; ++i)
        if (engine::Node* slot = GetNode().Find(fmt::format("Title/SkillTips{}", i)))
            skillTipsParentTrans.emplace_back(*slot);
}

void ActivityUIManager::PlaceExpRipple(int exp, int next, bool animate) {
    engine::Node* ripple = expRipple.Get();
    if (!ripple) return;
    // A slide still running would go on moving the ripple after the new height is set, so it is
    // killed first.
    if (engine::Tween* running = expRippleTween.Get()) running->Kill();
    const float y = ExpBarY(exp, next, sizeY);
    const engine::vec3 at = ripple->LocalPosition();
    // Init and a level-up set the height at once, since the bar then stands for a new state;
    // ordinary gains slide there in half a second. Only y changes.
    if (!animate) {
        ripple->SetLocalPosition(engine::vec3{at.x, y, at.z});
        return;
    }
    expRippleTween = engine::Tw::LocalMoveY(*ripple, y, 0.5f);
}

// Returns 0 without a driver or level row, which ChangeExp takes as "leave the bar alone". The tip
// is requested on each call, but ShowSkillTips ignores an id that is already listed.
int ActivityUIManager::GetNextLevelCondition() {
    const ActivityManager* driver = ActivityManager::Instance();
    const LevelActivityData* row = driver ? driver->LevelActivity : nullptr;
    if (!row) return 0;
    const BuffData* cheaper = driver->GetActivityBuff(BuffCheaperLevel);
    if (cheaper) ShowSkillTips(BuffCheaperLevel);
    return NextLevelCondition(row->condition, cheaper);
}

// At the highest level there is no flight: the experience is counted straight away.
void ActivityUIManager::ChangeActivityExp(engine::vec3 position) {
    const ActivityManager* driver = driver_.Get();
    const LevelActivityData* row = driver ? driver->LevelActivity : nullptr;
    if (row && row->note == LevelActivityData::MaxLevelNote) return ChangeExp();
    FlyExp(position);
}

void ActivityUIManager::FlyExp(engine::vec3 position) {
    engine::Node* trail = ResourcesManager::Instance().GetObject(ExpTrail);
    engine::Node* bar = activityExp.Get();
    // Without the trail or the bar there is nothing to animate, so the experience is counted at
    // once instead of being lost with the flight. A trail that was already fetched is destroyed.
    if (!trail || !bar) {
        if (trail) trail->Destroy();
        return ChangeExp();
    }
    trail->SetParent(&GetNode());
    trail->SetLocalScale(1);
    trail->SetPosition(engine::vec3{position.x, position.y, 1});
    const float r = engine::app().LookRand().Range(2.5f, 4.0f);
    // The control point is moved sideways towards the middle of the screen, so the path bends
    // inwards: with r at 2.5, a start at x 3 bends through 0.5 and one at -3 through -0.5. A start
    // at exactly 0 bends to the right.
    const engine::vec3 control{position.x > 0 ? position.x - r : position.x + r, position.y, 0};
    engine::Ref<engine::Node> ref = *trail;
    // Runs on landing. The trail is held by reference because it may be gone by then; ChangeExp is
    // called either way.
    CurveFlight(*trail, control, bar->Position(), 1.2f, false).OnComplete([this, ref] {
        if (engine::Node* t = ref.Get()) {
            for (engine::Particles* p : t->GetAllInChildren<engine::Particles>(true))
                p->Stop();
            t->Destroy(0.2f);
        }
        ChangeExp();
    });
}

// One call raises the level by one at most. The threshold is read first because CountExp decides
// by it whether the level is reached.
void ActivityUIManager::ChangeExp() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int next = GetNextLevelCondition();
    const ExpCount counted = CountExp(player.CurActivityExp, next);
    if (!counted.levelUp) {
        ChangeActivityLevel();
        if (next != 0) PlaceExpRipple(counted.exp, next, true);
        return;
    }
    player.ActivityPlayerCurrentLevel = player.ActivityPlayerCurrentLevel + 1;
    ShowExpUpTips(AnimName_Idle);
    ActivityManager* driver = driver_.Get();
    // Counts the level-ups that still await a skill. The skill choice takes one off for each pick,
    // so two level-ups in a level, starting from 0, lead to two picks.
    if (driver) ++driver->IsNextLevel;
    player.CurActivityExp = counted.exp;
    // The saved level must be raised before this lookup, and the new row must be in place before
    // the two calls below, as both the level name and the next threshold are read from it.
    if (driver)
        driver->LevelActivity =
            GameData::Instance().GetActivityData(player.ActivityShop, player.ActivityPlayerCurrentLevel);
    ChangeActivityLevel();
    // The threshold is asked for again because it now comes from the new row; the bar jumps to the
    // experience left after the level-up.
    if (const int after = GetNextLevelCondition(); after != 0) PlaceExpRipple(counted.exp, after, false);
}

void ActivityUIManager::ChangeActivityLevel() {
    const ActivityManager* driver = ActivityManager::Instance();
    const LevelActivityData* row = driver ? driver->LevelActivity : nullptr;
    if (!row) return;
    if (engine::Text* text = activityPlayerLevel.Get())
        text->SetText(GameData::Instance().GetLanguage(row->levelname_id));
}

// Names other than the two clips do nothing, and `complete` is run for the flight only: with
// "idle" or an empty name it is dropped.
void ActivityUIManager::ShowExpUpTips(const std::string& name, std::function<void()> complete) {
    engine::Rig* badge = expUpTip.Get();
    if (name.empty()) return;
    // Without its badge the flight is over at once, so that what follows it still comes.
    if (!badge) {
        if (name == AnimName_Fly && complete) complete();
        return;
    }
    if (name == AnimName_Idle) {
        badge->GetNode().SetActive(true);
        badge->Initialize(true);
        badge->SetAnimation(0, AnimName_Idle, true);
        return;
    }
    if (name != AnimName_Fly) return;
    badge->GetNode().SetActive(true);
    // Drops the handler of an earlier flight that has not ended, so its `complete` does not run as
    // well.
    badge->Complete.Remove(*this);
    badge->Complete.Add(*this, [this, complete = std::move(complete)](const std::string& clip) {
        // The event reports every clip that ends on the badge, so the others are passed over.
        if (clip != AnimName_Fly) return;
        if (engine::Rig* b = expUpTip.Get()) {
            b->Complete.Remove(*this);
            b->GetNode().SetActive(false);
        }
        if (complete) complete();
    });
    badge->SetAnimation(0, AnimName_Fly, false);
}

// A slot is free when it has no child, and the first free one is taken. The id is listed only once
// the tip is in place, so a skill turned away for want of a slot or a resource can be shown by a
// later call.
void ActivityUIManager::ShowSkillTips(int id) {
    CollectTipSlots();
    if (std::find(ActivitySkills.begin(), ActivitySkills.end(), id) != ActivitySkills.end()) return;
    const SkillData* row = GameData::Instance().GetSkillData(id);
    // A value of -1 in the skill's row means that it has no tip.
    if (!row || row->is_show == -1) return;
    engine::Node* slot = nullptr;
    for (const engine::Ref<engine::Node>& s : skillTipsParentTrans)
        if (engine::Node* n = s.Get(); n && n->ChildCount() == 0) {
            slot = n;
            break;
        }
    if (!slot) return;
    engine::Node* tipNode = ResourcesManager::Instance().GetObject(TipResource);
    ActivitySkillTip* tip = tipNode ? tipNode->Get<ActivitySkillTip>() : nullptr;
    if (!tip) {
        if (tipNode) tipNode->Destroy();
        return;
    }
    tip->SetData(slot, *row);
    ActivitySkills.push_back(id);
}

// An id that is not listed returns early without looking at the slots. Tips are matched by their
// BuffId, and the id leaves the list even if no slot holds its tip any more, so that it can be
// shown again.
void ActivityUIManager::DestroyActivitySkill(int id) {
    auto listed = std::find(ActivitySkills.begin(), ActivitySkills.end(), id);
    if (listed == ActivitySkills.end()) return;
    for (const engine::Ref<engine::Node>& s : skillTipsParentTrans) {
        engine::Node* slot = s.Get();
        if (!slot || slot->ChildCount() == 0) continue;
        engine::Node& child = slot->Child(0);
        if (ActivitySkillTip* tip = child.Get<ActivitySkillTip>(); tip && tip->BuffId == id) {
            // Gone at once, so that the slot is free for the next tip this frame.
            child.SetParent(&GetNode());
            child.SetActive(false);
            child.Destroy();
        }
    }
    ActivitySkills.erase(std::remove(ActivitySkills.begin(), ActivitySkills.end(), id), ActivitySkills.end());
}

void ActivityUIManager::ChangeActivitySkillTipsState(bool isPause) {
    for (const engine::Ref<engine::Node>& s : skillTipsParentTrans) {
        engine::Node* slot = s.Get();
        if (!slot || slot->ChildCount() == 0) continue;
        if (ActivitySkillTip* tip = slot->Child(0).Get<ActivitySkillTip>()) tip->ChangeAnamtionState(isPause);
    }
}

bool ActivityUIManager::HadPanelShow() const {
    // A won level is over: between the win panel and the skill choice (the level-up badge's flight) no panel
    // shows, but there is nothing left to pause.
    const ActivityShopWin* win = ActivityShopWin::Instance();
    return AnyPanelShown(panelNames) || (win && win->Settled());
}

// A missing mask counts as not shown.
void ActivityUIManager::OnFrame(float) {
    if (!init_) return;
    const engine::Image* mask = gameMask.Get();
    PollBackKey(mask && mask->GetNode().ActiveSelf());
}

void ActivityUIManager::OnFixedStep(float dt) {
    if (init_) StepCombo(dt, false);
}

// Without a driver the level reads as paused, and LevelSettled likewise as settled, so a HUD with
// no level behind it reports itself at rest.
bool ActivityUIManager::LevelPaused() const {
    const ActivityManager* driver = driver_.Get();
    return !driver || driver->ActivityGamePause;
}

bool ActivityUIManager::LevelSettled() const {
    const ActivityManager* driver = driver_.Get();
    return !driver || driver->ActivityGameSettlement;
}

std::optional<int> ActivityUIManager::TargetNum() const {
    const ActivityManager* driver = driver_.Get();
    if (!driver) return std::nullopt;
    return driver->targetNum;
}

// The driver's status is changed before the wait starts. The waiting routine is the driver's, but
// it is started on the HUD.
void ActivityUIManager::CountLevelEnded() {
    ActivityManager* driver = driver_.Get();
    if (!driver) return;
    driver->ChangeGameStatus(true);
    engine::Log::Info("GameProgress WaitTimeCheckWin:{}", 0);
    StartRoutine(driver->WaitTimeCheckWin(5));
}

// The level is paused before the panel opens; the panel's continue button lifts the pause again.
void ActivityUIManager::PauseLevel() {
    if (ActivityManager* driver = driver_.Get()) driver->GamePauseRestart(true);
    if (AvtivityPausePanel* panel = AvtivityPausePanel::Instance()) panel->InitAvtivityPause();
}

// The bonus tip shows even when the award comes to nothing. A positive award is added to the
// level's combo earnings and reported to the driver's schedule before the coins fly, so the count
// does not wait for the animation.
void ActivityUIManager::PayCombo(int, int coins) {
    ActivityManager* driver = driver_.Get();
    const BuffData* bonus = driver ? driver->GetActivityBuff(BuffComboBonus) : nullptr;
    if (bonus) ShowSkillTips(BuffComboBonus);
    const int award = ComboAward(coins, bonus);
    if (award <= 0 || !driver) return;
    driver->allComboEarn += award;
    driver->AchievingSchedule(1, award);
    FlyComboCoins(award);
}

}  // namespace ladle
