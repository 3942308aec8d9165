/*
 * Runs the lose panel of an event run, from showing it to leaving for the menu. InitGameLose
 * resets the panel, loads and builds the level path, and decides which revive buttons are offered.
 * A paid or video revive passes through Revive, which marks the revive, moves the progress back
 * and then calls ReturnMap; starting again resets the progress and calls ReturnMap directly.
 * ReturnMap sets leaving_, which shuts out further presses and late video callbacks until the
 * panel is opened again.
 */
#include "event_screens/ActivityShopLose.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityBuyGemPanel.h"
#include "event_screens/ActivityDialog.h"
#include "event_screens/ActivityShopProgressItem.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/UIManagerBase.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"

namespace ladle {

namespace {
constexpr int NoVideoText = 8993;
constexpr const char* MenuScene = "002-GameMenu";
}  // namespace

ActivityShopLose* ActivityShopLose::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "ActivityShopLose",
                       "Get ActivityShopLose Panel Is Null");
}

void ActivityShopLose::OnCreate() {
    engine::Node& root = GetNode();
    txt_Level = Tools::Find<engine::Text>(&root, "Title/LevelNum");
    rect_Progess = Tools::Find<engine::ScrollView>(&root, "ActivityShopProgess");
    trans_Content = root.Find("ActivityShopProgess/Viewport/Content");
    btn_Video = Tools::Find<engine::Button>(&root, "Horizontal/btnVideoResurrection");
    btn_Gem = Tools::Find<engine::Button>(&root, "Horizontal/btnGemResurrection");
    btn_ReturnLevelOne = Tools::Find<engine::Button>(&root, "btnLevelOne");
    Flag = root.Find("ActivityShopProgess/Viewport/Img_ResurrectionFlag");
    // Taken once at creation, so that opening the panel repeatedly fits the flag from its designed
    // place instead of from the last fitted one.
    if (engine::Node* flag = Flag.Get()) flagDesigned_ = flag->LocalPosition();
    for (engine::Button* b : {btn_Video.Get(), btn_Gem.Get(), btn_ReturnLevelOne.Get()})
        if (b) b->onClick.Add(*this, [this, b] { OnBtnClick(b); });
    // This one value is both shown on the button and charged in OnBtnClick. Text that does not
    // parse as a number gives 0.
    GemNum = ParseInt(GameData::Instance().GetGlableDateValue("ActivityShopResurreGem")).value_or(0);
    if (auto* price = Tools::Find<engine::Text>(btn_Gem.Get() ? &btn_Gem->GetNode() : nullptr, "Gem/GemNum"))
        price->SetText(std::to_string(GemNum));
}

void ActivityShopLose::InitGameLose(bool quit) {
    isGameQuite = quit;
    // Must be cleared on each opening, or a panel left once would ignore its buttons.
    leaving_ = false;
    engine::Node& root = GetNode();
    // A tween still running on the panel from before would work against the pop-up started below.
    engine::Tw::Kill(root);
    root.SetActive(true);
    SetItemScaleByCanvasRote();
    if (engine::Node* flag = Flag.Get()) flag->SetActive(false);
    // Hidden until the conditions for a video have been checked further down.
    if (engine::Button* b = btn_Video.Get()) b->GetNode().SetActive(false);
    AnimTween::WindowPopUp(root);
    if (ActivityUIManager* ui = ActivityUIManager::Instance()) {
        ui->ShowMask();
        // The manager gets the index just below the panel's own: a panel at 6 gives 5. The
        // dialog's callback in OnBtnClick repeats this, so the two places must stay in step.
        ui->SetSiblingIndex(root.SiblingIndex() - 1);
    }

    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = player.ActivityShop;
    ActivityLevelPath::Load(shop, chapters, skillChooseDatas);
    ActivityLevelPath::SetScrolls(rect_Progess.Get(), static_cast<int>(chapters.size()));
    if (engine::Text* t = txt_Level.Get()) t->SetText(std::to_string(player.ActivityLevel.Get()));

    // A revive leads to the first level of the current group. In the first group that is no better
    // than the free restart, so both revive buttons are hidden there; from group 2 on the gem
    // button shows.
    const bool later = Tools::GetActityShopGroup(shop, player.ActivityLevel) >= 2;
    NimSDK& sdk = NimSDK::Instance();
    if (engine::Button* b = btn_Gem.Get()) b->GetNode().SetActive(later);
    // The video button needs three things at once: a later group, a remote setting that is exactly
    // the text "true", and a video that is ready now.
    if (engine::Button* b = btn_Video.Get())
        b->GetNode().SetActive(later && sdk.TrygetConfigValue(RemoteKey::MagicRevive) == "true" &&
                               sdk.HasVideoAD(ADPAGE::MAIN));
    StartRoutine(CreateItem(0.1f));
}

engine::Routine ActivityShopLose::CreateItem(float timer) {
    // The build writes the row with the flag into flagRow_, which OnFrame then follows.
    return ActivityLevelPath::Build(trans_Content, Flag, &activityShopProgressItems, chapters, skillChooseDatas, timer,
                                    &flagRow_);
}

void ActivityShopLose::OnFrame(float) {
    if (engine::Node* flag = Flag.Get(); flag && flag->ActiveSelf())
        ActivityLevelPath::FollowFlag(flag, flagRow_.Get());
}

void ActivityShopLose::SetItemScaleByCanvasRote() {
    engine::Node* view = rect_Progess ? &rect_Progess->GetNode() : nullptr;
    ActivityLevelPath::FitToScreen(view ? std::vector<engine::Node*>{view} : std::vector<engine::Node*>{}, Flag.Get(),
                                   flagDesigned_);
}

void ActivityShopLose::OnBtnClick(engine::Button* sender) {
    // Once the panel is on its way to the menu, a second press must not pay or reset again.
    if (leaving_ || !sender) return;
    NimSDK& sdk = NimSDK::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    if (sender == btn_Video.Get()) {
        // Three events mark the steps: Click for every press, Show when a video is ready, Finish
        // when its callback grants the revive.
        sdk.FireBaseAdsEvent("Ad_Reward_MagicRevive_Click", true);
        // Asked again although the button was shown only with a video ready, since that can change
        // while the panel stands open.
        if (!sdk.HasVideoAD(ADPAGE::MAIN)) {
            if (ActivityDialog* dialog = ActivityDialog::Instance())
                dialog->ShowDialog(GameData::Instance().GetLanguage(NoVideoText), [] {
                    // Both are looked up when the dialog calls back, not captured, so nothing is
                    // touched if either is missing by then.
                    ActivityShopLose* lose = ActivityShopLose::Instance();
                    ActivityUIManager* ui = ActivityUIManager::Instance();
                    if (lose && ui) ui->SetSiblingIndex(lose->GetNode().SiblingIndex() - 1);
                });
            return;
        }
        sdk.FireBaseAdsEvent("Ad_Reward_MagicRevive_Show", true);
        // The callback comes later, so it holds a reference it can test instead of a bare pointer
        // to the panel.
        engine::Ref<ActivityShopLose> self = *this;
        sdk.ShowVideoAD(ADPAGE::MAIN, [self] {
            if (ActivityShopLose* lose = self.Get()) lose->OnVideoFinished();
        });
        return;
    }
    if (sender == btn_Gem.Get()) {
        // Having exactly the price is enough: at a price of 30, 30 gems revive and leave 0, while
        // 29 open the purchase. That path returns without setting leaving_, so the player can
        // press again after buying.
        if (player.PlayerGem < GemNum) {
            if (ActivityBuyGemPanel* gems = ActivityBuyGemPanel::Instance())
                gems->InitBuyGem(ActivityBuyGemPanel::FromLose);
            return;
        }
        // The gems go first, then Revive sets leaving_ within the same call, so a further press
        // cannot charge twice.
        player.PlayerGem = player.PlayerGem - GemNum;
        return Revive();
    }
    if (sender == btn_ReturnLevelOne.Get()) {
        // The reset comes before ReturnMap, which starts loading the menu.
        GameManager::Instance().RestActivityShopProgess(player.ActivityShop);
        ReturnMap(true);
    }
}

void ActivityShopLose::OnVideoFinished() {
    // The revive is granted whether or not the video was watched to the end.
    if (leaving_) return;
    NimSDK::Instance().FireBaseAdsEvent("Ad_Reward_MagicRevive_Finish", true);
    Revive();
}

void ActivityShopLose::Revive() {
    // The order matters: flag and level are stored before ReturnMap starts the scene load.
    PlayerInfo::Instance().SetActivityShop_IsResurrection(PlayerInfo::Instance().ActivityShop, true);
    ReturnResurrectionLevel();
    ReturnMap(false);
}

void ActivityShopLose::ReturnResurrectionLevel() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Worked out from the level reached so far, then stored over it. If a group starts at level 6,
    // a loss at level 8 stores 6.
    const int level = Tools::GetResurrectionLevel(player.ActivityShop, player.ActivityLevel);
    if (GameManager::Instance().IsDebug) engine::Log::Debug("当前返回的复活点====> {}", level);
    player.SetActivityShopProgess(player.ActivityShop, level);
}

void ActivityShopLose::ReturnMap(bool showVideo) {
    // Set first, so that nothing pressed during the load gets through OnBtnClick.
    leaving_ = true;
    GameManager& game = GameManager::Instance();
    // Turned round on purpose: a revive passes false and sets the protection, a restart passes
    // true and clears it.
    game.IsVideoProtection = !showVideo;
    game.LoadingInsertAdType = isGameQuite ? InsertAdType::ActivityQuite : InsertAdType::ActivityLose;
    PlayerInfo::Instance().CurrentPlayActivityShopId = 0;
    game.ActivitySettlementShowActivityShop = true;
    game.GameContinue = false;
    game.IsActivityShopFinsh = true;
    // Comes last, after the state for the menu has been written above.
    SceneName::LoadGame(MenuScene);
}

}  // namespace ladle
