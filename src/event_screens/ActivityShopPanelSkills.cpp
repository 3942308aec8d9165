// The start-skill page and the way into an event level: the deal, its rerolls for a video or gems, and the level
// that loads with the chosen skill.
#include "event_screens/ActivityShopPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "event_screens/ActivityShopInfo.h"
#include "event_screens/SkillCards.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "store/UIBuyGemPanel.h"

namespace ladle {

namespace {

// The remote value must be exactly the text "true" for the video reroll to be offered.
constexpr const char* VideoSwitch = RemoteKey::SkillRefresh;
constexpr const char* VideoPage = "main";
constexpr int NoVideoText = 8993;

}  // namespace

// Skills are dealt before the info page closes, because the deal decides which page follows: with
// cards the start-skill page, without them the level itself. Progress 1 means that the run is at
// its first level.
void ActivityShopPanel::OnActivityChallenge() {
    PlayerInfo& player = PlayerInfo::Instance();
    bool showSkill = player.GetActivityShopProgess(player.ActivityShop) == 1;
    if (showSkill) {
        ClearSkillCards();
        if (engine::Button* video = btnVideoSkillChange.Get()) {
            const bool ready = VideoRerollReady();
            video->GetNode().SetActive(ready);
            // Without the video button the gem button is the only reroll left, so it moves to x 0.
            if (!ready) CentreGemReroll();
        }
        DealStartSkills();
        // A first level without candidates has nothing to choose: the run starts without a skill.
        if (dealt_.empty()) {
            showSkill = false;
            // Empties the stored skills, because OnSkillCallback with null leaves them as they are
            // and the run would start with those of an earlier one.
            player.SetActivityShopSkill(player.ActivityShop, {});
        }
    }
    ActivityShopInfo* info = activityShopInfo.Get();
    if (!info) {
        if (!showSkill) OnSkillCallback(nullptr);
        return;
    }
    // The next page waits for the end of the pop-down. The panel is held by a Ref, since it may be
    // destroyed before the animation ends.
    AnimTween::WindowPopDown(info->GetNode(), [self = engine::Ref<ActivityShopPanel>(this), showSkill] {
        ActivityShopPanel* panel = self.Get();
        if (!panel) return;
        if (showSkill) {
            panel->ShowOnly(panel->selectActivityBuff.Get());
            panel->ChangePlayerGem();
            if (engine::Node* page = panel->selectActivityBuff.Get()) AnimTween::WindowPopUp(*page);
        } else {
            panel->ShowOnly(nullptr);
            panel->OnSkillCallback(nullptr);
        }
    });
}

bool ActivityShopPanel::VideoRerollReady() const {
    NimSDK& sdk = NimSDK::Instance();
    return sdk.TrygetConfigValue(VideoSwitch) == "true" && sdk.HasVideoAD(VideoPage);
}

// Changes x alone; the button keeps its height on the page.
void ActivityShopPanel::CentreGemReroll() {
    if (engine::Button* gem = btnGemSkillChange.Get()) {
        const engine::vec3 at = gem->GetNode().LocalPosition();
        gem->GetNode().SetLocalPosition(engine::vec3(0, at.y, 0));
    }
}

// Cards and dealt_ are cleared together, so that DealtSkills does not report skills that are no
// longer on the page.
void ActivityShopPanel::ClearSkillCards() {
    if (engine::Node* container = skillContainer.Get()) ClearCards(*container);
    dealt_.clear();
}

// Both rerolls end here. The old cards go first, as DealStartSkills only adds to the container.
void ActivityShopPanel::OnSkillCallback() {
    ClearSkillCards();
    if (engine::Button* video = btnVideoSkillChange.Get()) {
        video->GetNode().SetActive(false);
        if (VideoRerollReady()) video->GetNode().SetActive(true);
    }
    DealStartSkills();
}

void ActivityShopPanel::DealStartSkills() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = player.ActivityShop;
    // The candidates are read afresh for each deal, so a reroll can bring back skills from the
    // deal before.
    activitySkillIds = GameData::Instance().GetActivitySkill(shop, player.GetActivityShopProgess(shop));
    // Fewer candidates than cards deal those there are; with none the page offers no card, and the run starts
    // without a start skill from the info page's next challenge.
    dealt_ = DealSkills(activitySkillIds, DealSize(false), engine::app().Rand());
    // Leaves in activitySkillIds the candidates that were not dealt, until the next deal replaces
    // the list.
    for (int id : dealt_)
        std::erase(activitySkillIds, id);
    if (engine::Node* container = skillContainer.Get()) DealCards(*container, dealt_, this);
}

// The click event is sent even when no video is ready; the show event only just before the video
// is requested, and the finish event from its callback, together with the new deal.
void ActivityShopPanel::OnVideoSkillChange() {
    SoundManager::Instance().Click();
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseAdsEvent("Ad_Reward_SkillRefresh_Click", true);
    if (!sdk.HasVideoAD(VideoPage)) {
        if (MenuUIManager* menu = MenuUIManager::Instance())
            menu->ShowDialog(DialogType::TYPEONE, GameData::Instance().GetLanguage(NoVideoText));
        return;
    }
    sdk.FireBaseAdsEvent("Ad_Reward_SkillRefresh_Show", true);
    sdk.ShowVideoAD(VideoPage, [self = engine::Ref<ActivityShopPanel>(this)] {
        ActivityShopPanel* panel = self.Get();
        if (!panel) return;
        NimSDK& bridge = NimSDK::Instance();
        bridge.FireBaseAdsEvent("Ad_Reward_SkillRefresh_Finish", true);
        panel->OnSkillCallback();
        // The video just watched may have been the last one ready. The button then goes and the
        // gem reroll takes the middle.
        if (!bridge.HasVideoAD(VideoPage)) {
            if (engine::Button* video = panel->btnVideoSkillChange.Get()) video->GetNode().SetActive(false);
            panel->CentreGemReroll();
        }
    });
}

void ActivityShopPanel::OnGemSkillChange() {
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    // A balance equal to the price is enough: with a price of 20, 20 gems pay and 19 open the
    // purchase panel.
    if (player.PlayerGem < changeSkillGem) {
        if (UIBuyGemPanel* buy = UIBuyGemPanel::Instance()) buy->InitBuyGem(UIBuyGemPanel::Caller::ActivityShopPanel);
        return;
    }
    // The price is taken before the new deal, and the counters are updated after it is taken, so
    // that they show what is left.
    player.ChangePropCount(2, -changeSkillGem);
    ChangePlayerGem();
    OnSkillCallback();
}

// Each entry into a level comes through here, at the first level or later in a run. The game type
// and the challenge flag are set before the scene loads.
void ActivityShopPanel::OnSkillCallback(const SkillData* skillData) {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    game.GameType = GameType::ActivityGame;
    player.ActivityChallenge = true;
    if (skillData) player.SetActivityShopSkill(player.ActivityShop, {skillData->id});
    // Counts entries into event levels, not finished ones: going on at a later level of the same
    // run adds one as well.
    player.PlayActivityShopCount = player.PlayActivityShopCount + 1;
    const int count = player.PlayActivityShopCount;
    NimSDK& sdk = NimSDK::Instance();
    if (count == 3) {
        sdk.AdjustEvent(AdjustToken::ThirdEventRestaurant.event, "0");
        player.SetAdjustOnlyEvent(AdjustToken::ThirdEventRestaurant.once);
        sdk.FireBaseEvent(AnalyticsEvent::Complete3MagicEvent, "");
    }
    // The bounds keep the index within 0 to 2. The third entry sends this event in addition to
    // those above.
    if (count >= 1 && count <= 3) sdk.FireBaseEvent(AnalyticsEvent::MagicFinish[count - 1], "");
    // A scene name that is already set is used as it is; the saved restaurant decides only when it
    // is empty.
    if (loadSceneName.empty()) loadSceneName = Tools::GetActivitySceneName(player.ActivityShop);
    SceneName::LoadGame(loadSceneName);
}

}  // namespace ladle
