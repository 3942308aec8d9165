/*
 * Runs the window that refills lives for gems or for a rewarded video, both in the menu and inside
 * a level. InitPhysicalPanel fills it and decides whether the video button appears. OnClickGemBuy
 * then serves both buttons, and OnFrame keeps lives and price in step with the player data until
 * the window starts closing. The price on the label and the price charged are one field,
 * differGem, which ShowPrice writes. What comes back after closing depends on the scene: the lose
 * panel in a level, the info panel or the plain menu otherwise.
 */
#include "store/PhysicalPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "kitchen/GameUIManager.h"
#include "level_screens/BuyGemPanel.h"
#include "level_screens/GameLosePanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/GameStorePanel.h"
#include "store/UIBuyGemPanel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace ladle {

namespace {
constexpr int GemWordText = 10126;
constexpr int RemainingAdText = 12016;
constexpr int MenuMaskAlpha = 112;
// Serves twice: as the remote switch that must read "true" for the video button, and as the prefix
// of the ad events _Click, _Show and _Finish.
constexpr const char* VideoSwitch = RemoteKey::FreeLife;
// Both the clip PlayHead starts and the name its completion handler compares, so the two have to
// stay the same.
constexpr const char* HeadClip = "animation";

// Asked again at each branch, since the same class serves the menu and a level, and the panels
// around it differ between the two.
bool InMenu() {
    return GameManager::Instance().CheckMainScene();
}

/// The menu's info panel, when it is open under the lives panel.
ShopInfoPanel* OpenInfoPanel() {
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    return info && info->IsOpen() ? info : nullptr;
}

/// Puts the menu's mask directly below `node`, from wherever it lies among the siblings.
void MaskBelow(GameMaskPanel* mask, const engine::Node& node) {
    if (!mask) return;
    int index = node.SiblingIndex();
    // Taking the mask out from below the node shifts the node down by one. With the mask at 2 and
    // the node at 5 the target is 4, which leaves the node at 5 just above it. A mask that lies
    // above the node needs no correction: it takes the node's index and pushes the node up.
    if (mask->GetNode().SiblingIndex() < index) --index;
    mask->SetSiblingIndex(index);
}

}  // namespace

PhysicalPanel* PhysicalPanel::Instance() {
    static engine::Ref<PhysicalPanel> cache;
    return MenuPanel(cache, MenuPanels::PhysicalPanel);
}

int PhysicalPanel::RefillPrice() {
    // Lives above MaxLife count as none missing, so the price never turns negative. Three missing
    // lives cost 30 gems.
    return std::max(0, PlayerInfo::MaxLife - PlayerInfo::Instance().Life) * GemsPerLife;
}

void PhysicalPanel::OnCreate() {
    engine::Node& root = GetNode();
    people = Tools::Find<engine::Rig>(&root, "People");
    mClose = Tools::Find<engine::Button>(&root, "Background/Close");
    gemBuy = Tools::Find<engine::Text>(&root, "Background/GemBuy/Text");
    mGemBuy = Tools::Find<engine::Button>(&root, "Background/GemBuy");
    mADBuy = Tools::Find<engine::Button>(&root, "Background/ADBuy");
    mHeartNum = Tools::Find<engine::Text>(&root, "Background/Heart/Num");
    txt_PlayerGemNum = Tools::Find<engine::Text>(&root, "Background/GameDiamonds/Num");
    txt_RemainingAd = Tools::Find<engine::Text>(&root, "Background/txt_RemainingAd");
    if (engine::Rig* head = people.Get()) head->Initialize(true);
    // Remembers the layout position before any opening moves the button. InitPhysicalPanel sets x
    // to 0 when the video button is hidden and needs this value to put the button back beside it
    // later.
    if (engine::Button* gem = mGemBuy.Get()) gemBuyX_ = gem->GetNode().LocalPosition().x;
    ShowLives();
    if (engine::Button* b = mClose.Get()) window_.Bind(b, *this, [this] { OnPaysicalCloseClick(); });
    // Both buy buttons share one handler, which tells them apart by the pointer passed here.
    if (engine::Button* b = mGemBuy.Get()) window_.Bind(b, *this, [this, b] { OnClickGemBuy(b); });
    if (engine::Button* b = mADBuy.Get()) window_.Bind(b, *this, [this, b] { OnClickGemBuy(b); });
}

// Records the drawn count in shownLife_ as well, which is what OnFrame compares against. Drawing
// the number by another route would leave the two out of step.
void PhysicalPanel::ShowLives() {
    shownLife_ = PlayerInfo::Instance().Life;
    if (engine::Text* t = mHeartNum.Get()) t->SetText(std::to_string(shownLife_));
}

// Updates differGem together with the label, so a tap charges the number the player reads.
void PhysicalPanel::ShowPrice() {
    differGem = RefillPrice();
    if (engine::Text* t = gemBuy.Get())
        t->SetText(std::to_string(differGem) + GameData::Instance().GetLanguage(GemWordText));
}

bool PhysicalPanel::VideoShown() const {
    // Reads the button's own active flag, so the answer does not depend on whether the panel
    // around it is visible. A missing button counts as hidden.
    const engine::Button* ad = mADBuy.Get();
    return ad && ad->GetNode().ActiveSelf();
}

void PhysicalPanel::InitPhysicalPanel() {
    engine::Node& root = GetNode();
    window_.Open(root);
    if (engine::Rig* head = people.Get()) {
        const engine::vec3 at = head->GetNode().LocalPosition();
        head->GetNode().SetLocalPosition(engine::vec3(at.x, 0, at.z));
    }
    PlayerInfo& player = PlayerInfo::Instance();
    if (engine::Text* t = txt_PlayerGemNum.Get()) t->SetText(std::to_string(player.PlayerGem.Get()));
    // Starts hidden at every opening; only the checks further down can show it, so an earlier
    // opening's result does not linger.
    if (engine::Button* ad = mADBuy.Get()) ad->GetNode().SetActive(false);
    // A gem purchase switches this button off before the panel closes, so the next opening has to
    // switch it on again.
    if (engine::Button* gem = mGemBuy.Get()) gem->SetInteractable(true);
    ShowPrice();
    ShowLives();

    if (InMenu()) {
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
            MaskBelow(mask, root);
            mask->ShowMask(MenuMaskAlpha);
        }
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    } else if (GameUIManager* ui = GameUIManager::Instance()) {
        ui->SetSiblingIndex(root.SiblingIndex() - 1);
    }
    PlayHead();

    NimSDK& sdk = NimSDK::Instance();
    if (sdk.TrygetConfigValue(VideoSwitch) == "true" && sdk.HasVideoAD(ADPAGE::MAIN)) {
        const AdData* row = GameData::Instance().GetAdDataBy(VideoAdType);
        // The daily limit comes from the table row. With num_max at 3, the button can still appear
        // after two started videos but not after three; without a row it stays hidden.
        if (row && player.ShowAddLove.Get() < row->num_max) {
            bool show = false;
            // The first opening that passes the checks above shows the button without a roll and
            // sets FirstPower. Openings that fail those checks leave this first showing unspent.
            if (player.FirstPower.Get() == 0) {
                player.FirstPower = 1;
                show = true;
            } else {
                // The table holds the chance as text. A fraction is cut, so "12.9" becomes 12, and
                // text that does not start with a number becomes 0, which never shows the button
                // because the roll starts at 1.
                const int chance = static_cast<int>(std::strtod(row->percentage_ordinary.c_str(), nullptr));
                show = chance >= engine::app().Rand().Range(1, 101);
            }
            if (engine::Button* ad = mADBuy.Get()) ad->GetNode().SetActive(show);
        }
    }
    // Has to follow the decision above, because the line takes its visibility from the video
    // button.
    RefreshAdCount();
    // Alone, the gem button sits in the middle.
    if (engine::Button* gem = mGemBuy.Get()) {
        engine::Node& node = gem->GetNode();
        const engine::vec3 at = node.LocalPosition();
        node.SetLocalPosition(engine::vec3(VideoShown() ? gemBuyX_ : 0, at.y, at.z));
    }
    sdk.FireBaseEvent("LivesShop_open", "");
}

// Raises the head to its start height, plays the clip once and then slides it down to
// peopleDownPos_Y. Without a current chef the rig keeps the skeleton it already has.
void PhysicalPanel::PlayHead() {
    engine::Rig* head = people.Get();
    if (!head) return;
    engine::Node& node = head->GetNode();
    node.SetActive(true);
    node.SetLocalPosition(engine::vec3(node.LocalPosition().x, -360, node.LocalPosition().z));
    if (const ChefData* chef = ChefManager::Instance().curChefData())
        head->SetData(ResourcesManager::Instance().GetSkeletonData(chef->Physical_Head));
    head->Initialize(true);
    // The rig outlives each opening, so without this every opening would add one more completion
    // handler and the slide would be started several times.
    head->Complete.Clear();
    head->SetAnimation(0, HeadClip, false);
    // The handler runs later, so it holds a reference it can test instead of the raw node pointer,
    // which may be gone by then.
    engine::Ref<engine::Node> ref = node;
    head->Complete.Add(*this, [this, ref](const std::string& clip) {
        if (clip != HeadClip) return;
        if (engine::Node* n = ref.Get()) engine::Tw::LocalMoveY(*n, peopleDownPos_Y, 1).SetDelay(0.2f);
    });
}

void PhysicalPanel::RefreshAdCount() {
    engine::Text* t = txt_RemainingAd.Get();
    if (!t) return;
    const bool shown = VideoShown();
    t->GetNode().SetActive(shown);
    const AdData* row = GameData::Instance().GetAdDataBy(VideoAdType);
    // Never shows a negative number: with a limit of 3 and 4 videos counted it gives 0, and so
    // does a missing row.
    const int left = std::max(0, (row ? row->num_max : 0) - PlayerInfo::Instance().ShowAddLove.Get());
    t->SetText(FillPlaceholder(GameData::Instance().GetLanguage(RemainingAdText), "{0}", std::to_string(left)));
}

void PhysicalPanel::OnClickGemBuy(engine::Button* btn) {
    SoundManager::Instance().Click();
    NimSDK& sdk = NimSDK::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    if (btn == mGemBuy.Get()) {
        // The price on the button, which follows the lives each frame: a life that came back since it was last
        // drawn does not change what this tap charges. With the lives full meanwhile there is nothing to buy.
        if (RefillPrice() == 0) return ShowPrice();
        // Exactly enough gems is enough: 30 gems for a price of 30 leaves 0. With fewer, nothing
        // is charged and the player is sent to the gem offers of the menu or the level.
        if (player.PlayerGem.Get() < differGem) {
            if (InMenu()) {
                UIBuyGemPanel* shop = UIBuyGemPanel::Instance();
                // A menu without the gem offers gets the panel closed as by its close button: popped down with
                // nothing to follow, it would leave the dim over the menu and the bar slid away.
                if (!shop) return OnPhysicalHide();
                PopDown({});
                shop->InitBuyGem(UIBuyGemPanel::Caller::Physical);
            } else {
                // Closes without a follow-up action, unlike OnPhysicalHide, so the lose panel does
                // not come up together with the gem offers.
                PopDown({});
                if (BuyGemPanel* shop = BuyGemPanel::Instance()) shop->InitBuyGem(BuyGemPanel::Opener::Physical);
            }
            return;
        }
        player.PlayerGem = player.PlayerGem.Get() - differGem;
        if (engine::Text* t = txt_PlayerGemNum.Get()) t->SetText(std::to_string(player.PlayerGem.Get()));
        GameManager::Instance().AddLife(PlayerInfo::MaxLife);
        // Also updates shownLife_, so the refill does not look like a regenerated life to OnFrame.
        ShowLives();
        if (InMenu()) {
            if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePlayerGem();
            if (GameStorePanel* store = GameStorePanel::Instance(); store && store->GetNode().ActiveInHierarchy())
                store->ChangePlayerGem();
        }
        // Blocks a second tap while the window is still closing.
        if (engine::Button* gem = mGemBuy.Get()) gem->SetInteractable(false);
        OnPhysicalHide();
        sdk.FireBaseEvent("LivesShop_UseGems", "");
        return;
    }
    if (btn != mADBuy.Get()) return;
    sdk.FireBaseAdsEvent(std::string(VideoSwitch) + "_Click", true);
    // With no video ready the tap ends here: the panel stays open and the daily count is
    // untouched, though the click has already been reported.
    if (!sdk.HasVideoAD(ADPAGE::MAIN)) return;
    OnPhysicalHide();
    // The daily count counts started videos, watched to the end or not.
    player.ShowAddLove = player.ShowAddLove.Get() + 1;
    RefreshAdCount();
    sdk.FireBaseAdsEvent(std::string(VideoSwitch) + "_Show", true);
    // The life is the player's even when the panel is gone by the time the video answers.
    engine::Ref<PhysicalPanel> self = *this;
    sdk.ShowVideoAD(ADPAGE::MAIN, [self] {
        // A panel that still exists also redraws its lives; otherwise only the grant runs, which
        // is why GrantVideoLife is static.
        if (PhysicalPanel* panel = self.Get())
            panel->OnVideoFinish();
        else
            GrantVideoLife();
    });
}

bool PhysicalPanel::GrantVideoLife() {
    NimSDK& sdk = NimSDK::Instance();
    // The callback alone does not prove the video was watched, so the SDK's flag decides. A video
    // cut short gives no life and sends no _Finish event.
    if (!sdk.isVideoPlayFinish) return false;
    sdk.FireBaseAdsEvent(std::string(VideoSwitch) + "_Finish", true);
    GameManager::Instance().AddLife(1);
    return true;
}

void PhysicalPanel::OnVideoFinish() {
    if (GrantVideoLife()) ShowLives();
}

// Every closing goes through here, so window_.Closing() holds for all of them and stops OnFrame.
// An empty action means nothing follows.
void PhysicalPanel::PopDown(std::function<void()> then) {
    window_.Close(GetNode(), std::move(then));
}

void PhysicalPanel::OnPhysicalHide() {
    // The action captures nothing and looks up each panel when it runs, after the closing, so it
    // acts on the state of that moment.
    PopDown([] {
        if (!InMenu()) {
            if (GameLosePanel* lose = GameLosePanel::Instance()) lose->ActiveGameLose();
            return;
        }
        GameMaskPanel* mask = GameMaskPanel::Instance();
        // The info panel needs the mask too, so the mask moves below it instead of being hidden,
        // and the menu bar is left alone.
        if (ShopInfoPanel* info = OpenInfoPanel()) return MaskBelow(mask, info->GetNode());
        if (mask) mask->HideMask();
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    });
}

void PhysicalPanel::OnPaysicalCloseClick() {
    SoundManager::Instance().Close();
    OnPhysicalHide();
}

// Differs from OnPhysicalHide in order: the mask is moved or hidden at once, and only the bar
// waits for the closing to end. It has no branch for a level.
void PhysicalPanel::OnClosePanel() {
    SoundManager::Instance().Close();
    GameMaskPanel* mask = GameMaskPanel::Instance();
    if (ShopInfoPanel* info = OpenInfoPanel())
        MaskBelow(mask, info->GetNode());
    else if (mask)
        mask->HideMask();
    PopDown([] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    });
}

void PhysicalPanel::OnFrame(float) {
    // Without this stop, the back key could start a second closing while the first is still
    // running.
    if (window_.Closing()) return;
    // Lives that regenerate while the panel is open show at once, with the price they leave.
    if (PlayerInfo::Instance().Life != shownLife_) {
        ShowLives();
        ShowPrice();
    }
    if (MenuUIManager::BackKeyFor(GetNode())) OnPaysicalCloseClick();
}

}  // namespace ladle
