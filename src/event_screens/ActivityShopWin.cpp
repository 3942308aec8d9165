/*
 * Takes an event level's win from settlement to the way out. InitGameWin is the entry: it stops at
 * once when SettleWin reports the level as settled, otherwise it resets the widgets, fills the
 * slots from RewardDic and lets Reveal bring everything in. settledLevel_ carries the won level to
 * the title and the progress bar, because the stored progress has moved on by then. The driver's
 * IsNextLevel decides which exit button ShowButtons grows, and a tap on the panel applies the same
 * test.
 */
#include "event_screens/ActivityShopWin.h"

#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/CheckpointOverPanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/UIManagerBase.h"
#include "level_screens/RewardSlots.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {

constexpr const char* MenuScene = "002-GameMenu";
// Slots are numbered from 1, so slot 3 is "WinReward/Rotate3".
constexpr const char* SlotPath = "WinReward/Rotate{}";
// The id under which coins are both paid through ChangePropCount and drawn through GetPropSprite.
constexpr int PropCoins = 1;
// The chef waits below the dialog, rises to cheer and sinks again.
constexpr engine::vec2 ChefHome{560, -650};
constexpr float ChefCheerY = -345;
constexpr float ChefGoneY = -700;

// Each table has as many entries as there are slots to place, since Reveal picks it by that count:
// three rewards take Places3.
constexpr SlotPlace Places1[] = {{{0, 70}, 0}};
constexpr SlotPlace Places2[] = {{{-160, 60}, 10}, {{160, 60}, -10}};
constexpr SlotPlace Places3[] = {{{-250, 35}, 15}, {{0, 70}, 0}, {{250, 35}, -15}};
constexpr SlotPlace Places4[] = {{{-345, 10}, 10}, {{-115, 50}, 10}, {{115, 50}, -10}, {{345, 10}, -10}};
constexpr SlotPlace Places5[] = {
    {{-382, -9}, 15}, {{-188, 45.4f}, 10}, {{5, 61.75f}, 0}, {{188, 39}, -10}, {{382, -9}, -15}};
// The shelf's width for each count of rewards, so that one or two do not sit alone on a long empty board.
constexpr float ShelfWidths[] = {0, 380, 640, 840, 840, 840};

// Inactive and at scale 0, the button also fails the Grown test, so a tap on the panel does
// nothing until ShowButtons has brought it in.
void HideButton(engine::Button* button) {
    if (!button) return;
    button->GetNode().SetActive(false);
    button->GetNode().SetLocalScale(0);
}

}  // namespace

ActivityShopWin* ActivityShopWin::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "ActivityShopWinPanel",
                       "Get Activity ShopWin Panel Is Null");
}

void ActivityShopWin::OnCreate() {
    engine::Node& root = GetNode();
    titleTarget = root.Find("Title");
    titleInfo = Find<engine::Text>("Title/Level");
    btnContinue = Find<engine::Button>("btnContinue");
    btn_ChooseSkill = Find<engine::Button>("btnChooseSkill");
    settlemmenetChef = Find<engine::Rig>("Person");
    // This button sits on the panel's root, which is why its clicks go to OnPanelTap and not to
    // one fixed path.
    btn_ReturnMap = root.Get<engine::Button>();
}

engine::Node* ActivityShopWin::Slot(int number) const {
    return GetNode().Find(fmt::format(SlotPath, number));
}

// Stores and pays before anything is displayed; RewardDic then serves the slots only as a list of
// what was already granted.
bool ActivityShopWin::SettleWin() {
    // One win a level: the end check can run again behind the skill choice (a pause over the badge's flight
    // settles the level once more), and a second settlement would store the next level and pay again.
    if (settled_) return false;
    // Nothing in this class clears the flag, so one instance of the panel settles a single level.
    settled_ = true;
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = player.ActivityShop;
    player.ActivityChallenge = false;
    player.CurrentPlayActivityShopId = 0;
    // Read before the progress is advanced. With a stored progress of 7, level 7 was won: 8 is
    // stored as the next level, while the score and the chapter's coins go by 7.
    const int won = player.GetActivityShopProgess(shop);
    settledLevel_ = won;
    player.SetActivityShopProgess(shop, won + 1);
    player.SetActivityPlayerEnterExp(shop, player.CurActivityExp);
    player.SetActivityPlayerEnterPlayerLevel(shop, player.ActivityPlayerCurrentLevel);
    player.SetActivityScore(shop, won);

    RewardDic.clear();
    // Without a chapter row, or with zero coins, RewardDic stays empty: the level still counts as
    // settled, and Reveal hides the shelf.
    const Chapter* chapter = GameData::Instance().GetChapter(shop, won);
    if (const int golds = chapter ? chapter->Golds : 0; golds != 0) RewardDic.emplace_back(PropCoins, golds);
    for (const auto& [id, count] : RewardDic)
        player.ChangePropCount(id, count);
    return true;
}

// Settling comes first, so a repeated call returns before it can reset a panel that is already on
// screen or closing.
void ActivityShopWin::InitGameWin() {
    if (!SettleWin()) return;
    SoundManager::Instance().PlayShopOver(true);
    engine::Node& root = GetNode();
    root.SetActive(true);
    root.SetLocalScale(1);
    leaving_ = false;
    chooseSkillIsClick = false;
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) {
        hud->EnableGameTitle(false);
        hud->ShowMask();
        hud->SetSiblingIndex(root.SiblingIndex() - 1);
    }
    // The title and both buttons start out hidden; Reveal brings back the title, ShowButtons one
    // of the buttons.
    if (engine::Node* title = titleTarget.Get()) title->SetActive(false);
    HideButton(btnContinue.Get());
    HideButton(btn_ChooseSkill.Get());
    if (engine::Rig* chef = settlemmenetChef.Get()) {
        chef->GetNode().SetAnchoredPosition(ChefHome);
        // The skeleton is swapped before the animation is set, so that it plays on the current
        // chef. Without chef data or a skeleton the rig keeps what it has.
        if (const ChefData* data = ChefManager::Instance().curChefData())
            if (engine::Ref<engine::RigData> rig = ResourcesManager::Instance().GetSkeletonData(data->spine_Pre)) {
                chef->SetData(rig);
                chef->Initialize(true);
            }
        chef->SetAnimation(0, "guanka", false);
    }
    // The panel's own handlers are removed before they are added, so one tap runs its path once.
    for (engine::Button* b : {btn_ReturnMap.Get(), btn_ChooseSkill.Get(), btnContinue.Get()})
        if (b) b->onClick.Remove(*this);
    if (engine::Button* b = btn_ReturnMap.Get()) b->onClick.Add(*this, [this] { OnPanelTap(); });
    if (engine::Button* b = btn_ChooseSkill.Get()) b->onClick.Add(*this, [this] { SkillPath(); });
    if (engine::Button* b = btnContinue.Get()) b->onClick.Add(*this, [this] { ContinuePath(); });

    if (engine::Text* line = titleInfo.Get()) {
        const bool english = GameManager::Instance().languageType() == LanguageType::English;
        line->SetText(english ? fmt::format("Level <color=#C66455>{}</color>", settledLevel_)
                              : fmt::format("第 <color=#C66455>{}</color> 关", settledLevel_));
    }
    FillRewardSlots();
    ShowRunProgress();
    Reveal();
}

// With no chapters the row is hidden and the method returns before the division by their count.
void ActivityShopWin::ShowRunProgress() {
    const std::size_t levels = GameData::Instance().GetChapter(PlayerInfo::Instance().ActivityShop.Get()).size();
    engine::Node* row = Find("RunProgress");
    if (!row) return;
    row->SetActive(levels > 0);
    if (levels == 0) return;
    // The clamp keeps the bar between empty and full. Level 3 of 12 gives a fill of 0.25 and the
    // text 3/12; a level number past the table would show 12/12.
    const int cleared = std::clamp(settledLevel_, 0, static_cast<int>(levels));
    if (auto* fill = Tools::Find<engine::Image>(row, "Track/Fill"))
        fill->SetFillAmount(static_cast<float>(cleared) / static_cast<float>(levels));
    if (auto* count = Tools::Find<engine::Text>(row, "Track/Count"))
        count->SetText(fmt::format("{}/{}", cleared, levels));
}

// Slot i takes entry i - 1, and slots beyond the list are switched off. Reveal relies on this, as
// it counts the active slots: with coins alone, slot 1 is on and 2 to 5 are off.
void ActivityShopWin::FillRewardSlots() {
    ResourcesManager& res = ResourcesManager::Instance();
    for (int i = 1; i <= rewardMax; ++i) {
        engine::Node* slot = Slot(i);
        if (!slot) continue;
        if (static_cast<int>(RewardDic.size()) < i) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        const auto& [id, count] = RewardDic[i - 1];
        engine::Node* reward = slot->Find("Reward1");
        if (!reward) {
            engine::Log::Error("{}", slot->Name());
            continue;
        }
        // Overwritten on each pass, so it ends up as the last slot filled.
        rewardTarget = slot;
        if (engine::Node* other = slot->Find("Reward2")) other->SetActive(false);
        reward->SetActive(true);
        if (auto* info = Tools::Find<engine::Text>(reward, "Info")) info->SetText(std::to_string(count));
        if (auto* icon = Tools::Find<engine::Image>(reward, "RewardType")) {
            icon->SetSprite(res.GetPropSprite(id));
            // Must follow SetSprite, as the size is taken from the sprite in place.
            icon->SetNativeSize();
        }
    }
}

// Has to run after FillRewardSlots, whose active slots give the count for both the layout and the
// shelf. One reward takes Places1 and a shelf 380 wide; none takes the empty layout and no shelf.
void ActivityShopWin::Reveal() {
    std::vector<engine::Node*> shown;
    for (int i = 1; i <= rewardMax; ++i)
        if (engine::Node* slot = Slot(i); slot && slot->ActiveSelf()) shown.push_back(slot);
    const std::span<const SlotPlace> layouts[] = {{}, Places1, Places2, Places3, Places4, Places5};
    // Also the index into ShelfWidths; both arrays have six entries, for counts 0 to 5.
    const std::size_t count = std::min<std::size_t>(shown.size(), rewardMax);
    PlaceRewardSlots(shown, layouts[count], {"Reward1", "Reward2"});
    if (engine::Node* shelf = Find("Shelf")) {
        shelf->SetActive(count > 0);
        shelf->SetWidth(ShelfWidths[count]);
    }

    if (engine::Node* title = titleTarget.Get()) {
        title->SetActive(true);
        // The title drops from triple size to 1; OutBack takes it a little below 1 before it
        // settles.
        title->SetLocalScale(3);
        engine::Tw::Scale(*title, 1, 0.3f).SetEase(engine::Ease::OutBack);
    }
    // The returned delay sets the wait for the buttons. If it is 0.9, ShowButtons waits 1.4 s, the
    // button starts to grow 2 s later at 3.4 s and has its full size at 3.7 s.
    const float delay = RevealRewardSlots([this](int i) { return Slot(i); }, rewardMax, 0.3f);
    StartRoutine(ShowButtons(delay + 0.5f));
}

// Brings in one button and leaves the other as InitGameWin hid it. The chef rises right after the
// first wait, ahead of the button, whose tween has its own delay.
engine::Routine ActivityShopWin::ShowButtons(float delay) {
    co_await engine::Seconds{delay};
    const ActivityManager* driver = ActivityManager::Instance();
    const bool levelUp = driver && driver->IsNextLevel > 0;
    engine::Button* shown = levelUp ? btn_ChooseSkill.Get() : btnContinue.Get();
    if (shown) {
        engine::Node& button = shown->GetNode();
        button.SetActive(true);
        button.SetLocalScale(0);
        engine::Tw::Scale(button, 1, 0.3f).SetDelay(2).SetEase(engine::Ease::OutBack);
    }
    if (engine::Rig* chef = settlemmenetChef.Get()) {
        engine::Tw::AnchorPosY(chef->GetNode(), ChefCheerY, 0.3f).SetEase(engine::Ease::Flash);
        std::vector<engine::Ref<engine::Node>> slots;
        // Hidden slots are handed over too; unlike Reveal, this loop does not ask whether they are
        // active.
        for (int i = 1; i <= rewardMax; ++i)
            if (engine::Node* slot = Slot(i)) slots.emplace_back(*slot);
        CheerOverSlots(*chef, ChefGoneY, std::move(slots));
    }
}

// The scale must be exactly 1, so a button that is still growing, or swinging past its size, does
// not count yet.
bool ActivityShopWin::Grown(const engine::Button* button) const {
    return button && button->GetNode().ActiveSelf() && button->GetNode().LocalScale().x == 1.0f;
}

// A tap on the panel stands in for the visible button. The level-up test mirrors the one in
// ShowButtons, so both lead the same way.
void ActivityShopWin::OnPanelTap() {
    const ActivityManager* driver = ActivityManager::Instance();
    const bool levelUp = driver && driver->IsNextLevel > 0;
    if (!levelUp && Grown(btnContinue.Get()))
        ContinuePath();
    else if (levelUp && Grown(btn_ChooseSkill.Get()))
        SkillPath();
}

// leaving_ lets this run once, since a tap on the button and one on the panel can both arrive
// before the scene changes. The GameManager flags are set before LoadGame so that they are in
// place when loading begins.
void ActivityShopWin::ContinuePath() {
    if (leaving_) return;
    leaving_ = true;
    GameManager& game = GameManager::Instance();
    game.ActivitySettlementShowActivityShop = true;
    game.IsVideoProtection = false;
    // Set on this path only; SkillPath loads no scene itself.
    game.LoadingInsertAdType = InsertAdType::ActivityWin;
    game.GameContinue = false;
    game.IsActivityShopFinsh = true;
    SceneName::LoadGame(MenuScene);
}

// Stays in the scene. The writes can safely repeat, since they set the same values, and
// ChooseSkill guards the part that must happen once.
void ActivityShopWin::SkillPath() {
    GameManager& game = GameManager::Instance();
    game.ActivitySettlementShowActivityShop = true;
    // The second chance of its run skill is armed again for the levels after the choice.
    PlayerInfo::Instance().HadUsedSkill_118 = false;
    game.GameContinue = false;
    game.IsActivityShopFinsh = true;
    ChooseSkill();
}

// A chain of callbacks: the panel shrinks and is switched off, the mask goes, the experience tip
// flies with the HUD's title shown, then the title is hidden and the choice opens. A repeated tap
// still clicks but starts no second chain.
void ActivityShopWin::ChooseSkill() {
    SoundManager::Instance().Click();
    if (chooseSkillIsClick) return;
    chooseSkillIsClick = true;
    // The callbacks run later, so they hold the node by Ref and look the HUD up anew instead of
    // relying on this panel.
    engine::Ref<engine::Node> self = GetNode();
    AnimTween::WindowPopDown(GetNode(), [self] {
        if (engine::Node* n = self.Get()) n->SetActive(false);
        ActivityUIManager* hud = ActivityUIManager::Instance();
        if (!hud) return;
        hud->HideMask();
        hud->EnableGameTitle(true);
        hud->ShowExpUpTips(ActivityUIManager::AnimName_Fly, [] {
            if (ActivityUIManager* h = ActivityUIManager::Instance()) h->EnableGameTitle(false);
            if (CheckpointOverPanel* choice = CheckpointOverPanel::Instance()) choice->InitCheckpointOver();
        });
    });
}

}  // namespace ladle
