/*
 * Collects a star rating and turns it into either a thank-you message or a reward followed by the
 * store page. A star press sets StarCount, ShowStars redraws the panel from it, and OpenRate
 * branches on it. A high rating runs through FlyReward and CloseToStore; a low one and the close
 * button share RatePanelHide. The player's Rate is the guard: once it is 1, the pop-up no longer
 * opens and the reward is not paid again.
 */
#include "menu/RatePanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/GameMaskPanel.h"
#include "menu/GameSettingPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RigClips.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

#include <cstdlib>

namespace ladle {

namespace {

constexpr int LowRatingText = 12036;  // thanks, and how to tell us what to do better
constexpr int CoinId = 1;
constexpr const char* RewardObject = "RewardTarget";
constexpr const char* HitSound = "MainMenu_Fly_ToHit";
/// Where the reward appears beside the submit button, in world units, and how it rises and flies.
constexpr engine::vec2 RewardOffset{0.8f, 1.0f};
constexpr float RiseBy = 15;
constexpr float RiseSeconds = 1;
constexpr float FlySecondsPerUnit = 0.08f;
constexpr float FlyScale = 0.5f;

}  // namespace

RatePanel* RatePanel::Instance() {
    return MenuPanel(_instance, MenuPanels::RatePanel);
}

void RatePanel::OnCreate() {
    engine::Node& root = GetNode();
    rateChef = Tools::Find<engine::Rig>(&root, "RateChef");
    mClose = Tools::Find<engine::Button>(&root, "Close");
    btn_Submit = Tools::Find<engine::Button>(&root, "Btn_Submit");
    trans_Star = root.Find("Star");
    obj_DisSubmit = root.Find("DisSubmit");
    if (engine::Node* stars = trans_Star.Get())
        for (int i = 0; i < stars->ChildCount(); ++i) {
            engine::Node& star = stars->Child(i);
            // The handler holds a Ref and not a bare pointer, so a press does nothing if the
            // star's node has gone.
            Bind(star.Get<engine::Button>(), [this, ref = engine::Ref<engine::Node>(star)] {
                if (engine::Node* sender = ref.Get()) OnStarBtnClick(*sender);
            });
        }
    Bind(mClose.Get(), [this] { RatePanelHideClick(); });
    Bind(btn_Submit.Get(), [this] { OpenRate(); });
}

void RatePanel::InitRatePanel(bool continueSetting) {
    // OpenRate sets this for a high rating alone, so after a low rating or a plain close the
    // pop-up can open again.
    if (PlayerInfo::Instance().Rate == 1) return;
    isContinueSetting = continueSetting;
    Open();
    MainMenuPanel::RecheckHold();
    // The figure takes the current chef's skeleton. If the rig, the chef or the data is missing,
    // this step is skipped and the rating works without it.
    if (engine::Rig* chef = rateChef.Get())
        if (const ChefData* current = ChefManager::Instance().curChefData())
            if (engine::Ref<engine::RigData> data = ResourcesManager::Instance().GetSkeletonData(current->spine_Pre)) {
                chef->SetData(data);
                chef->Initialize(true);
                PlayClipOrIdle(chef, "pingjia", false);
            }
    // A choice left from an earlier opening is dropped, which also hides the submit button until a
    // star is pressed.
    StarCount = 0;
    ShowStars();
}

// Children count from 0 and stars from 1: a StarCount of 3 lights children 0, 1 and 2. The
// children must therefore stand in the order of their number names, or the pressed star would not
// be the last one lit.
void RatePanel::ShowStars() {
    if (engine::Node* stars = trans_Star.Get())
        for (int i = 0; i < stars->ChildCount(); ++i)
            if (engine::Node* lit = stars->Child(i).Find("Icon")) lit->SetActive(i < StarCount);
    // The submit button and its disabled look swap places, so with no star chosen there is no
    // button to press.
    if (engine::Node* off = obj_DisSubmit.Get()) off->SetActive(StarCount == 0);
    if (engine::Button* submit = btn_Submit.Get()) submit->GetNode().SetActive(StarCount > 0);
}

// The count is replaced, not added to: pressing 2 after 5 leaves two stars. A name that does not
// start with a number reads as 0 and clears them.
void RatePanel::OnStarBtnClick(engine::Node& sender) {
    SoundManager::Instance().Click();
    // The template names each star button by its count.
    StarCount = std::atoi(sender.Name().c_str());
    ShowStars();
}

void RatePanel::OpenRate() {
    // Submitting empties the pop-up queue for high and low ratings alike; the close button leaves
    // it alone.
    GameManager::Instance().Que_GameShowPopView.clear();
    SoundManager::Instance().Click();
    NimSDK::Instance().FireBaseEvent("RateSubmit", "");
    // Three stars end here and four go on. Rate is left untouched on this path.
    if (StarCount < HighRating) {
        if (MenuUIManager* menu = MenuUIManager::Instance())
            menu->ShowDialog(DialogType::TYPEONE, GameData::Instance().GetLanguage(LowRatingText));
        RatePanelHide();
        return;
    }
    PlayerInfo& player = PlayerInfo::Instance();
    // The pop-up stays open while the reward flies, so submit can be pressed again; the second
    // press finds Rate at 1 and stops here, before paying twice.
    if (player.Rate != 0) return;
    player.Rate = 1;
    const std::vector<std::string> reward =
        Tools::StringSplitEx(GameData::Instance().GetGlableDateValue("Rate_reward"), ",");
    // The setting reads "id,count": "1,50" pays 50 of id 1, the coins. A missing part becomes 0,
    // and then nothing is paid.
    const int id = reward.empty() ? 0 : std::atoi(reward[0].c_str());
    const int count = reward.size() > 1 ? std::atoi(reward[1].c_str()) : 0;
    // Paid before the flight, which is for show, so a flight that cannot start or breaks off costs
    // the player nothing.
    if (id > 0 && count > 0) player.ChangePropCount(id, count);
    FlyReward(id, count);
}

void RatePanel::FlyReward(int id, int count) {
    engine::Node* reward = ResourcesManager::Instance().GetObject(RewardObject);
    engine::Button* submit = btn_Submit.Get();
    MainMenuPanel* bar = MainMenuPanel::Instance();
    engine::Node* target = bar ? bar->diamondsPoint.Get() : nullptr;
    // Without an icon, a start, a target or a parent there is no flight: the counters are
    // refreshed at once and the store page follows as usual. An icon already fetched is destroyed
    // here, as no landing would do it.
    if (!reward || !submit || !target || !GetNode().Parent()) {
        if (reward) reward->Destroy();
        if (bar) {
            bar->ChangePlayerCoin();
            bar->ChangePlayerGem();
        }
        CloseToStore();
        return;
    }
    if (engine::Image* icon = Tools::Find<engine::Image>(reward, "Image"))
        icon->SetSprite(ResourcesManager::Instance().GetSprite(id == CoinId ? "GameGold" : "Diamonds"));
    if (engine::Text* text = Tools::Find<engine::Text>(reward, "Text")) text->SetText(fmt::format("+{}", count));
    // The parent is set first because the local rotation and scale below count against it.
    reward->SetParent(GetNode().Parent());
    const engine::vec3 from = submit->GetNode().Position();
    reward->SetPosition(engine::vec3(from.x + RewardOffset.x, from.y + RewardOffset.y, from.z));
    reward->SetLocalRotation(0);
    reward->SetLocalScale(1);

    // The nodes can be destroyed during the flight, so the callbacks hold Refs and check them
    // again before use.
    const engine::Ref<engine::Node> flying(*reward);
    const engine::Ref<engine::Node> point(*target);
    engine::Sequence& flight = engine::Tw::NewSequence(*reward);
    // The rise is in local units, unlike the world offset above.
    flight.Append(engine::Tw::LocalMoveY(*reward, reward->LocalPosition().y + RiseBy, RiseSeconds));
    flight.AppendCallback([this, flying, point] {
        engine::Node* node = flying.Get();
        engine::Node* to = point.Get();
        if (!node || !to) return;
        const engine::vec3 end = to->Position();
        // Measured after the rise, from where the icon then is. The time grows with the distance,
        // so the average speed stays the same: 5 units take 5 * 0.08 = 0.4 seconds.
        const float seconds = FlySecondsPerUnit * glm::length(engine::vec2(end.x, end.y) -
                                                              engine::vec2(node->Position().x, node->Position().y));
        engine::Tw::Scale(*node, FlyScale, seconds).SetEase(engine::Ease::Flash).SetOwner(*node);
        AnimTween::MoveTo(*node, end, seconds)
            .SetEase(engine::Ease::Flash)
            .SetOwner(*this)
            .OnComplete([this, flying, point] {
                if (engine::Node* done = flying.Get()) done->Destroy();
                SoundManager::Instance().PlayEffectSound(HitSound);
                if (engine::Node* gem = point.Get())
                    if (engine::Rig* shine = gem->GetInChildren<engine::Rig>(); shine && shine->HasClip("huode"))
                        shine->SetAnimation(0, "huode", false);
                // Both counters: the reward may be coins as well as gems.
                if (MainMenuPanel* menuBar = MainMenuPanel::Instance()) {
                    menuBar->ChangePlayerCoin();
                    menuBar->ChangePlayerGem();
                }
                CloseToStore();
            });
    });
}

void RatePanel::CloseToStore() {
    // The page opens from the close's callback, after the bar has been rechecked; an empty address
    // just closes the pop-up.
    Close([] {
        MainMenuPanel::RecheckHold();
        const std::string page = NimSDK::RateUrl();
        if (!page.empty()) engine::app().OpenUrl(page);
    });
}

void RatePanel::RatePanelHideClick() {
    SoundManager::Instance().Close();
    RatePanelHide();
}

void RatePanel::RatePanelHide() {
    // The flag is copied into the callback, so a later change to the member cannot alter where
    // this close leads.
    Close([continueSetting = isContinueSetting] {
        if (continueSetting) {
            if (GameSettingPanel* settings = GameSettingPanel::Instance()) settings->InitSettingPanel();
            // Back in the settings, the menu bar is not rechecked here and the pop-up chain does
            // not go on.
            return;
        }
        MainMenuPanel::RecheckHold();
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowGamePopView(false);
    });
}

}  // namespace ladle
