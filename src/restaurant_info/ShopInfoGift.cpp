// The gift boxes of the restaurant info panel's level path: the key counter, the key-short window, opening a
// box and its reward, the new group's buttons, the key flight and the way on to the next restaurant.

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideEventType.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/RewardPopup.h"
#include "foundation/widgets/Shown.h"
#include "menu/GameMaskPanel.h"
#include "menu/Map.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/PleaseExpectPanel.h"
#include "menu/RewardPanel.h"
#include "menu/UnlockHintPanel.h"
#include "menu/UnlockShopPanel.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/GameItemControl.h"
#include "restaurant_info/GiftBoxes.h"
#include "restaurant_info/LVItemControl.h"
#include "restaurant_info/ShopInfoPanel.h"

#include <fmt/format.h>

namespace ladle {

namespace {
constexpr int KeysShortText = 10129;
constexpr int GetKeysText = 10131;
constexpr const char* OpenClip = "open";
constexpr const char* KeyIconClip = "idle";
constexpr const char* CloseSound = "Common_ShopInfo_Close";
constexpr const char* LevelOutSound = "Common_GiftOpen_Level";
constexpr const char* KeyOffSound = "Common_GetKeySound";
constexpr const char* KeyLandSound = "MainMenu_Fly_ToHit";

void PlayParticles(engine::Node* node) {
    if (!node) return;
    for (engine::Particles* p : node->GetAllInChildren<engine::Particles>(true))
        p->Play();
}

/// The restaurant, level and order count of a tutorial's first step, when its event names them.
bool StepNames(const GuideData& step, int shop, int level, int orders) {
    // Needs at least three numbers and ignores further ones. A list of 2, 5, 1 matches restaurant
    // 2, level 5 and one order; text that cannot be parsed matches nothing.
    const std::optional<std::vector<int>> at = ParseIntList(step.event_arg1);
    return at && at->size() >= 3 && (*at)[0] == shop && (*at)[1] == level && (*at)[2] == orders;
}
/// The box's rig, read on first use. A box first drawn while hidden has not read its rig yet; reading it drops
/// its listeners, so the end of "open" is listened to again.
engine::Rig* BoxRig(ShopInfoPanel& panel) {
    engine::Rig* box = panel.giftGraphic.Get();
    // A rig already initialized is returned as it is, so the listener is not added again at each
    // call.
    if (box && !box->IsInitialized()) {
        box->Initialize(true);
        box->Complete.Add(panel, [&panel](const std::string& track) { panel.GiftGraphicComplete(track); });
    }
    return box;
}

/// The menu's reward pop-up, or null (quietly) where the menu has none.
RewardPanel* MenuRewardPanel() {
    MenuUIManager* menu = MenuUIManager::Instance();
    // Looks for the node itself before asking for the instance, so a menu without this pop-up
    // simply yields null and the caller can grant the reward another way.
    if (!menu || !menu->GetNode().Find(MenuPanels::RewardPanel.path)) return nullptr;
    return RewardPanel::Instance();
}
}  // namespace

// Refreshes the key totals and the look of the box. groupkey and keyCount are kept in the panel,
// and OpenGiftBoxPackage compares them later, so this has to run after keys or groups change and
// before the box is tapped.
void ShopInfoPanel::DrawGiftBoxState() {
    const int shop = GameManager::Instance().ShopLevel();
    PlayerInfo& player = PlayerInfo::Instance();
    groupkey = GiftBoxes::KeysUpToGroup(shop, player.GetUnLockGroup(shop));
    keyCount = player.GetAllKey(shop);

    // The counter also depends on whether a key is still on its way, because RewaredKeyAnim shows
    // that key landing afterwards.
    const GiftBoxes::Counter counter = GiftBoxes::CounterFor(keyCount, GiftBoxes::KeyArriving(shop));
    if (engine::Text* owned = groupKey.Get()) {
        owned->SetText(counter.text);
        // The height is set along with the text, as RewaredKeyAnim later rolls the counter by
        // moving this same y to CounterRolledY.
        owned->GetNode().SetLocalPosition(engine::vec3(0, counter.y, 0));
    }
    if (engine::Text* needed = groupMaxKey.Get()) needed->SetText(fmt::format("/{}", groupkey));

    const GiftBoxes::Look look = GiftBoxes::LookFor(keyCount, groupkey);
    // Leaves the running clip and the particles alone instead of starting them again.
    if (look == GiftBoxes::Look::Unchanged) return;
    if (engine::Rig* box = BoxRig(*this)) box->SetAnimation(0, GiftBoxes::ClipOf(look), true);
    SetShown(targetSystemObj.Get(), look == GiftBoxes::Look::Ready);
    if (look == GiftBoxes::Look::Ready) PlayParticles(targetSystemObj.Get());
}

void ShopInfoPanel::OnGiftBoxClick() {
    SoundManager::Instance().Click();
    OpenGiftBoxPackage();
}

// Decides between opening the box and showing how many keys are lacking. Opening only starts the
// clip here; the reward and everything after it follow in GiftGraphicComplete when the clip ends.
void ShopInfoPanel::OpenGiftBoxPackage() {
    const int shop = GameManager::Instance().ShopLevel();
    const int u = PlayerInfo::Instance().GetUnLockGroup(shop);
    // Remembered for GiftGraphicComplete, which needs to know which group's box was opened.
    giftLockGroup = u;
    const GameData::List<Chapter>* rows = GroupRows(u);
    // A box whose group is not on the path has nothing to open or to show.
    if (!rows || rows->empty()) return;

    // With 10 keys needed, 10 or 12 open the box, while 8 lead to the window below.
    if (keyCount >= groupkey) {
        // Covers the panel while the box opens, so that a second tap cannot start the opening
        // again.
        SetShown(infoMask.Get(), true);
        // Played once, not looped: its completion is what carries the sequence on.
        if (engine::Rig* box = BoxRig(*this)) box->SetAnimation(0, OpenClip, false);
        return;
    }

    engine::Node* window = unlockLevel.Get();
    if (!window) return;
    window->SetActive(true);
    if (engine::Text* count = keyUnlockCount.Get()) count->SetText(UnlockShopPanel::KeyCountText(keyCount, groupkey));
    GameData& data = GameData::Instance();
    if (engine::Text* line = Tools::Find<engine::Text>(window, "Text")) line->SetText(data.GetLanguage(KeysShortText));
    if (engine::Text* label = Tools::Find<engine::Text>(window, "btnCollect/Text"))
        label->SetText(data.GetLanguage(GetKeysText));
    AnimTween::WindowPopUp(*window);
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        // The menu's one mask is borrowed: it moves next to the window and just below it, so the
        // window stays usable and the rest is covered. UnlockLevelHide gives it back.
        mask->SetMaskParent(window->Parent());
        mask->PlaceBelow(*window);
        mask->ShowMask(GameMaskPanel::StandardAlpha);
        // The action captures this panel, and UnlockLevelHide clears it when the window closes.
        mask->SetClickAction([this] { OnUnlockLevelCloseClick(); });
    }
    // The reward of a group stands in its last row.
    if (const Chapter* last = rows->back()) SetUnlockLevelRewardInfo(last->Award);
}

void ShopInfoPanel::SetUnlockLevelRewardInfo(const std::string& reward) {
    // An empty reward leaves the slots as they were.
    if (reward.empty()) return;
    const std::vector<RewardPopup::Entry> entries = RewardPopup::ParseReward(reward);
    // Fills the slots in order. With three slots and two entries the third is hidden; entries
    // beyond the last slot are not shown.
    for (std::size_t i = 0; i < RewardItemList.size(); ++i) {
        engine::Node* slot = RewardItemList[i].Get();
        if (!slot) continue;
        if (i >= entries.size()) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        engine::Image* icon = Tools::Find<engine::Image>(slot, "Icon");
        // A slot without an Icon child is taken to be the icon itself.
        if (!icon) icon = slot->Get<engine::Image>();
        if (icon) icon->SetSprite(ResourcesManager::Instance().GetPropSprite(entries[i].id));
        if (engine::Text* count = Tools::Find<engine::Text>(slot, "Count"))
            count->SetText(fmt::format("{}", entries[i].count));
    }
}

void ShopInfoPanel::OnUnlockCollectClick() {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    const int shop = game.ShopLevel();
    // The chosen level is stored as the checkpoint first, and the button is then looked up by it.
    // If that level has no button, the window still closes.
    game.Checkpoint = GiftBoxes::CollectCursor(shop, PlayerInfo::Instance().GetUnLockGroup(shop), game.Checkpoint);
    if (engine::Node* button = GetLevenTarget(game.Checkpoint))
        if (LVItemControl* item = button->Get<LVItemControl>()) item->SelectLevel();
    UnlockLevelHide();
}

void ShopInfoPanel::OnUnlockLevelCloseClick() {
    SoundManager::Instance().Click();
    UnlockLevelHide();
}

void ShopInfoPanel::UnlockLevelHide() {
    SoundManager::Instance().PlayInterfaceSound(CloseSound);
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        // The mask returns to this panel even if the window is missing, and its click action goes
        // first, so a later tap on it no longer closes a window.
        mask->ClearClickAction();
        mask->SetMaskParent(GetNode().Parent());
        mask->PlaceBelow(GetNode());
    }
    CloseChefToast();
    engine::Node* window = unlockLevel.Get();
    if (!window) return;
    // The window is switched off only after its animation, which would otherwise not be seen. The
    // reference covers a window destroyed in the meantime.
    AnimTween::WindowPopDown(*window, [ref = engine::Ref<engine::Node>(*window)] {
        if (engine::Node* w = ref.Get()) w->SetActive(false);
    });
}

// Carries on after the box has opened: the panel pops down, the progress is saved, the reward is
// shown, and then finishAction leads to the next group, the coming-soon notice or the next
// restaurant.
void ShopInfoPanel::GiftGraphicComplete(const std::string& track) {
    // The rig reports other clips here too, and those must not hand out a reward.
    if (track != OpenClip) return;
    SetShown(giftBox.Get(), false);
    CloseChefToast();
    AnimTween::WindowPopDown(GetNode(), [self = engine::Ref<ShopInfoPanel>(*this)] {
        ShopInfoPanel* panel = self.Get();
        if (!panel) return;
        const int shop = GameManager::Instance().ShopLevel();
        // Read before giftLockGroup moves on below, since the reward belongs to the group just
        // opened and not to the one that follows.
        const std::string award = GiftBoxes::GroupAward(shop, panel->giftLockGroup);
        // The next group and restaurant are saved with the reward; what follows only shows them.
        const GiftBoxes::Opened opened = GiftBoxes::SaveOpened(shop, panel->giftLockGroup);
        // A group of 0 means nothing follows, and the old number is kept.
        if (opened.group > 0) panel->giftLockGroup = opened.group;
        // Runs once the reward is dealt with, which may be long after this point, so it holds a
        // reference and checks that the panel still exists.
        auto finishAction = [self, opened] {
            ShopInfoPanel* again = self.Get();
            if (!again) return;
            SetShown(again->infoMask.Get(), false);
            if (opened.group == 0) return;
            if (!opened.restaurantFinished) {
                // In the same restaurant the panel comes back first, and only then are the next
                // group's buttons made, so the player sees them appear.
                AnimTween::WindowPopUp(again->GetNode(), [self] {
                    ShopInfoPanel* shown = self.Get();
                    if (shown && shown->GroupRows(shown->giftLockGroup)) shown->StartRoutine(shown->CreateGiftReward());
                });
                return;
            }
            SetShown(again->giftBox.Get(), false);
            // No further restaurant is ready: the panel is switched off without an animation and
            // the notice takes its place.
            if (opened.comingSoon) {
                again->GetNode().SetActive(false);
                if (PleaseExpectPanel* notice = PleaseExpectPanel::Instance()) notice->InitPleaseExpect();
                NimSDK::Instance().FireBaseEventByParam("FinishHouse_{0}", {opened.finishedShop});
                return;
            }
            again->CloseChefToast();
            AnimTween::WindowPopDown(again->GetNode(), [self] {
                ShopInfoPanel* gone = self.Get();
                if (!gone) return;
                // The panel is already out of sight here, so the path can be emptied and its
                // buttons returned before the celebration starts.
                gone->GetNode().SetActive(false);
                if (engine::Node* content = gone->scrollRectContent.Get()) content->SetSizeDelta({0, 0});
                gone->ReturnLevelItems();
                if (UnlockHintPanel* celebration = UnlockHintPanel::Instance()) celebration->Init();
            });
        };
        // Stays null both when the group has no reward and when the menu has no pop-up; the branch
        // below tells the two apart.
        RewardPanel* rewards = GiftBoxes::HasReward(award) ? MenuRewardPanel() : nullptr;
        if (rewards) {
            rewards->OnShowPanel(-1, RewardPanel::TypeGiftBox, award, finishAction, true);
        } else {
            // Without a pop-up to claim it in, the reward is granted at once.
            if (GiftBoxes::HasReward(award)) PlayerInfo::Instance().GrantReward(award);
            finishAction();
        }
    });
}

// Adds the next group's level buttons to the path one after another, puts the box after them and
// scrolls back to where the list stood. It runs over several seconds, so nodes are held through
// references and looked up again after each wait.
engine::Routine ShopInfoPanel::CreateGiftReward() {
    const GameData::List<Chapter> rows =
        GameData::Instance().GetChapterList(GameManager::Instance().ShopLevel(), giftLockGroup);
    engine::Ref<engine::Node> content = scrollRectContent;
    // The position to return to at the end, taken before the new buttons and the scrolling move
    // the list.
    const engine::vec3 remembered = content.Get() ? content->LocalPosition() : engine::vec3{};

    GetCursorPosition();
    GetShopUpgrade();
    StartRoutine(UpdateUIPosition(GameManager::Instance().Checkpoint));

    for (const Chapter* row : rows) {
        // A level with rows for Orde 1, 2 and 3 gets a single button, made from the first.
        if (!row || row->Orde != 1) continue;
        engine::Node* made = CreateGO(*row);
        if (!made) continue;
        engine::Ref<engine::Node> button(*made);
        // Active but scaled to nothing: the button takes its place in the path at once and grows
        // into view later.
        made->SetLocalScale(0);
        made->SetActive(true);
        co_await engine::Seconds{0.1f};
        engine::Ref<engine::Node> effect;
        if (engine::Node* burst = ResourcesManager::Instance().GetObject("effect_jiesuoguanqia")) {
            burst->SetParent(&GetNode());
            // Stopped until the burst has been moved to its button; otherwise it would play at the
            // wrong spot.
            for (engine::Particles* p : burst->GetAllInChildren<engine::Particles>(true))
                p->Stop(true);
            burst->SetLocalRotation(0);
            burst->SetLocalScale(1);
            effect = *burst;
        }
        co_await engine::Seconds{0.2f};
        // The two waits take 0.3 seconds for each button, so three buttons take about 0.9. The
        // growth started here also lasts 0.3 seconds and ends about when the next one starts.
        if (engine::Node* b = button.Get()) {
            engine::Tw::Scale(*b, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
            if (engine::Node* burst = effect.Get()) {
                burst->SetPosition(b->Position());
                PlayParticles(burst);
                burst->Destroy(1);
            }
        }
        SoundManager::Instance().PlayInterfaceSound(LevelOutSound);
        // Jumps to the bottom end of the list, so that each new button is in view.
        if (engine::ScrollView* view = levelView.Get()) view->SetVerticalNormalizedPosition(0);
    }
    if (GameItemControl* boosters = gameItemCtrl.Get()) boosters->Init();
    // Gives the last button time to finish growing before the box and the path are arranged.
    co_await engine::Seconds{0.3f};
    co_await engine::EndOfFrame{};

    // An empty path counts as group 0, so any higher group hides the box.
    const int last = chapterList.empty() || !chapterList.back() ? 0 : chapterList.back()->Group;
    // If the path ends with group 4 and the next box belongs to group 5, that box has no levels on
    // the path and is hidden.
    if (giftLockGroup > last) {
        SetShown(giftBox.Get(), false);
    } else if (engine::Node* box = giftBox.Get()) {
        box->SetActive(true);
        if (engine::ScrollView* view = levelView.Get()) {
            engine::Ref<engine::ScrollView> ref(*view);
            engine::Tw::Float(*view, view->VerticalNormalizedPosition(), 0, 0.3f, [ref](float y) {
                if (engine::ScrollView* v = ref.Get()) v->SetVerticalNormalizedPosition(y);
            });
        }
        // The buttons made above were added after the box, so it has to be moved behind them again
        // to end the path.
        box->SetAsLastSibling();
        if (engine::Rig* rig = BoxRig(*this)) rig->SetAnimation(0, GiftBoxes::ClipOf(GiftBoxes::Look::Waiting), true);
        SetShown(targetSystemObj.Get(), false);
    }
    // The last button's dots lead to the box only while there is one.
    LayOutPath();
    co_await engine::Seconds{1.0f};
    // The mask is lifted only when the list is back in place, so that taps do not hit moving
    // buttons. Without a list there is nothing to wait for.
    if (engine::Node* c = content.Get()) {
        engine::Ref<engine::Node> blocker = infoMask;
        engine::Tw::LocalMove(*c, remembered, 0.3f).SetEase(engine::Ease::Flash).OnComplete([blocker] {
            SetShown(blocker.Get(), false);
        });
    } else {
        SetShown(infoMask.Get(), false);
    }
}

// Reports the key tutorials, then flies a newly earned key from its level button to the gift box.
// The flight is timed by fixed waits that match the tweens: the key lands after about 2.1 seconds
// and the mask is lifted 0.5 seconds later.
engine::Routine ShopInfoPanel::RewaredKeyAnim() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = game.ShopLevel();
    {
        const int opened = player.GetOpenedLv(shop);
        const int finished = player.GetFinishOrde(shop, opened);
        // This search runs before the check for a waiting key, so these tutorials are reported
        // even when no key flies.
        for (const auto& [id, steps] : GameData::Instance().GetAllGuides()) {
            if (steps.empty() || !steps.front()) continue;
            const GuideData& first = *steps.front();
            if (first.conditionEvent != 9 && first.conditionEvent != 5) continue;
            if (!StepNames(first, shop, opened, finished)) continue;
            const GuideEventType type =
                first.conditionEvent == 9 ? GuideEventType::KeyReward : GuideEventType::KeyRewardWithMaterials;
            GuideManager::Instance().CheckGuideData(type, shop, opened, finished, 2, 0);
        }
    }
    // A key earned in another restaurant is left waiting, as its level button is not on this path.
    if (game.CollectionShop != shop || game.CollectionKey <= 0) co_return;

    SetShown(infoMask.Get(), true);
    const int target = game.CollectionKey;
    // Cleared before the first wait, so a second call during the flight does not show the same key
    // again.
    game.CollectionKey = 0;
    engine::Ref<engine::Node> content = scrollRectContent;
    const engine::vec3 remembered = content.Get() ? content->LocalPosition() : engine::vec3{};

    engine::Node* from = GetLevenTarget(target);
    engine::Node* fromKey = from ? from->Find("Key") : nullptr;
    engine::Node* made = ResourcesManager::Instance().GetObject("LevelKey");
    if (!made) {
        // The mask was shown above, so leaving early must lift it or the panel would stay covered.
        SetShown(infoMask.Get(), false);
        co_return;
    }
    engine::Ref<engine::Node> key(*made);
    // The key belongs to the panel and not to the list, so scrolling the list does not carry it
    // along.
    made->SetParent(&GetNode());
    // Starts at the level's key icon, or at the button if it has no such icon. With no button the
    // key stays where it was made.
    made->SetPosition(fromKey ? fromKey->Position() : (from ? from->Position() : made->Position()));
    made->SetLocalScale(1);
    made->SetLocalRotation(0);
    if (engine::Node* glint = ResourcesManager::Instance().GetObject("effect_yaoshi")) {
        glint->SetParent(made);
        glint->SetLocalPosition(engine::vec3(0, 0, 0));
        glint->SetLocalRotation(0);
        glint->SetLocalScale(1);
        PlayParticles(glint);
    }
    engine::Ref<engine::Node> trail;
    // The trail is a separate node beside the key, so it can linger a little after the key is
    // gone.
    if (engine::Node* t = ResourcesManager::Instance().GetObject("effect_yaoshituowei")) {
        t->SetParent(&GetNode());
        t->SetPosition(made->Position());
        t->SetLocalRotation(0);
        t->SetLocalScale(1);
        PlayParticles(t);
        trail = *t;
    }
    // Called on each tween update. Both nodes are checked each time, since either may disappear
    // during the flight.
    auto follow = [key, trail] {
        if (engine::Node* k = key.Get())
            if (engine::Node* t = trail.Get()) t->SetPosition(k->Position());
    };

    co_await engine::Seconds{1.0f};
    // A short hop up and to the left before the real flight.
    if (engine::Node* k = key.Get())
        engine::Tw::LocalMove(*k, k->LocalPosition() + engine::vec3(-50, 60, 0), 0.2f)
            .SetEase(engine::Ease::InFlash)
            .OnUpdate(follow);
    SoundManager::Instance().PlayInterfaceSound(KeyOffSound);
    if (engine::ScrollView* view = levelView.Get()) {
        engine::Ref<engine::ScrollView> ref(*view);
        // Brings the lower end of the list, where the box stands, into view for the landing.
        engine::Tw::Float(*view, view->VerticalNormalizedPosition(), 0, 0.3f, [ref](float y) {
            if (engine::ScrollView* v = ref.Get()) v->SetVerticalNormalizedPosition(y);
        });
    }
    co_await engine::Seconds{0.3f};
    co_await engine::Seconds{0.3f};
    // Looked up only after the scrolling is over, so that the flight aims at the place where the
    // box has come to rest.
    engine::Node* goal = giftBox.Get() ? giftBox->Find("NumBg/keyTarget/Key") : nullptr;
    engine::Ref<engine::Node> goalRef;
    if (goal) goalRef = *goal;
    if (engine::Node* k = key.Get())
        if (goal) engine::Tw::Move(*k, goal->Position(), 0.5f).SetEase(engine::Ease::InCirc).OnUpdate(follow);
    // As long as the flight itself, so the sound and the icon's clip start when the key arrives.
    co_await engine::Seconds{0.5f};

    SoundManager::Instance().PlayEffectSound(KeyLandSound);
    if (engine::Node* k = key.Get()) k->Destroy();
    if (engine::Node* t = trail.Get()) t->Destroy(0.3f);
    if (engine::Node* g = goalRef.Get())
        if (engine::Rig* icon = g->Get<engine::Rig>()) {
            icon->Initialize(true);
            icon->SetAnimation(0, KeyIconClip, false);
        }
    // The delay and the move take 0.4 seconds together, so the list is back before the mask is
    // lifted.
    if (engine::Node* c = content.Get()) engine::Tw::LocalMove(*c, remembered, 0.2f).SetDelay(0.2f);
    if (engine::Text* counter = groupKey.Get())
        engine::Tw::LocalMoveY(counter->GetNode(), GiftBoxes::CounterRolledY, 0.5f);
    co_await engine::Seconds{0.5f};

    SetShown(infoMask.Get(), false);
    // Uses the level the key came from, not the highest opened one used for the first search.
    const int finished = player.GetFinishOrde(shop, target);
    for (const auto& [id, steps] : GameData::Instance().GetAllGuides()) {
        if (steps.empty() || !steps.front()) continue;
        const GuideData& first = *steps.front();
        // These tutorials are reported after the mask is gone, so a step can ask for a tap on the
        // panel.
        if (first.conditionEvent != 2 || first.return_UI != 2) continue;
        if (!StepNames(first, shop, target, finished)) continue;
        GuideManager::Instance().CheckGuideData(GuideEventType::LevelListAfterResult, shop, target, finished, 2, 0);
    }
}

// Hands the level buttons back, waits out the frame and then enters the next restaurant on the
// map. The number is raised before the map is told: from restaurant 3 it is asked to open 4.
engine::Routine ShopInfoPanel::WaitJoinNextShop() {
    ReturnLevelItems();
    co_await engine::EndOfFrame{};
    GameManager& game = GameManager::Instance();
    game.SetShopLevel(game.ShopLevel() + 1);
    if (Map* map = Map::Instance()) map->OnGameShopClick(game.ShopLevel(), false);
}

}  // namespace ladle
