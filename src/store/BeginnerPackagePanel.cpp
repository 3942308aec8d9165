/*
 * Shows the beginner pack as a menu pop-up, starts its in-app purchase and hands out the rewards
 * once the purchase is confirmed. OnCreate wires the parts and looks up the product row that the
 * later steps read through mIap. InitBeginnerPackage opens and fills the panel; from there control
 * goes either through OnBuy to PurchaseOnComplete or through OnCloseClick. The purchase callback
 * carries no result, so the outcome is read from the fields of NimSDK. Callbacks that use the
 * panel later hold a Ref to it and test that Ref first.
 */
#include "store/BeginnerPackagePanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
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
#include "foundation/tables/InAppPurchase.h"
#include "foundation/tables/SpanText.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardAnimPanel.h"
#include "platform_bridge/NimSDK.h"

#include <cstdint>

namespace ladle {

namespace {
constexpr int TimeLeftText = 10125;
constexpr int NoteText = 11020;
constexpr const char* LeaveGuideEvent = "New_68_Finish";

// Every language other than Chinese gets the "_EN" picture: "Package" becomes "Package_CN" or
// "Package_EN". The native size is set after the sprite because the two pictures may differ in
// size.
void SetLocalized(const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* target = image.Get();
    if (!target) return;
    const bool chinese = GameManager::Instance().languageType() == LanguageType::Chinese;
    target->SetSprite(ResourcesManager::Instance().GetSprite(name + (chinese ? "_CN" : "_EN")));
    target->SetNativeSize();
}

}  // namespace

BeginnerPackagePanel* BeginnerPackagePanel::Instance() {
    return MenuPanel(_instance, MenuPanels::BeginnerPackagePanel);
}

void BeginnerPackagePanel::OnCreate() {
    engine::Node& root = GetNode();
    activityTimer = Tools::Find<engine::Text>(&root, "ActivityTimer");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    PropCount = Tools::Find<engine::Image>(&root, "PropCount");
    GemCoun = Tools::Find<engine::Image>(&root, "GemCoun");
    LoveTime = Tools::Find<engine::Image>(&root, "LoveTime");
    btnTxt = Tools::Find<engine::Text>(&root, "btnBuy/Text");
    btnBuy = Tools::Find<engine::Button>(&root, "btnBuy");
    imgBg = Tools::Find<engine::Image>(&root, "BackGround");
    icon = Tools::Find<engine::Image>(&root, "btnBuy/Image");
    title = Tools::Find<engine::Image>(&root, "Title");
    txt_TipsInfo = Tools::Find<engine::Text>(&root, "txt_TipsInfo");
    // Handlers already on the button are dropped first, so that one tap cannot run them as well as
    // OnBuy.
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
    Bind(btnBuy.Get(), [this] { OnBuy(); });
    Bind(btnClose.Get(), [this] { OnCloseClick(); });
    mIap = GameData::Instance().GetAppPurchaseBy(Voucher);
}

void BeginnerPackagePanel::InitBeginnerPackage() {
    Open();
    MainMenuPanel::RecheckHold();
    // NoviceShow holds the moment the offer ends, in seconds on the device clock. With 200000
    // seconds left the label gets 2 days (172800 seconds) and 27200 / 3600 = 7 hours. An offer
    // that has run out shows 0 and 0 instead of negative numbers.
    const auto left = static_cast<std::int64_t>(PlayerInfo::Instance().NoviceShow.Get() - engine::app().DeviceNow());
    const std::int64_t days = left > 0 ? left / 86400 : 0;
    const std::int64_t hours = left > 0 ? left % 86400 / 3600 : 0;
    const GameData& data = GameData::Instance();
    if (engine::Text* timer = activityTimer.Get()) timer->SetText(SpanText::DaysHours(TimeLeftText, days, hours));
    if (engine::Button* buy = btnBuy.Get()) buy->SetInteractable(true);
    if (engine::Text* price = btnTxt.Get()) price->SetText(mIap ? mIap->ShowPriceStr() : std::string());
    SetLocalized(icon, "PackageDiscount");
    SetLocalized(title, "Package");
    SetLocalized(PropCount, "Boosts_X3");
    SetLocalized(LoveTime, "15Min");
    if (engine::Text* note = txt_TipsInfo.Get()) note->SetText(data.GetLanguage(NoteText));
}

void BeginnerPackagePanel::OnPoppedUp() {
    if (engine::Button* buy = btnBuy.Get()) btn_TipsTween = AnimTween::Breathe(buy->GetNode());
}

// The scale goes back to 1 because a pulse stopped midway can leave the button at another size. A
// second call does no harm: the tween reference is already null by then.
void BeginnerPackagePanel::StopBreathing() {
    if (engine::Tween* tween = btn_TipsTween.Get()) tween->Kill();
    btn_TipsTween = nullptr;
    if (engine::Button* buy = btnBuy.Get()) buy->GetNode().SetLocalScale(1);
}

void BeginnerPackagePanel::OnBuy() {
    SoundManager::Instance().Click();
    PlayerInfo::Instance().SetGuideFireBaseEvent(LeaveGuideEvent);
    StopBreathing();
    // Emptied before the product check, so a tap on buy drops the waiting pop-ups even when there
    // is no product row.
    GameManager::Instance().Que_GameShowPopView.clear();
    if (!mIap) return;
    engine::Ref<BeginnerPackagePanel> self = *this;
    NimSDK::Instance().Purchase(
        PURCHASETYPE::PURCHASETYPE_INAPP, mIap->product_Id(),
        [self] {
            if (BeginnerPackagePanel* panel = self.Get()) panel->PurchaseOnComplete();
        },
        this);
}

void BeginnerPackagePanel::PurchaseOnComplete() {
    const NimSDK& sdk = NimSDK::Instance();
    // Pays out only when the SDK reports result 0, an "inapp" purchase and this pack's own product
    // id. Any other answer leaves the button, the player's state and the rewards untouched, so the
    // player can try again.
    if (!mIap || sdk.result != 0 || sdk.type != "inapp" || sdk.sku != mIap->product_Id()) return;
    // Stays off until InitBeginnerPackage turns it on again, so the pack cannot be ordered a
    // second time while the rewards fly.
    if (engine::Button* buy = btnBuy.Get()) buy->SetInteractable(false);
    PlayerInfo::Instance().NoviceState = 1;
    if (GameManager::Instance().CheckMainScene())
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangeNoviceTime(-1, -1);
    // Collects one start point per recognised reward, in the order of gem_Base. Id 12 starts at
    // PropCount, id 2 at GemCoun and id 31 at LoveTime; ids 3 to 10 and 24 to 30 match no picture
    // and add no point.
    std::vector<engine::Ref<engine::Node>> points;
    if (const std::optional<std::vector<Reward>> rewards = ParseRewards(mIap->gem_Base))
        for (const Reward& entry : *rewards) {
            engine::Image* from = nullptr;
            if (entry.id >= 11 && entry.id <= 23)
                from = PropCount.Get();
            else if (entry.id == 1 || entry.id == 2)
                from = GemCoun.Get();
            else if (entry.id > 30)
                from = LoveTime.Get();
            if (from) points.emplace_back(from->GetNode());
        }
    engine::Ref<BeginnerPackagePanel> self = *this;
    // The bar's gem and coin counts are refreshed before the panel is tested, so they are brought
    // up to date even if the panel has gone in the meantime.
    auto done = [self] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
            bar->ChangePlayerGem();
            bar->ChangePlayerCoin();
        }
        BeginnerPackagePanel* panel = self.Get();
        if (!panel) return;
        SoundManager::Instance().Close();
        panel->Close([] { MainMenuPanel::RecheckHold(); });
    };
    // With the animation panel, the reward string and `done` are handed over and the function
    // returns. Without it, the rewards are granted directly and `done` runs at once. The return
    // keeps the two routes apart.
    if (RewardAnimPanel* anim = RewardAnimPanel::Instance()) {
        anim->ChangePropAnim(points, mIap->gem_Base, done, 0, true);
        return;
    }
    PlayerInfo::Instance().GrantReward(mIap->gem_Base);
    done();
}

void BeginnerPackagePanel::OnCloseClick() {
    SoundManager::Instance().Close();
    PlayerInfo::Instance().SetGuideFireBaseEvent(LeaveGuideEvent);
    // Unlike OnBuy, closing keeps the queue of pop-ups, and ShowGamePopView is called from the
    // close callback rather than while this panel is still closing.
    Close([self = engine::Ref<BeginnerPackagePanel>(*this)] {
        if (BeginnerPackagePanel* panel = self.Get()) panel->StopBreathing();
        MainMenuPanel::RecheckHold();
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowGamePopView(false);
    });
}

}  // namespace ladle
