/*
 * Hands out the skills earned by level-ups after a won event level. Each round goes through
 * NextPick, Deal, a tapped card and AfterPick, which starts another round while the driver's
 * IsNextLevel is above zero and otherwise loads the menu. A video or gems replace the cards within
 * a round by way of NewDeal, without using up a level-up. The chosen ids are kept by the driver
 * and saved through PlayerInfo, and a flag remembers whether a new deal was paid for, which
 * decides what is set before the menu loads.
 */
#include "event_screens/CheckpointOverPanel.h"

#include "engine/core/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityBuyGemPanel.h"
#include "event_screens/ActivityDialog.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/EventHudRules.h"
#include "event_screens/SkillCards.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/UIManagerBase.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"

namespace ladle {

namespace {

constexpr const char* MenuScene = "002-GameMenu";
constexpr int NoVideoText = 8993;
constexpr int PropGems = 2;
constexpr int GemPanelFromSkillChoice = 3;

// The event names start with the same key that switches the video offer on, followed by the stage.
std::string AdEvent(const char* stage) {
    return std::string(RemoteKey::SkillRefresh) + stage;
}

// Only the exact text "true" switches the offer on; the video itself is not asked for otherwise.
bool VideoOffered() {
    NimSDK& sdk = NimSDK::Instance();
    return sdk.TrygetConfigValue(RemoteKey::SkillRefresh) == "true" && sdk.HasVideoAD(ADPAGE::MAIN);
}

}  // namespace

CheckpointOverPanel* CheckpointOverPanel::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "CheckpointOverPanel",
                       "Get CheckpointOver Panel Is Null");
}

void CheckpointOverPanel::OnCreate() {
    engine::Node& root = GetNode();
    selectSkillObj = root.Find("SelectSkill");
    selectedSkills = root.Find("SelectedSkills");
    skillParent = root.Find("SelectedSkills/SkillScrollView/Viewport/Content");
    skillContainer = root.Find("SelectSkill/SkillContainer");
    btnSelectSkill = Find<engine::Button>("SelectSkill/btnSelectSkill");
    btnVideoSkillChange = Find<engine::Button>("SelectSkill/Horizontal/btnVideoSkillChange");
    btnGemSkillChange = Find<engine::Button>("SelectSkill/Horizontal/btnGemSkillChange");
    gemSkillText = Find<engine::Text>("SelectSkill/Horizontal/btnGemSkillChange/Text");
    btnSelectedOk = Find<engine::Button>("SelectedSkills/btnOk");
    txt_GemNum = Find<engine::Text>("SelectSkill/GameDiamonds/Num");
    btn_GemPlus = Find<engine::Button>("SelectSkill/GameDiamonds/BtnPlus");
    // Hidden until RefreshVideoButton finds that a video can be offered.
    if (engine::Button* b = btnVideoSkillChange.Get()) b->GetNode().SetActive(false);
    if (engine::Button* b = btnSelectSkill.Get()) b->onClick.Add(*this, [this] { ShowChosen(); });
    if (engine::Button* b = btnVideoSkillChange.Get()) b->onClick.Add(*this, [this] { OnVideoClick(); });
    if (engine::Button* b = btnGemSkillChange.Get()) b->onClick.Add(*this, [this] { OnGemClick(); });
    if (engine::Button* b = btnSelectedOk.Get()) b->onClick.Add(*this, [this] { HideChosen(); });
    if (engine::Button* b = btn_GemPlus.Get())
        b->onClick.Add(*this, [this] {
            SoundManager::Instance().Click();
            OpenGemPanel();
        });
    // A value that cannot be read as a number counts as a price of 0.
    changeSkillGem = ParseInt(GameData::Instance().GetGlableDateValue("UpdateActivitySkill_Gem")).value_or(0);
    if (engine::Text* price = gemSkillText.Get()) price->SetText(std::to_string(changeSkillGem));
}

// Each call uses up a level-up through NextPick, so it is no way to merely bring the panel back
// into view. The flag starts anew here, and one paid deal clears it for all the remaining picks of
// this opening.
void CheckpointOverPanel::InitCheckpointOver() {
    isShowInsertAd = true;
    engine::Node& root = GetNode();
    root.SetActive(true);
    AnimTween::WindowPopUp(root);
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) {
        hud->ShowMaskClick();
        hud->SetSiblingIndex(root.SiblingIndex() - 1);
    }
    if (engine::Node* view = selectSkillObj.Get()) view->SetActive(true);
    if (engine::Node* list = selectedSkills.Get()) list->SetActive(false);
    NextPick();
}

void CheckpointOverPanel::NextPick() {
    // The level-up is taken off before the deal, so AfterPick sees only those still to come: a
    // count of 2 becomes 1 for the first pick, then 0 for the second, and the menu follows.
    if (ActivityManager* driver = ActivityManager::Instance()) --driver->IsNextLevel;
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->ShowMask();
    if (engine::Node* view = selectSkillObj.Get()) view->SetActive(true);
    ChangeGemNum();
    if (engine::Node* list = selectedSkills.Get()) list->SetActive(false);
    RefreshVideoButton();
    Deal();
}

void CheckpointOverPanel::RefreshVideoButton() {
    const bool offered = VideoOffered();
    if (engine::Button* video = btnVideoSkillChange.Get()) video->GetNode().SetActive(offered);
    if (offered) return;
    if (engine::Button* gems = btnGemSkillChange.Get()) {
        engine::Node& node = gems->GetNode();
        // With the video button gone the gem button moves to x 0 and keeps its height.
        node.SetAnchoredPosition({0, node.AnchoredPosition().y});
    }
}

// The pool and the chosen skills are read afresh for each deal, so a skill picked a moment ago is
// already taken into account in the next round.
void CheckpointOverPanel::Deal() {
    const PlayerInfo& player = PlayerInfo::Instance();
    activitySkillIds = GameData::Instance().GetActivitySkill(player.ActivityShop, player.ActivityLevel);
    const ActivityManager* driver = ActivityManager::Instance();
    const std::vector<int> owned = driver ? driver->CurSelectSkillIds : std::vector<int>{};
    // The number of cards depends on whether the run has the extra-card buff.
    const int size = DealSize(driver && driver->GetActivityBuff(BuffExtraCard));
    std::vector<int> dealt = DealSkills(SkillCandidates(activitySkillIds, owned), size, engine::app().Rand());
    engine::Node* holder = skillContainer.Get();
    if (!holder) return;
    ClearCards(*holder);
    // Nothing left to offer: the level-up passes without a skill.
    if (DealCards(*holder, dealt, this) == 0) {
        engine::Log::Warning("No skill left to offer at event level {}", static_cast<int>(player.ActivityLevel));
        // With several level-ups left and still nothing to offer, this repeats through NextPick
        // and Deal. Every round takes one off the count, so it ends at the menu.
        Invoke([this] { AfterPick(); }, 0);
    }
}

// Reaches the buttons inside the card container only; the video, gem and list buttons lie outside
// it and keep their state.
void CheckpointOverPanel::SetSkillClickState(bool canClick) {
    if (engine::Node* holder = skillContainer.Get())
        for (engine::Button* b : holder->GetAllInChildren<engine::Button>(true))
            b->SetInteractable(canClick);
}

void CheckpointOverPanel::OnSkillCallback(const SkillData& row) {
    ActivityManager* driver = ActivityManager::Instance();
    if (driver) {
        // The id joins the driver's list first because the whole list is then saved for the
        // current shop. Without a driver nothing is recorded and AfterPick goes to the menu.
        driver->CurSelectSkillIds.push_back(row.id);
        PlayerInfo::Instance().SetActivityShopSkill(PlayerInfo::Instance().ActivityShop, driver->CurSelectSkillIds);
    }
    AfterPick();
}

void CheckpointOverPanel::AfterPick() {
    const ActivityManager* driver = ActivityManager::Instance();
    if (driver && driver->IsNextLevel > 0) return NextPick();
    GoToMenu();
}

void CheckpointOverPanel::GoToMenu() {
    GameManager& game = GameManager::Instance();
    // After a video or a gem deal the flag is false, and both settings stay as they are for the
    // loading.
    if (isShowInsertAd) {
        game.IsVideoProtection = false;
        game.LoadingInsertAdType = InsertAdType::ActivityWin;
    }
    SceneName::LoadGame(MenuScene);
}

void CheckpointOverPanel::ChangeGemNum() {
    if (engine::Text* gems = txt_GemNum.Get())
        gems->SetText(std::to_string(static_cast<int>(PlayerInfo::Instance().PlayerGem)));
}

// The video button is checked again before dealing, as the video just watched may have been the
// last one ready.
void CheckpointOverPanel::NewDeal() {
    RefreshVideoButton();
    Deal();
}

void CheckpointOverPanel::OnVideoClick() {
    SoundManager::Instance().Click();
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseAdsEvent(AdEvent(AnalyticsEvent::AdStageClick), true);
    // The button may have been shown while a video was still ready, so this is asked again on the
    // tap. If there is none, a dialog says so, and its callback puts the mask back just before
    // this panel.
    if (!sdk.HasVideoAD(ADPAGE::MAIN)) {
        ActivityDialog* dialog = ActivityDialog::Instance();
        if (!dialog) return;
        engine::Ref<CheckpointOverPanel> self = *this;
        dialog->ShowDialog(GameData::Instance().GetLanguage(NoVideoText), [self] {
            CheckpointOverPanel* panel = self.Get();
            ActivityUIManager* hud = ActivityUIManager::Instance();
            if (!panel || !hud) return;
            hud->ShowMask();
            hud->SetSiblingIndex(panel->GetNode().SiblingIndex() - 1);
        });
        return;
    }
    sdk.FireBaseAdsEvent(AdEvent(AnalyticsEvent::AdStageShow), true);
    GameManager::Instance().IsVideoProtection = true;
    isShowInsertAd = false;
    // The panel may be gone when the video returns; then there is neither a finish event nor a
    // deal.
    engine::Ref<CheckpointOverPanel> self = *this;
    // An unfinished video deals anew all the same.
    sdk.ShowVideoAD(ADPAGE::MAIN, [self] {
        CheckpointOverPanel* panel = self.Get();
        if (!panel) return;
        NimSDK::Instance().FireBaseAdsEvent(AdEvent(AnalyticsEvent::AdStageFinish), true);
        panel->NewDeal();
    });
}

void CheckpointOverPanel::OnGemClick() {
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    // A balance equal to the price is enough: with a price of 20, 20 gems buy a deal and leave 0,
    // while 19 open the gem panel.
    if (player.PlayerGem < changeSkillGem) return OpenGemPanel();
    player.ChangePropCount(PropGems, -changeSkillGem);
    // The counter is written by hand after the payment, before the new cards come.
    ChangeGemNum();
    isShowInsertAd = false;
    NewDeal();
}

void CheckpointOverPanel::OpenGemPanel() {
    engine::Ref<engine::Node> self = GetNode();
    // The gem panel opens only after this one has popped down, and this node is switched off last.
    // The count of level-ups and the dealt cards are not touched.
    AnimTween::WindowPopDown(GetNode(), [self] {
        ActivityBuyGemPanel* gems = ActivityBuyGemPanel::Instance();
        ActivityUIManager* hud = ActivityUIManager::Instance();
        if (gems && hud) hud->SetSiblingIndex(gems->GetNode().SiblingIndex() - 1);
        if (gems) gems->InitBuyGem(GemPanelFromSkillChoice);
        if (engine::Node* n = self.Get()) n->SetActive(false);
    });
}

// Only the view changes: the dealt cards stay in their own container, so the same deal is there on
// return. The list is refilled each time and thus includes picks made since it was last open.
void CheckpointOverPanel::ShowChosen() {
    SoundManager::Instance().Click();
    if (engine::Node* view = selectSkillObj.Get()) view->SetActive(false);
    if (engine::Node* list = selectedSkills.Get()) list->SetActive(true);
    engine::Node* holder = skillParent.Get();
    const ActivityManager* driver = ActivityManager::Instance();
    if (!holder || !driver) return;
    ClearCards(*holder);
    FillSkillGrid(*holder, driver->CurSelectSkillIds);
}

void CheckpointOverPanel::HideChosen() {
    SoundManager::Instance().Close();
    if (engine::Node* holder = skillParent.Get()) ClearCards(*holder);
    if (engine::Node* view = selectSkillObj.Get()) view->SetActive(true);
    if (engine::Node* list = selectedSkills.Get()) list->SetActive(false);
}

}  // namespace ladle
