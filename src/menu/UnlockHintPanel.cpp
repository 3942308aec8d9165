/*
 * Runs the unlock celebration as a timed sequence. Init resets the salutes, makes the reveal's
 * images and the name transparent, fills in the opened restaurant and opens the pop-up; OnPoppedUp
 * then starts PlayEffect, which fades them back in. The Clickable flag ties the sequence to input:
 * Init clears it, the end of the name's fade sets it, and OnFixedStep closes the panel on a press
 * only while it is set.
 */
#include "menu/UnlockHintPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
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
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/Map.h"
#include "menu/MenuPanels.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ShopInfoPanel.h"

namespace ladle {

namespace {
constexpr const char* ApplauseSound = "UnlockShop_Applause";

const engine::Color ClearWhite{1, 1, 1, 0};
}  // namespace

UnlockHintPanel* UnlockHintPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::UnlockHintPanel);
}

void UnlockHintPanel::BindChildren() {
    engine::Node& root = GetNode();
    salutes.Bind(Tools::Find<engine::Rig>(&root, "SaluteSpineLeft"),
                 Tools::Find<engine::Rig>(&root, "SaluteSpineRight"));
    target = root.Find("Target");
    loopRotate = root.Find("Target/LoopRotate");
    shopName = Tools::Find<engine::Text>(&root, "Target/Unlock/ShopName");
}

void UnlockHintPanel::Init() {
    Clickable = false;
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->PlaceBelow(GetNode());
        mask->ShowMask(GameMaskPanel::StandardAlpha);
    }
    Salutes::PlayMusic();

    BindChildren();
    salutes.Reset();
    // Init can run again on the same panel; without clearing, images from the earlier run would
    // stay in the list and be faded again.
    alphaImages.clear();
    if (engine::Node* reveal = target.Get()) {
        for (engine::Image* image : reveal->GetAllInChildren<engine::Image>(true)) {
            image->SetColor(ClearWhite);
            alphaImages.emplace_back(*image);
        }
        reveal->SetActive(false);
    }

    SetActive(true);

    GameManager& game = GameManager::Instance();
    const int opened = game.OpenedShop();
    if (const ShopData* row = GameData::Instance().GetShopData(opened)) {
        if (engine::Text* name = shopName.Get()) {
            name->SetColor(ClearWhite);
            name->SetText(GameData::Instance().GetLanguage(row->name_id));
        }
        if (engine::Image* picture = Tools::Find<engine::Image>(target.Get(), "UnlockShop")) {
            if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetSprite(row->unlockShop_icon)) {
                picture->SetSprite(sprite);
                picture->SetNativeSize();
            }
            // The position is applied only when the cell parses and holds at least two numbers, x
            // then y; otherwise the picture stays where it was.
            const std::optional<std::vector<int>> at = ParseIntList(row->shopIcon_coordinates);
            if (at && at->size() >= 2)
                picture->GetNode().SetLocalPosition(
                    engine::vec3(static_cast<float>((*at)[0]), static_cast<float>((*at)[1]), 0));
        }
    }
    // Makes the opened restaurant the current one before a tap leads on; CloseCelebration itself
    // passes no restaurant number to InitInfoPanel.
    game.SetShopLevel(opened);

    Open();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    SendAnalytics(opened);
}

void UnlockHintPanel::OnPoppedUp() {
    salutes.Fire();
    StartRoutine(PlayEffect());
}

void UnlockHintPanel::SendAnalytics(int shop) {
    NimSDK& sdk = NimSDK::Instance();
    const int firstToken = 2;
    // The table starts at restaurant 2 and its size sets the upper end: 2 reads entry 0, 5 reads
    // entry 3, and 1 or 6 sends no token.
    if (shop >= firstToken && shop < firstToken + static_cast<int>(AdjustToken::RestaurantUnlocked.size())) {
        const AdjustToken::Pair& tokens = AdjustToken::RestaurantUnlocked[shop - firstToken];
        sdk.AdjustEvent(tokens.event, "0");
        PlayerInfo::Instance().SetAdjustOnlyEvent(tokens.once);
    }
    if (shop >= 2 && shop <= 7) {
        // Opening a restaurant counts as finishing the one before it: shop 3 sends FinishHouse_2
        // and StartHouse_3.
        sdk.FireBaseEventByParam("FinishHouse_{0}", {shop - 1});
        sdk.FireBaseEventByParam("StartHouse_{0}", {shop});
    }
}

// Counted from the start of the routine, the salutes burst at 0.5 s, the reveal begins at 0.9 s,
// and taps are accepted at about 1.4 s, when the 0.5 s fade of the name ends.
engine::Routine UnlockHintPanel::PlayEffect() {
    co_await engine::Seconds{SaluteDelay};
    salutes.Burst();
    co_await engine::Seconds{RevealDelay};
    SoundManager::Instance().PlayEffectSound(ApplauseSound);
    if (engine::Node* reveal = target.Get()) reveal->SetActive(true);
    for (engine::Ref<engine::Image>& image : alphaImages)
        if (engine::Image* i = image.Get()) engine::Tw::Fade(*i, 1, RevealFade);
    if (engine::Text* name = shopName.Get()) {
        // The callback reaches the panel through a Ref and checks it, as it runs half a second
        // later and the panel may be gone by then.
        engine::Tw::Fade(*name, 1, RevealFade).OnComplete([self = engine::Ref<UnlockHintPanel>(*this)] {
            if (UnlockHintPanel* panel = self.Get()) panel->Clickable = true;
        });
    } else {
        // With no name there is no fade to wait for, and without this the panel could not be
        // tapped away.
        Clickable = true;
    }
    // The earlier turn is stopped first so that two tweens do not drive the same node.
    if (engine::Tween* old = rotateTweener.Get()) old->Kill();
    if (engine::Node* rays = loopRotate.Get()) {
        rays->SetLocalRotation(0);
        rotateTweener = engine::Tw::Rotate(*rays, -360, RaysTurn).SetEase(engine::Ease::Flash).SetLoops(-1);
    }
    if (Map* map = Map::Instance()) map->InitMapShop();
}

void UnlockHintPanel::OnFixedStep(float) {
    if (!IsActive() || IsClosing()) return;
    if (!engine::app().Events().PointerPressedThisFrame()) return;
    SoundManager::Instance().Close();
    // A press during the reveal gets the sound but leaves the panel open.
    if (Clickable) CloseCelebration();
}

void UnlockHintPanel::CloseCelebration() {
    Clickable = false;
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    Close([] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (ShopInfoPanel* info = ShopInfoPanel::Instance())
            info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
    });
}

}  // namespace ladle
