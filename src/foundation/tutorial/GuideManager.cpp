/*
 * Turns reported game events into tutorial groups and drives each group from its first step to its
 * clean-up. CheckGuideData looks for a group whose first row accepts the event, StartGroup copies
 * its rows, NoviceGuidance brings up the pooled overlay, and NextStepGuide then runs once per step
 * until the rows are used up. EndGroup hands the scene back and returns the overlay, while Abandon
 * only drops the state. checkGuideNode_ spans the whole run and blocks further reports, so every
 * way out has to clear it. Init must run first, since without the table all reports are refused.
 */
#include "foundation/tutorial/GuideManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideItem.h"
#include "foundation/widgets/Layers.h"
#include "holiday/HalloweenUIManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/PauseGamePanel.h"
#include "menu/MenuUIManager.h"

#include <algorithm>
#include <array>

namespace ladle {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The three integers of a restaurant, level, order argument; nothing when the cell holds fewer.
bool MatchesRlo(const std::string& cell, int p1, int p2, int p3) {
    const std::vector<std::string> fields = SplitCell(cell, ",");
    if (fields.size() < 3) {
        engine::Log::Error("GuideData event_arg1 \"{}\" is not restaurant,level,order", cell);
        return false;
    }
    const std::array<int, 3> wanted{p1, p2, p3};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<int> value = ParseInt(fields[i]);
        if (!value) {
            engine::Log::Error("GuideData event_arg1 \"{}\" is not restaurant,level,order", cell);
            return false;
        }
        if (*value != wanted[i]) return false;
    }
    return true;
}

// Reads only the first field, so "5,8" gives 5; a cell that yields no number is logged and gives
// nothing, which the callers treat as no match.
std::optional<int> FirstInt(const std::string& cell) {
    const std::vector<std::string> fields = SplitCell(cell, ",");
    std::optional<int> value = fields.empty() ? std::nullopt : ParseInt(fields.front());
    if (!value) engine::Log::Error("GuideData event_arg1 \"{}\" is not a number", cell);
    return value;
}

/// The food groups whose upgrade from their starting levels ends the upgrade-with-materials tutorial.
constexpr std::array<std::pair<int, int>, 8> StartingMaterialLevels{
    {{22, 2}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {27, 1}, {28, 2}, {29, 2}}};

// The levels must be equal, not merely reached: with group 27 at level 2 instead of 1 the answer
// is false.
bool MaterialsAtStartingLevels() {
    for (auto [group, level] : StartingMaterialLevels)
        if (PlayerInfo::Instance().GetMateriaLv(group) != level) return false;
    return true;
}

bool PausePanelOpen() {
    PauseGamePanel* panel = PauseGamePanel::Instance();
    return panel && panel->IsActive();
}

}  // namespace

GuideManager& GuideManager::Instance() {
    return PersistentInstance(instance_);
}

// Keeps a pointer into GameData rather than a copy, so the table has to stay in place while
// reports come in.
void GuideManager::Init() {
    guideDataDic = &GameData::Instance().GetAllGuides();
}

bool GuideManager::CheckGuideData(GuideEventType type, int p1, int p2, int p3, int parameter4, int event_arg1) {
    // A report refused while a group runs leaves that group's note alone: the end of a first-life-lost group
    // must still resume the menu's pop-ups.
    if (!guideDataDic || checkGuideNode_) return false;
    // Cleared before the search because only a FirstLifeLost group sets it again; a value left
    // from an earlier group would make EndGroup show the menu's pop-ups after an unrelated one.
    isFirstLosLive = false;
    for (const auto& [group, rows] : *guideDataDic) {
        // Only the first row decides whether a group starts; the rows after it serve as steps.
        if (rows.empty() || rows.front()->conditionEvent != static_cast<int>(type)) continue;
        // A pass here may already have recorded the group or raised a counter, so the group must
        // start straight away. Groups are tried in table order: once the first match is recorded
        // as done, a later report of the same event can reach the next one.
        if (!GroupMayStart(*rows.front(), type, p1, p2, p3, parameter4, event_arg1)) continue;
        StartGroup(rows);
        return true;
    }
    return false;
}

// Despite its name this is more than a test: on success it can record the group, note the skill,
// raise the failure count or pause the level. Each case therefore checks all its conditions before
// it changes anything, so a refused report leaves no trace.
bool GuideManager::GroupMayStart(const GuideData& first, GuideEventType type, int p1, int p2, int p3, int returnUI,
                                 int eventArg1) {
    PlayerInfo& player = PlayerInfo::Instance();
    const bool done = Contains(player.GetGuideAchievement(), first.group);
    auto record = [&] { player.AddGuideAchievement(first.group); };
    switch (type) {
        case GuideEventType::LevelStart:
            return MatchesRlo(first.event_arg1, p1, p2, p3);
        case GuideEventType::LevelListAfterResult:
            if ((returnUI != 1 && returnUI != 2) || done || !MatchesRlo(first.event_arg1, p1, p2, p3)) return false;
            record();
            return true;
        case GuideEventType::FoodBurnt:
        case GuideEventType::TimedLevelFailed:
        case GuideEventType::ContinueOffer:
        case GuideEventType::HolidayLevelInfo:
            if (done) return false;
            record();
            return true;
        case GuideEventType::FirstLifeLost:
            if (returnUI != 1 || done) return false;
            record();
            isFirstLosLive = true;
            return true;
        case GuideEventType::KeyRewardWithMaterials:
            if (returnUI != 2 || done || !MatchesRlo(first.event_arg1, p1, p2, p3) || !MaterialsAtStartingLevels())
                return false;
            record();
            return true;
        case GuideEventType::MenuAfterLevel: {
            const std::optional<int> wanted = FirstInt(first.event_arg1);
            if (!wanted || *wanted != p1 || done) return false;
            record();
            return true;
        }
        case GuideEventType::KeyReward:
            if (done || !MatchesRlo(first.event_arg1, p1, p2, p3)) return false;
            record();
            return true;
        // Compares eventArg1, not p1, and is limited per skill: the skill's id goes into its own
        // list, so another group for the same skill would be refused too.
        case GuideEventType::ChefSkillReady: {
            const std::optional<int> skill = FirstInt(first.event_arg1);
            if (!skill || *skill != eventArg1 || Contains(player.GetGuideReleaseSkillIdList(), eventArg1)) return false;
            // An open pause panel means the pause is left alone here; EndGroup makes the same
            // check before it lets the level run on.
            if (GameManager::Instance().CheckPlayGame() && !PausePanelOpen())
                if (ShopManager* shop = ShopManager::Instance()) shop->GamePauseRestart(true);
            player.AddGuideReleaseSkillIdList(eventArg1);
            return true;
        }
        case GuideEventType::HolidayCheckpointCleared: {
            const std::optional<int> checkpoint = FirstInt(first.event_arg1);
            if (done || !checkpoint || *checkpoint != p1) return false;
            record();
            return true;
        }
        // Tests the row's own return_UI, not the reporter's. The count is shared by all groups of
        // this event: with a limit of 3, starts are allowed at counts 0, 1 and 2.
        case GuideEventType::ShopInfoFailureTip:
            if (first.return_UI != 2 ||
                player.FailureGuideCount.Get() >= GameManager::Instance().Failure_Guide_number ||
                !Tools::IsUnlockTargetChapter(first.event_arg1))
                return false;
            player.FailureGuideCount = player.FailureGuideCount.Get() + 1;
            return true;
    }
    return false;
}

void GuideManager::StartGroup(const std::vector<const GuideData*>& rows) {
    curGuideDatas = rows;
    // Set before NoviceGuidance, which may abandon the group at once and clear the flag; set
    // afterwards, it would stay true with no group running.
    checkGuideNode_ = true;
    step = 1;
    NoviceGuidance();
}

void GuideManager::NoviceGuidance() {
    if (curGuideDatas.empty()) {
        checkGuideNode_ = false;
        return;
    }
    engine::Node* overlay = PoolManager::Instance().GetObject(GuideItemKey);
    if (!overlay) {
        // Without its overlay a group could never be dismissed: it ends at once rather than freeze the game.
        Abandon();
        return;
    }
    guideItemObj = overlay;
    GameManager& game = GameManager::Instance();
    UIManagerBase* root = nullptr;
    if (game.CheckMainScene()) {
        root = MenuUIManager::Instance();
    } else if (game.CheckPlayGame()) {
        root = GameUIManager::Instance();
    } else if (game.CheckHolidayHalloween()) {
        root = HalloweenUIManager::Instance();
    }
    if (root) {
        overlay->SetParent(&root->GetNode());
    } else if (engine::Scene& scene = engine::app().Scenes().Current();
               overlay->GetScene() != &scene || overlay->Parent()) {
        // No interface root: the overlay stands at the top of the current scene, and goes with it.
        overlay = &scene.AdoptRoot(overlay->Detach());
        // The handle follows the node that AdoptRoot returns, so the later steps and the release
        // act on the overlay in the scene.
        guideItemObj = overlay;
    }
    // ReleaseOverlay leaves the overlay at scale 0, so one reused from the pool would stay
    // invisible without this reset.
    Layers::Raise(*overlay);
    overlay->SetLocalPosition(engine::vec3(0, 0, 0));
    overlay->SetLocalRotation(0);
    overlay->SetLocalScale(1);
    if (GuideItem* item = overlay->Get<GuideItem>()) item->InitPanelActive();
    NextStepGuide();
}

// `step` is the one-based number of the row to show next. With two rows, the first call shows row
// 0, the second shows row 1 and leaves step at 3, and the third finds 3 > 2 and ends the group.
void GuideManager::NextStepGuide() {
    if (curGuideDatas.empty()) return;
    if (step <= static_cast<int>(curGuideDatas.size())) {
        curGuide_ = curGuideDatas[step - 1];
        // Advanced before ShowStep, so a call that came back from inside it would move on instead
        // of repeating the row.
        ++step;
        engine::Node* overlay = guideItemObj.Get();
        GuideItem* item = overlay ? overlay->Get<GuideItem>() : nullptr;
        if (!item) {
            Abandon();
            return;
        }
        // The step runs on the overlay, so that it stops with it.
        item->ShowStep(curGuide_);
        return;
    }
    EndGroup();
}

// The scene's work comes before the release because CheckPanelHide is given the overlay.
// checkGuideNode_ is still true meanwhile, so an event reported from these calls cannot start a
// group halfway through the clean-up.
void GuideManager::EndGroup() {
    GameManager& game = GameManager::Instance();
    if (game.CheckPlayGame()) {
        if (ShopManager* shop = ShopManager::Instance()) {
            shop->CreateFood();
            if (!PausePanelOpen()) shop->GamePauseRestart(false);
        }
    } else if (game.CheckMainScene()) {
        if (MenuUIManager* menu = MenuUIManager::Instance()) {
            if (menu->CheckPanelHide(guideItemObj.Get())) menu->HideMask();
            menu->EnableMapScroll(true);
            if (isFirstLosLive) menu->ShowGamePopView(true);
        }
    }
    ReleaseOverlay();
}

void GuideManager::ReleaseOverlay() {
    // Emptied first, so that a NextStepGuide call made while the overlay is being deactivated
    // returns without doing anything.
    curGuideDatas.clear();
    if (engine::Node* overlay = guideItemObj.Get()) {
        overlay->SetLocalScale(0);
        overlay->SetActive(false);
        PoolManager::Instance().PoolObject(*overlay);
    }
    guideItemObj.Reset();
    checkGuideNode_ = false;
}

// The loss of some other overlay is ignored while the handle holds a live one; an empty handle
// also counts as lost, so the flag cannot stay set.
void GuideManager::OverlayLost(const engine::Node& overlay) {
    if (guideItemObj.Get() == &overlay || !guideItemObj) Abandon();
}

// Does not touch the overlay or the scene, and leaves curGuide_ on the last step shown.
void GuideManager::Abandon() {
    curGuideDatas.clear();
    guideItemObj.Reset();
    checkGuideNode_ = false;
}

}  // namespace ladle
