// The store panel's life: binding its template, opening, closing and each frame. Its lists and tabs are in
// GameStorePanelTabs.cpp, its top bar and purchase-complete box in GameStorePanelCounters.cpp.
#include "store/GameStorePanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Layers.h"
#include "foundation/widgets/PopWindow.h"
#include "foundation/widgets/Shown.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/BuyStoreProp.h"
#include "store/PhysicalPanel.h"
#include "store/StoreBox.h"

#include <algorithm>
#include <string>

namespace ladle {

namespace {
// OnCreate leaves purchase rows of this UiType out of appPurchases.
constexpr int HolidayUi = 6;
}  // namespace

GameStorePanel* GameStorePanel::Instance() {
    return MenuPanel(_instance, MenuPanels::GameStorePanel);
}

// ---------------------------------------------------------------------------------------------------- creation

void GameStorePanel::OnCreate() {
    // The list keeps pointers into the GameData table and is added to without clearing, so it
    // relies on OnCreate running once and on the rows staying loaded.
    for (const InAppPurchase* row : GameData::Instance().GetAllAppPurchases())
        if (row->UiType != HolidayUi) appPurchases.push_back(row);

    // The widgets below are found by their paths in the template. A renamed child leaves its
    // reference empty, which is why they are tested before use.
    engine::Node* root = &GetNode();
    storeLove = root->Find("TopLeft/GameLove");
    loveCount = Tools::Find<engine::Text>(root, "TopLeft/GameLove/NormalIcon/Count");
    loveTime = Tools::Find<engine::Text>(root, "TopLeft/GameLove/Num");
    diamondsTxt = Tools::Find<engine::Text>(root, "TopLeft/GameDiamonds/Num");
    storeDiamonds = root->Find("TopLeft/GameDiamonds/Icon");
    infiniteLove = root->Find("TopLeft/GameLove/InfiniteLove");
    loveIcon = root->Find("TopLeft/GameLove/NormalIcon");
    btnLovePlus = Tools::Find<engine::Button>(root, "TopLeft/GameLove/BtnPlus");
    packageObj = root->Find("Package");
    boostObj = root->Find("Boost");
    gemObj = root->Find("Gem");
    membershipObj = root->Find("Membership");
    packageRect = Tools::Find<engine::ScrollView>(root, "Package/PackageView");
    packageContent = root->Find("Package/PackageView/Viewport/Content");
    boostContent = root->Find("Boost/BoostView/Viewport/Content");
    gemContent = root->Find("Gem/GemView/Viewport/Content");
    scrollRect_Gem = Tools::Find<engine::ScrollView>(root, "Gem/GemView");
    img_Arrow = Tools::Find<engine::Image>(root, "Gem/Arrow");
    btnPackage = Tools::Find<engine::Button>(root, "SwitchButton/Normal/BtnPackage/BtnPackageNormal");
    btnGem = Tools::Find<engine::Button>(root, "SwitchButton/Normal/BtnGem/BtnGemNormal");
    btnBoost = Tools::Find<engine::Button>(root, "SwitchButton/Normal/BtnBoost/BtnBoostNormal");
    btnMebership = Tools::Find<engine::Button>(root, "SwitchButton/Normal/BtnMembership/BtnMembershipNormal");
    btnPackageSelect = Tools::Find<engine::Image>(root, "SwitchButton/Normal/BtnPackage/BtnPackageSelect");
    btnBoostSelect = Tools::Find<engine::Image>(root, "SwitchButton/Normal/BtnBoost/BtnBoostSelect");
    btnGemSelect = Tools::Find<engine::Image>(root, "SwitchButton/Normal/BtnGem/BtnGemSelect");
    btnMebershipSelect = Tools::Find<engine::Image>(root, "SwitchButton/Normal/BtnMembership/BtnMembershipSelect");
    hit_Gem = Tools::Find<engine::Rig>(root, "SwitchButton/Normal/BtnGem/Hit");
    if (engine::Rig* hit = hit_Gem.Get()) hit->Initialize(true);
    btnClose = Tools::Find<engine::Button>(root, "btnClose");
    pruchaseComplete = root->Find("BuyPruchaseComplete");
    propInfo = Tools::Find<engine::Text>(root, "BuyPruchaseComplete/PropInfo");
    btnOk = Tools::Find<engine::Button>(root, "BuyPruchaseComplete/btnOk");
    pruchaseOk = Tools::Find<engine::Text>(root, "BuyPruchaseComplete/btnOk/Text");
    img_Bg = Tools::Find<engine::Image>(root, "Bg");

    // The arrow fades out as the gem list scrolls along: at 0 it is opaque, at 0.25 its alpha is
    // 0.75, at 1 it is gone. The clamp covers positions outside 0 to 1.
    if (engine::ScrollView* gems = scrollRect_Gem.Get())
        gems->ValueChanged.Add(*this, [this](engine::vec2 at) {
            if (engine::Image* arrow = img_Arrow.Get())
                arrow->SetColor(engine::Color::White().WithAlpha(std::clamp(1 - at.x, 0.0f, 1.0f)));
        });
    // The inner handler outlives this call, so it copies the tab and the event pointer; the name
    // itself must therefore be a literal or equally long-lived.
    auto tab = [this](const engine::Ref<engine::Button>& button, const char* event, ShopType type) {
        if (engine::Button* b = button.Get())
            BindUnlessClosing(b, *this, closing_, [this, event, type] {
                SoundManager::Instance().Click();
                NimSDK::Instance().FireBaseEvent(event, "");
                ShowShopPanel(type);
            });
    };
    tab(btnPackage, "Package_click", ShopType::Package);
    tab(btnGem, "Gem_click", ShopType::Gem);
    tab(btnBoost, "Booster_click", ShopType::Boost);
    tab(btnMebership, "VIPBotton_click", ShopType::Membership);
    // A store on its way out takes no more taps.
    if (engine::Button* b = btnClose.Get()) BindUnlessClosing(b, *this, closing_, [this] { OnClickClose(); });
    if (engine::Button* b = btnOk.Get()) BindUnlessClosing(b, *this, closing_, [this] { ConfirmDialog(); });
    if (engine::Button* b = btnLovePlus.Get())
        BindUnlessClosing(b, *this, closing_, [] {
            SoundManager::Instance().Click();
            if (PhysicalPanel* lives = PhysicalPanel::Instance()) lives->InitPhysicalPanel();
        });

    // The last open-icon row gates one object of the store.
    const auto& icons = GameData::Instance().GetOpeniconDatas();
    if (!icons.empty()) {
        const OpeniconData& row = *icons.back();
        if (engine::Node* gated = root->Find(row.control)) {
            // The condition lists restaurant, level and orders: with "2,3,5" the object shows once
            // GetFinishOrde(2, 3) reaches 5. Text that does not parse or has fewer than three
            // numbers hides it, whatever the zeros here would allow.
            int shop = 0, level = 0, orders = 0;
            const auto fields = ParseIntList(row.condition);
            if (fields && fields->size() >= 3) {
                shop = (*fields)[0];
                level = (*fields)[1];
                orders = (*fields)[2];
            }
            gated->SetActive(fields && fields->size() >= 3 &&
                             PlayerInfo::Instance().GetFinishOrde(shop, level) >= orders);
        }
    }

    // The title moves right of the counters when they would reach it.
    if (engine::Image* title = Tools::Find<engine::Image>(root, "Title"); title && root->Parent()) {
        const float w = root->Parent()->Size().x;
        const engine::Node* topLeft = root->Find("TopLeft");
        const float l = topLeft ? topLeft->Size().x : 0;
        const float t = title->GetNode().Size().x;
        // Positions count from the parent's middle. With w 1000, l 400 and t 300 the title's left
        // edge would stand at 350, inside the counters; 550 >= 500 catches it, and the new x of
        // 500 - 600 + 150 = 50 puts that edge exactly at 400.
        if (l + t / 2 >= w / 2) {
            const engine::vec3 at = title->GetNode().LocalPosition();
            title->GetNode().SetLocalPosition(engine::vec3(w / 2 - (w - l) + t / 2, at.y, at.z));
        }
    }

    if (engine::Node* vip = root->Find("Membership/VipBg")) vip->SetLocalScale(Tools::ScreenAdjust());
    btnGet = Tools::Find<engine::Button>(root, "Membership/VipBg/BtnGet");
    BtnGetDisable = root->Find("Membership/VipBg/BtnGetDisable");
    if (engine::Button* b = btnGet.Get()) {
        // Drops listeners the button already had, so that a tap runs OnClickAward alone.
        b->onClick.Clear();
        BindUnlessClosing(b, *this, closing_, [this] { OnClickAward(); });
    }
    SetShown(btnGet, false);
    SetShown(BtnGetDisable, false);
}

// ---------------------------------------------------------------------------------------------------- opening

void GameStorePanel::InitShopPanel(ShopType shopType, bool ispopviewEnter, bool isActishopViewEnter) {
    engine::Node& root = GetNode();
    // A store can be opened again while it is still closing. The running animation is stopped and
    // closing_ cleared first; otherwise the old completion could switch the reopened store off,
    // and the guarded buttons would stay dead.
    engine::Tw::Kill(root);
    closing_ = false;
    if (engine::Image* bg = img_Bg.Get()) {
        // Closing animates the background with its own tween, so that one is stopped as well and
        // the colour set back to white.
        engine::Tw::Kill(*bg);
        bg->SetColor(engine::Color::White());
    }
    // The stay clock starts from zero at each opening, but runs only once the pop-up animation has
    // ended and set startDownTime.
    StayShopTime = 0;
    startDownTime = false;
    isStayTen = false;
    isStayTwenty = false;
    isPopviewEnter = ispopviewEnter;
    IsActivityShopEnter = isActishopViewEnter;

    root.SetActive(true);
    // The order matters: Raise brings the store to the front, then PlaceBelowOverlays lowers it
    // under the panels that must cover it. The other way round it would end up on top of them.
    Layers::Raise(root);
    PlaceBelowOverlays();
    PlayerInfo& player = PlayerInfo::Instance();
    SetText(loveCount, std::to_string(player.Life));
    diamondsNum = player.PlayerGem.Get();
    SetText(diamondsTxt, std::to_string(diamondsNum));
    SetShown(pruchaseComplete, false);
    if (engine::Node* mask = root.Find("StoreMaskPanel")) mask->SetActive(false);

    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    AnimTween::WindowPopUp(root, [this] { startDownTime = true; });
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    NimSDK::Instance().FireBaseEvent("Shop_open", "");
    ShowShopPanel(shopType);
}

void GameStorePanel::PlaceBelowOverlays() {
    // The store opens over every panel but the quick purchases, the lives panel, the grant's flight and the
    // dialogs, which stay above it; the mask and the message dialog stay last.
    engine::Node& root = GetNode();
    engine::Node* parent = root.Parent();
    if (!parent) return;
    static constexpr std::string_view Above[] = {"RewardPanel",        "PhysicalPanel",   "BuyPropPanel",
                                                 "BuyGemPanel",        "RewardAnimPanel", "PleaseExpectPanel",
                                                 "PrivacyPolicyPanel", "GameMaskPanel",   "MessageDialog"};
    int lowest = -1;
    for (std::string_view name : Above)
        if (engine::Node* n = parent->Find(name); n && n != &root) {
            const int index = n->SiblingIndex();
            if (lowest < 0 || index < lowest) lowest = index;
        }
    if (lowest < 0) return;
    int index = root.SiblingIndex();
    // Taking the store out shifts the panels after it down by one. With the store at 3 and the
    // lowest overlay at 7 the target is 6, right under it; a store at 9 goes to 7 and pushes the
    // overlay to 8.
    if (index < lowest) --lowest;
    Layers::MovePanel(root, lowest);
}

// ---------------------------------------------------------------------------------------------------- closing

void GameStorePanel::OnClickClose() {
    // A treasure box that is opening keeps the store up until its prize shows.
    if (closing_ || !IsActive() || StoreBox::IsOpening()) return;
    // Set before the animation starts, so further taps and the back key are ignored until done
    // clears it.
    closing_ = true;
    SoundManager::Instance().Close();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
        bar->ChangePlayerCoin();
        bar->ChangePlayerGem();
    }
    engine::Image* bg = img_Bg.Get();
    // Runs when the background animation completes, or at once without a background. The store is
    // switched off before the mask, the menu bar and the menu manager are brought up to date.
    auto done = [this] {
        closing_ = false;
        GetNode().SetActive(false);
        // A dialog over the store leaves the mask below it; with the store gone the mask stays only below a panel
        // still open. A panel that was open under the store (opened before it) is dimmed again: the store took the
        // mask away when it opened. The panels that the store opened over itself keep their own dimming.
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
            MenuUIManager* menu = MenuUIManager::Instance();
            engine::Node* below = menu ? menu->TopOpenPanel(&GetNode()) : nullptr;
            // Despite its name, this panel may stand over the store. With the store at 5, a panel
            // at 3 gets the full ShowMask, while one at 8 only has the mask placed under it.
            // Without a menu manager it is null, so menu is valid in the first branch.
            if (below && below->SiblingIndex() < GetNode().SiblingIndex())
                menu->ShowMask(*below);
            else if (below)
                mask->PlaceBelow(*below);
            else
                mask->HideMask();
        }
        // A store entered from the activity shop goes back to it and skips the menu steps after
        // this.
        if (IsActivityShopEnter) {
            if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ShowActivityShop(false, false);
            return;
        }
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (MenuUIManager* menu = MenuUIManager::Instance()) {
            menu->UnlockMainIcon();
            menu->ShowGamePopView(false);
        }
    };
    // With no background there is no completion to wait for; done must still run, or the store
    // would stay up with closing_ set.
    if (!bg) {
        done();
        return;
    }
    AnimTween::WindowBGHidle(*bg).OnComplete(done);
}

// Unlike OnClickClose, this pops the whole panel down, asks for no close sound and does not wait
// for an opening treasure box. It leaves the mask, the activity shop and the menu's icon lock
// untouched, so those remain the caller's concern.
void GameStorePanel::PanelClose() {
    if (!IsActive()) return;
    closing_ = true;
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
        bar->ChangePlayerCoin();
        bar->ChangePlayerGem();
    }
    AnimTween::WindowPopDown(GetNode(), [this] {
        closing_ = false;
        GetNode().SetActive(false);
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    });
}

// ---------------------------------------------------------------------------------------------------- each frame

void GameStorePanel::OnFrame(float dt) {
    // One stage is passed per frame: a jump from 9 to 21 seconds sends the ten-second event now
    // and the twenty-second one on the next frame. The second event also stops the clock, so each
    // is sent once per opening.
    if (startDownTime) {
        StayShopTime += dt;
        if (!isStayTen && StayShopTime >= 10) {
            isStayTen = true;
            NimSDK::Instance().FireBaseEvent("Shop_stay10s", "");
        } else if (isStayTen && !isStayTwenty && StayShopTime >= 20) {
            isStayTwenty = true;
            startDownTime = false;
            NimSDK::Instance().FireBaseEvent("Shop_stay20s", "");
        }
    }
    if (closing_) return;
    const engine::Node* dialog = GetNode().Find("BuyStoreProp");
    const bool dialogOpen = IsShown(pruchaseComplete.Get());
    // While the BuyStoreProp dialog is up the store leaves the back key alone, unless the
    // purchase-complete box is shown, which comes first.
    if (!dialogOpen && dialog && dialog->ActiveSelf()) return;
    // A pop-up over the store (a reward, the lives, a quick purchase) takes the press itself.
    if (!MenuUIManager::BackKeyFor(GetNode())) return;
    // The key acts as the button of whatever is in front: OK on the box, else the close button
    // with its own checks.
    if (dialogOpen)
        ConfirmDialog();
    else
        OnClickClose();
}

}  // namespace ladle
