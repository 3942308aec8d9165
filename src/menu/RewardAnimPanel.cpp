/*
 * Pays out a reward text and flies icons to the places that hold the goods. ChangePropAnim grants
 * each entry, asks FindTarget where its icon belongs and has Launch send it; OnLanded refreshes
 * the counter and plays the hit. RewardFlyAnim waits for the icons, then EndRun calls the
 * completion. Every call has its own Run, shared with its routine, while runs_ counts the runs
 * under way and decides when the panel hides.
 */
#include "menu/RewardAnimPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/progress/RewardIds.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/FlyIcon.h"
#include "foundation/widgets/Layers.h"
#include "foundation/widgets/RewardPopup.h"
#include "kitchen/GameUIManager.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "restaurant_info/ChefAndDaliyChangePanel.h"
#include "store/GameStorePanel.h"

#include <algorithm>
#include <utility>

namespace ladle {

namespace {

constexpr const char* GrantSound = "Common_All_ClickReward";
constexpr const char* HitSound = "MainMenu_Fly_ToHit";
constexpr const char* HitEffect = "EffectSpine";
constexpr const char* HitEffectClip = "animation";
constexpr const char* HitClip = "huode";

// The store's own counters, found by name inside the store while it is open.

constexpr int FirstBoosterId = 11;
constexpr int LastBoosterId = 23;
// Fragments have no upper bound: any id from here up is treated as one.
constexpr int FirstFragmentId = 100;

bool IsBooster(int type) {
    return type >= FirstBoosterId && type <= LastBoosterId;
}

// A store that exists but is hidden counts as closed, so callers get null for it.
engine::Node* StoreNode() {
    MenuUIManager* menu = MenuUIManager::Instance();
    engine::Node* store = menu ? menu->GetNode().Find(MenuPanels::GameStorePanel.path) : nullptr;
    return store && store->ActiveInHierarchy() ? store : nullptr;
}

// The fly targets are the menu bar's own (none outside the menu).
MainMenuPanel* Bar() {
    return MenuUIManager::Instance() ? MainMenuPanel::Instance() : nullptr;
}

engine::Node* BarChefButton() {
    MainMenuPanel* bar = Bar();
    engine::Button* button = bar ? bar->btnReplaceChef.Get() : nullptr;
    return button ? &button->GetNode() : nullptr;
}

}  // namespace

RewardAnimPanel* RewardAnimPanel::Instance() {
    if (GameManager::Instance().CheckPlayGame())
        return CachedPanel(_instance, GameUIManager::Instance(), "RewardAnimPanel",
                           "Get Panel Instance Is Null: RewardAnimPanel in Game");
    return MenuPanel(_instance, MenuPanels::RewardAnimPanel);
}

// Works on the id alone, whatever is on screen. Ids 11 and 23 are the first and last boosters and
// go to the chef, as does 100; 24 to 99 have no target unless one of them is a named Reward id.
RewardAnimPanel::Target RewardAnimPanel::TargetOf(int type) {
    if (type == Reward::Gems) return Target::Gems;
    if (type == Reward::Coins) return Target::Coins;
    if (IsBooster(type) || type >= FirstFragmentId) return Target::Chef;
    if (type == Reward::UnlimitedLivesMinutes) return Target::Lives;
    return Target::None;
}

// Turns the kind from TargetOf into a node that can be flown to right now. Null means that no icon
// is shown; the goods do not depend on it.
engine::Node* RewardAnimPanel::FindTarget(int type) const {
    const Target kind = TargetOf(type);
    if (kind == Target::None) return nullptr;
    engine::Node* chef = BarChefButton();
    const bool chefShown = chef && chef->ActiveInHierarchy();
    // Boosters only ever land on the chef button's place: while it is hidden they show no icon at all.
    if (IsBooster(type) && !chefShown) return nullptr;
    // Over the open store everything lands on its own top bar: gems on its gem icon, the rest on its lives.
    if (StoreNode()) {
        GameStorePanel* store = GameStorePanel::Instance();
        if (!store) return nullptr;
        // A fragment thus has a target here even while the chef button is hidden; with the store
        // closed it would have none.
        return kind == Target::Gems ? store->storeDiamonds.Get() : store->storeLove.Get();
    }
    switch (kind) {
        case Target::Gems:
            return Bar() ? Bar()->diamondsPoint.Get() : nullptr;
        case Target::Coins:
            return Bar() ? Bar()->coinPoint.Get() : nullptr;
        case Target::Chef:
            return chefShown ? chef : nullptr;
        case Target::Lives:
            return Bar() ? Bar()->loveIcon.Get() : nullptr;
        case Target::None:
            break;
    }
    return nullptr;
}

void RewardAnimPanel::ChangePropAnim(const std::vector<engine::Ref<engine::Node>>& points, const std::string& rewardStr,
                                     std::function<void()> animComplete, int IapId, bool isShowFlay) {
    engine::Node& root = GetNode();
    // The panel has to be active before the routine at the end starts, as routines end when it is
    // disabled.
    root.SetActive(true);
    Layers::Raise(root);
    SoundManager::Instance().PlayEffectSound(GrantSound);

    auto run = std::make_shared<Run>();
    run->animComplete = std::move(animComplete);
    GameData& data = GameData::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const std::vector<RewardPopup::Entry> entries = RewardPopup::ParseReward(rewardStr);
    bool sawFragments = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int type = entries[i].id;
        int count = entries[i].count;
        // A gem pack's first purchase pays double, once.
        if (IapId != 0 && type == Reward::Gems && data.IsFirstPurchased(IapId)) {
            // The bonus is used up at the first gem entry, so a text with two entries of 50 gems
            // pays 100 and then 50.
            data.FirstPurchasedId(IapId);
            count *= 2;
        }
        // Granted ahead of the target and flight checks, so skipping an icon below never skips the
        // goods.
        player.ChangePropCount(type, count);
        engine::Node* target = FindTarget(type);
        // Noted before the flight check, so the chef toast is filled in even when the caller wants
        // no icons.
        if (target && type >= FirstFragmentId) sawFragments = true;
        if (!isShowFlay || !target) continue;
        // Spare entries share the last point: with two points, entries 0 to 3 start from points 0,
        // 1, 1 and 1. With no points, Launch starts from the panel itself.
        engine::Node* point = points.empty() ? nullptr : points[std::min(i, points.size() - 1)].Get();
        Launch(*run, type, point, target);
    }
    // The fragments' chef shows on the toast.
    if (sawFragments)
        if (ChefAndDaliyChangePanel* toast = ChefAndDaliyChangePanel::InMenu()) toast->SetData();
    // Counted up before the routine starts, because EndRun counts it down again.
    ++runs_;
    StartRoutine(RewardFlyAnim(run));
}

void RewardAnimPanel::Launch(Run& run, int type, engine::Node* point, engine::Node* target) {
    const PropData* prop = GameData::Instance().GetProp(type);
    // A type without a prop or without a template name of its own falls back to the common icon.
    const std::string templateName = prop && !prop->ResUrl.empty() ? prop->ResUrl : std::string(DefaultFlyIcon);
    const engine::vec3 from = point ? point->Position() : GetNode().Position();
    const engine::vec3 scale = point ? point->LocalScale() : engine::vec3{1, 1, 1};
    engine::Node* icon = FlyIcon::Spawn(templateName, GetNode(), from, scale);
    if (!icon) {
        // Just the picture is lost here: the caller has granted the goods already, and the run
        // does not wait for this icon.
        engine::Log::Warning("No fly icon {} for reward type {}", templateName, type);
        return;
    }
    // The common icon wears the reward's own picture.
    if (templateName == DefaultFlyIcon)
        if (engine::Node* picture = icon->Find("Icon"))
            if (auto* image = picture->Get<engine::Image>())
                image->SetSprite(ResourcesManager::Instance().GetPropSprite(type));
    // Listed in the run so that RewardFlyAnim waits for it before ending the run.
    run.flyObjects.emplace_back(icon);
    FlyIcon::SetTrailing(*icon, true);
    engine::Ref<engine::Node> iconRef = *icon;
    engine::Ref<engine::Node> targetRef = *target;
    // Panel, icon and target may each go while the icon is in the air, so the callback holds Refs.
    // The icon is destroyed even if the panel is gone; the landing needs both panel and target.
    engine::Ref<RewardAnimPanel> self = *this;
    FlyIcon::FlyTo(*icon, target->Position(), engine::Ease::InCubic, FlyDelay, [self, iconRef, targetRef, type] {
        if (engine::Node* landed = iconRef.Get()) landed->Destroy();
        RewardAnimPanel* panel = self.Get();
        engine::Node* at = targetRef.Get();
        if (panel && at) panel->OnLanded(type, *at);
    });
}

void RewardAnimPanel::OnLanded(int type, engine::Node& target) const {
    // Counters are refreshed in the main scene alone, while the sound and hit effect below also
    // play in a level.
    if (GameManager::Instance().CheckMainScene()) {
        MainMenuPanel* bar = MainMenuPanel::Instance();
        if (type == Reward::Gems) {
            // With the store open its own gem counter is refreshed in place of the menu bar's.
            GameStorePanel* store = StoreNode() ? GameStorePanel::Instance() : nullptr;
            if (store)
                store->ChangePlayerGem();
            else if (bar)
                bar->ChangePlayerGem();
        } else if (type == Reward::Coins) {
            if (bar) bar->ChangePlayerCoin();
        } else if (IsBooster(type) || (type >= FirstFragmentId && !StoreNode())) {
            // Boosters and fragments go to the chef: the figure on the chef button catches them.
            engine::Node* chef = BarChefButton();
            if (bar && chef && chef->ActiveInHierarchy()) bar->ChangechefGraphicAnmimationState();
        }
    }
    SoundManager::Instance().PlayEffectSound(HitSound);
    // The hit effects are tried in order: the target's own effect child first, then for coins in
    // the main scene the gold icon's animation, and otherwise the hit clip on the target itself.
    if (FlyIcon::PlayOnce(target.Find(HitEffect), HitEffectClip)) return;
    if (type == Reward::Coins && GameManager::Instance().CheckMainScene()) {
        // A coin target without a rig gets no animation, just the sound.
        if (!target.GetInChildren<engine::Rig>()) return;
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->FreshGameGoldIcon_Anima(1);
        return;
    }
    FlyIcon::PlayOnce(&target, HitClip);
}

engine::Routine RewardAnimPanel::RewardFlyAnim(std::shared_ptr<Run> run) {
    // Waiting out the frame lets ChangePropAnim return to its caller before the completion can
    // run, even when no icon was launched.
    co_await engine::EndOfFrame{};
    // The list is complete by now, as the launches come before the routine starts.
    co_await FlyIcon::AllLanded(run->flyObjects);
    EndRun(run);
}

void RewardAnimPanel::OnDisable() {
    // Routines end with the panel's object: no run is under way any more.
    runs_ = 0;
}

void RewardAnimPanel::EndRun(const std::shared_ptr<Run>& run) {
    // Taken out of the run first and called last, after the panel may have been hidden. A
    // completion that starts another reward then shows the panel again; called earlier, its new
    // run would be hidden by the lines below.
    const std::function<void()> done = std::move(run->animComplete);
    // The panel goes only with the last run still under way; the others' icons are still in the air.
    if (--runs_ <= 0) {
        runs_ = 0;
        GetNode().SetActive(false);
    }
    if (done) done();
}

}  // namespace ladle
