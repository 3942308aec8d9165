/*
 * Presents the first-purchase gift and either sends the player to the store or pays the gift out,
 * depending on PlayerInfo's IsFirstPurch and IsGetFirst. Show opens the panel, lets Init fill in
 * the rewards and labels the button; OnBuyGetClick then takes one of the two routes. Init also
 * stores the reward string in str_Award, which the payout uses, so it must run before the gift is
 * collected. Closing goes through Close(bool), whose flag decides whether the menu's next pop-up
 * may follow.
 */
#include "store/FirstPurchPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardAnimPanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/GameStorePanel.h"

#include <fmt/format.h>

namespace ladle {

namespace {
constexpr int TitleText = 10999;
constexpr int GoToStoreText = 11015;
constexpr int CollectText = 11016;
constexpr int RewardPlaces = 3;
constexpr const char* GiftKey = "topup_reward";
constexpr const char* LeaveGuideEvent = "New_64_Finish";
}  // namespace

FirstPurchPanel* FirstPurchPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::FirstPurchPanel);
}

void FirstPurchPanel::OnCreate() {
    engine::Node& root = GetNode();
    CloseBtn = Tools::Find<engine::Button>(&root, "Close");
    BuyGetBtn = Tools::Find<engine::Button>(&root, "Button");
    InfoImg = Tools::Find<engine::Image>(&root, "Info");
    TitleTxt = Tools::Find<engine::Text>(&root, "Title");
    // Filled once. A point that is not found is skipped, so the list can hold fewer than three
    // places, and Init compares its length with the number of rewards.
    if (trans_AwardPointList.empty())
        for (int i = 1; i <= RewardPlaces; ++i)
            if (engine::Node* point = root.Find(fmt::format("point{}", i))) trans_AwardPointList.emplace_back(*point);
    Bind(CloseBtn.Get(), [this] {
        PlayerInfo::Instance().SetGuideFireBaseEvent(LeaveGuideEvent);
        Close(true);
    });
    Bind(BuyGetBtn.Get(), [this] { OnBuyGetClick(); });
}

void FirstPurchPanel::Init() {
    if (engine::Image* info = InfoImg.Get()) {
        info->SetSprite(ResourcesManager::Instance().GetSprite(
            GameManager::Instance().languageType() == LanguageType::Chinese ? "FirstInfo_CN" : "FirstInfo_EN"));
        info->SetNativeSize();
    }
    // Kept as a member because OnBuyGetClick pays out this same string, so what is shown and what
    // is granted agree.
    str_Award = GameData::Instance().GetGlableDateValue(GiftKey);
    if (engine::Text* title = TitleTxt.Get()) title->SetText(GameData::Instance().GetLanguage(TitleText));
    const std::vector<std::string> entries = SplitCell(str_Award, ";");
    // Places and rewards are paired by index, so the counts must match exactly. Otherwise the
    // places keep the numbers and pictures they already have.
    if (entries.size() != trans_AwardPointList.size()) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An entry starts with an id and an amount: "2,20" writes "×20" and shows the picture of
        // id 2. A missing amount leaves a bare "×", and an id that does not parse or has no sprite
        // leaves the icon unchanged.
        const std::vector<std::string> fields = SplitCell(entries[i], ",");
        engine::Node* point = trans_AwardPointList[i].Get();
        if (!point) continue;
        if (engine::Text* num = Tools::Find<engine::Text>(point, "txt_Num"))
            num->SetText("×" + (fields.size() > 1 ? fields[1] : std::string()));
        // Each place shows the picture of what it holds.
        if (engine::Image* icon = Tools::Find<engine::Image>(point, "Icon"); icon && !fields.empty())
            if (const std::optional<int> id = ParseInt(fields[0]))
                if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetPropSprite(*id))
                    icon->SetSprite(sprite);
    }
}

void FirstPurchPanel::Show() {
    Open();
    MainMenuPanel::RecheckHold();
    Init();
    if (engine::Button* button = BuyGetBtn.Get()) {
        // A collected gift switches the button off, so each showing has to switch it on again.
        button->SetInteractable(true);
        if (engine::Text* label = Tools::Find<engine::Text>(&button->GetNode(), "Text"))
            label->SetText(
                GameData::Instance().GetLanguage(PlayerInfo::Instance().IsFirstPurch ? CollectText : GoToStoreText));
    }
}

void FirstPurchPanel::OnPoppedUp() {
    if (engine::Button* button = BuyGetBtn.Get()) tween_BtnTips = AnimTween::Breathe(button->GetNode());
}

// Called from both the button and Close, so it may run twice in a row; the second time there is no
// tween left to end. The scale is reset because the pulse can stop at any size.
void FirstPurchPanel::StopBreathing() {
    if (engine::Tween* tween = tween_BtnTips.Get()) tween->Kill();
    tween_BtnTips = nullptr;
    if (engine::Button* button = BuyGetBtn.Get()) button->GetNode().SetLocalScale(1);
}

void FirstPurchPanel::OnBuyGetClick() {
    GameManager::Instance().Que_GameShowPopView.clear();
    SoundManager::Instance().Click();
    StopBreathing();
    PlayerInfo& player = PlayerInfo::Instance();
    // IsFirstPurch is true once a purchase has been made. Until then the button only leads to the
    // store's packages, and the gift stays uncollected for a later visit.
    if (!player.IsFirstPurch) {
        NimSDK::Instance().FireBaseEvent("NovicePackage_click", "");
        player.SetGuideFireBaseEvent(LeaveGuideEvent);
        Close(false);
        if (GameStorePanel* store = GameStorePanel::Instance()) store->InitShopPanel(ShopType::Package, false, false);
        return;
    }
    // Stops a gift that is already collected from being paid again.
    if (player.IsGetFirst) return;
    if (engine::Button* button = BuyGetBtn.Get()) button->SetInteractable(false);
    engine::Ref<FirstPurchPanel> self = *this;
    // Works on the menu bar even if this panel has gone; only the closing step needs the panel.
    auto done = [self] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
            SetShown(bar->btnFirstPurch, false);
            bar->RefreshFirstPurchBtnShow();
        }
        if (FirstPurchPanel* panel = self.Get()) panel->Close(false);
    };
    if (RewardAnimPanel* anim = RewardAnimPanel::Instance()) {
        anim->ChangePropAnim(trans_AwardPointList, str_Award, done, 0, true);
    } else {
        player.GrantReward(str_Award);
    }
    // Collected in the same step as the grant, so that leaving during the flight cannot collect it again.
    player.IsGetFirst = true;
    // Without the animation panel nobody else would call `done`. It runs after IsGetFirst is set,
    // so the menu button is refreshed with the gift already marked as collected.
    if (!RewardAnimPanel::Instance()) done();
}

// This overload hides the base class's Close, hence the qualified call below. The callback
// captures just the flag and not the panel, so it does not depend on the panel still being there.
void FirstPurchPanel::Close(bool iSCloseBtnClick) {
    SoundManager::Instance().Close();
    StopBreathing();
    Popup::Close([iSCloseBtnClick] {
        MainMenuPanel::RecheckHold();
        if (iSCloseBtnClick)
            if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowGamePopView(false);
    });
}

}  // namespace ladle
