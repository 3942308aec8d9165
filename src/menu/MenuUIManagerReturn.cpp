// The return from a level: coins and gems rise from the restaurant just played and fly into the menu bar's
// counters (the piggy bank and the cooking sprint get their share), "+N" texts float up, and after a loss a
// heart leaves the lives counter; then the after-level tutorials, and the menu start goes on.
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/FlyIcon.h"
#include "foundation/widgets/JumpingNumber.h"
#include "menu/MainMenuPanel.h"
#include "menu/Map.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "restaurant_info/ChefAndDaliyChangePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ladle {

namespace {

/// The chef and daily-task cards show what is pending, when the menu has them.
void RefreshToast() {
    if (ChefAndDaliyChangePanel* toast = ChefAndDaliyChangePanel::InMenu()) toast->SetData();
}

constexpr const char* CoinFlyer = "Effect/effect_jinbi_fei";
constexpr const char* GemFlyer = "Effect/effect_zuanshi_fei";
constexpr const char* EarnedText = "RewardText";
constexpr const char* LostHeart = "GameLove";
constexpr const char* GrantSound = "Common_All_ClickReward";
constexpr const char* HitSound = "MainMenu_Fly_ToHit";
constexpr const char* FreeCoinsSwitch = RemoteKey::FreeCoins;
constexpr int FreeCoinsAd = 2;
constexpr int CoinsEarnedAchievement = 13;

constexpr float FlyerScale = 0.7f;
// RiseBy is added to a local position, while SideTargetOffset and the offsets from the
// restaurant's spot are added to Position(), so their sizes cannot be compared or swapped.
constexpr float RiseBy = 15;
constexpr float RiseSeconds = 1;
constexpr engine::vec3 SideTargetOffset{0.1f, -0.3f, 0};
constexpr float PollSeconds = 0.1f;
constexpr float AfterLastLanding = 0.5f;
// The look's reward gold and its blue, as the counters they fly to.
constexpr engine::Color CoinTextColor{0.969f, 0.663f, 0.086f, 1};  // #f7a916
constexpr engine::Color GemTextColor{0.184f, 0.592f, 0.867f, 1};   // #2f97dd

bool Visible(const engine::Node* node) {
    return node && node->ActiveInHierarchy();
}

/// The flyers of one celebration still in the air.
struct Flight {
    std::vector<engine::Ref<engine::Node>> flyers;
    // Prunes the list while answering, which is why it is not const. A flyer counts as landed once
    // its reference is empty or its node is being destroyed, whoever destroyed it, so the wait in
    // OnShopRewardRoutine cannot hang on a node that went away early. An empty list is not in the
    // air.
    bool InAir() {
        std::erase_if(flyers, [](const engine::Ref<engine::Node>& f) {
            const engine::Node* node = f.Get();
            return !node || node->IsDestroying();
        });
        return !flyers.empty();
    }
};

}  // namespace

bool MenuUIManager::CelebratesReturn() {
    GameManager& game = GameManager::Instance();
    const int shop = game.ShopLevel();
    if (game.IsHolidayEnterMap || shop <= 0 || !game.GameIsWin || game.GameType != GameType::NormalGame) return false;
    Map* map = Map::Instance();
    // A restaurant without a point on the map has nowhere for the coins to rise from, so it does
    // not celebrate.
    return map && map->GetShopPoint(shop);
}

// The player's totals already include the level's earnings, so a celebrated return takes them off
// again for display. With 500 gold of which 120 was just earned, the counter starts at 380. The
// stored totals are not touched.
MenuUIManager::CounterAmounts MenuUIManager::StartAmounts() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (!CelebratesReturn()) return {player.PlayerGold, player.PlayerGem};
    GameManager& game = GameManager::Instance();
    return {player.PlayerGold - game.EarnGold, player.PlayerGem - game.EarnGem};
}

void MenuUIManager::OnShopReward(std::function<void()> finishAction) {
    StartRoutine(OnShopRewardRoutine(std::move(finishAction)));
}

// The action is taken by value so that it lives in the coroutine's own frame across the waits; a
// reference could outlive what it points to. Both ways out pass it on to GameAnimOver.
engine::Routine MenuUIManager::OnShopRewardRoutine(std::function<void()> finishAction) {
    GameManager& game = GameManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    MainMenuPanel* bar = MainMenuPanel::Instance();
    const int shop = game.ShopLevel();
    Map* map = shop > 0 ? Map::Instance() : nullptr;
    engine::Node* spotNode = map ? map->GetShopPoint(shop) : nullptr;
    // Without a celebration the counters are brought up to date at once and the coin icon goes to
    // its resting clip. Losses come this way too, and GameAnimOver then decides about the heart.
    if (shop <= 0 || !game.GameIsWin || game.GameType != GameType::NormalGame || !spotNode) {
        if (bar) {
            bar->ChangePlayerCoin();
            bar->ChangePlayerGem();
        }
        RefreshToast();
        FreshGameGoldIcon_Anima(2);
        GameAnimOver(std::move(finishAction));
        co_return;
    }
    engine::Node& root = GetNode();
    // The counters show what there was before the level until the flyers land (the bar started them there).
    // The flyers' targets are the bar's own icons and buttons.
    const auto nodeOf = [](auto* component) -> engine::Node* { return component ? &component->GetNode() : nullptr; };
    engine::Node* coinIcon = bar ? bar->coinPoint.Get() : nullptr;
    engine::Node* gemIcon = bar ? bar->diamondsPoint.Get() : nullptr;
    engine::Node* piggy = bar ? nodeOf(bar->piggyBank.Get()) : nullptr;
    engine::Node* sprint = bar ? nodeOf(bar->btn_CookingSprint.Get()) : nullptr;
    engine::Node* sprintRig = bar ? nodeOf(bar->ani_CookingSprint.Get()) : nullptr;
    if (JumpingNumber* coins = bar ? bar->coinNum.Get() : nullptr) coins->Change(player.PlayerGold - game.EarnGold);
    if (JumpingNumber* gems = bar ? bar->diamondsNum.Get() : nullptr) gems->Change(player.PlayerGem - game.EarnGem);
    const engine::vec3 spot = spotNode->Position();
    SoundManager::Instance().PlayEffectSound(GrantSound);

    auto flight = std::make_shared<Flight>();
    // Landing callbacks run long after this point, so they hold a reference that can come back
    // empty instead of a bare `this`.
    engine::Ref<MenuUIManager> self = *this;
    // A flyer rises for a second, then flies to its target; `land` runs where it lands.
    auto launch = [&](const char* templateName, engine::vec3 at, bool particles, engine::Node* target,
                      engine::vec3 offset, const std::function<void()>& land) {
        engine::Ref<engine::Node> targetRef;
        if (target) targetRef = *target;
        engine::Node* flyer = FlyIcon::Spawn(templateName, root, at, engine::vec3(FlyerScale));
        if (!flyer) {
            engine::Log::Warning("No flyer {} for the celebration", templateName);
            return;
        }
        // The trail stays off while the flyer rises and is switched on just before it heads for
        // its target.
        if (particles) FlyIcon::SetTrailing(*flyer, false);
        // Listed before its tween starts, so that the wait at the end of the routine knows of it
        // from the beginning.
        flight->flyers.emplace_back(flyer);
        engine::Ref<engine::Node> flyerRef = *flyer;
        const float riseTo = flyer->LocalPosition().y + RiseBy;
        // The callback copies what it needs instead of capturing by reference, since flyer and
        // target may both be gone when the rise ends. A missing flyer stops the chain; a missing
        // target lets it land on the spot.
        engine::Tw::LocalMoveY(*flyer, riseTo, RiseSeconds).OnComplete([flyerRef, targetRef, particles, offset, land] {
            engine::Node* f = flyerRef.Get();
            if (!f) return;
            // Destroying the flyer is also what takes it out of the Flight and lets the routine go
            // on.
            auto arrive = [flyerRef, land] {
                if (engine::Node* landed = flyerRef.Get()) landed->Destroy();
                SoundManager::Instance().PlayEffectSound(HitSound);
                if (land) land();
            };
            // Its place is read now: the bar may have been laid out since the flyer appeared.
            const engine::Node* to = targetRef.Get();
            if (!to) return arrive();  // nothing to fly to: it lands where it is
            if (particles) FlyIcon::SetTrailing(*f, true);
            FlyIcon::FlyTo(*f, to->Position() + offset, engine::Ease::Flash, 0, arrive);
        });
    };
    // The bar is looked up again at landing time rather than kept as a pointer from launch. Taking
    // the method as a parameter lets coins and gems share this helper.
    const auto barDo = [](void (MainMenuPanel::*refresh)()) {
        return [refresh] {
            if (MainMenuPanel* b = MainMenuPanel::Instance()) (b->*refresh)();
        };
    };
    const auto playOn = [](engine::Node* node, const char* clip) {
        engine::Ref<engine::Node> ref;
        if (node) ref = *node;
        return [ref, clip] { FlyIcon::PlayOnce(ref.Get(), clip); };
    };

    launch(CoinFlyer, spot + engine::vec3{-0.8f, 1.0f, 0}, true, coinIcon, {},
           [self, refresh = barDo(&MainMenuPanel::ChangePlayerCoin)] {
               // Type 1 plays the icon's hit clip; the handler set up in FreshGameGoldIcon_Anima
               // returns it to the resting clip afterwards.
               if (MenuUIManager* m = self.Get()) m->FreshGameGoldIcon_Anima(1);
               refresh();
           });
    RefreshToast();
    launch(GemFlyer, spot + engine::vec3{0.8f, 1.0f, 0}, true, gemIcon, {},
           [hit = playOn(gemIcon, "huode"), refresh = barDo(&MainMenuPanel::ChangePlayerGem)] {
               hit();
               refresh();
           });
    if (Visible(piggy))
        launch(GemFlyer, spot + engine::vec3{0, 1.2f, 0}, false, piggy, SideTargetOffset, playOn(piggy, "cunfang"));
    // The progress is added now and not on landing, so it does not depend on a flyer: 12 with a
    // target number of 5 becomes 17 at once. When the sprint data is null or names no effect, the
    // progress still counts but nothing flies.
    if (Visible(sprint) && game.SprintTargetNum > 0) {
        PlayerInfo& progress = PlayerInfo::Instance();
        progress.CookingSprintProgess = progress.CookingSprintProgess + game.SprintTargetNum;
        if (game.CurSprintData && !game.CurSprintData->effectName.empty())
            launch(game.CurSprintData->effectName.c_str(), spot + engine::vec3{0.8f, 1.0f, 0}, false, sprint,
                   SideTargetOffset, playOn(sprintRig, "cunfang"));
    }

    std::vector<engine::Ref<engine::Node>> texts;
    // Adopt hands the copy over to the menu's root, so from then on only a reference is kept, for
    // FloatAway below. A template that cannot be made just leaves that text out. An amount of 0
    // shows as "+0".
    auto earned = [&](const char* name, int amount, engine::Color color, engine::vec3 offset) {
        std::unique_ptr<engine::Node> copy = ResourcesManager::InstantiatePath(EarnedText);
        if (!copy) return;
        engine::Node& text = root.Adopt(std::move(copy));
        text.SetName(name);
        if (auto* label = text.Get<engine::Text>()) {
            label->SetColor(color);
            label->SetText(fmt::format("+{}", amount));
        }
        text.SetLocalRotation(0);
        text.SetLocalScale(1.0f);
        text.SetPosition(spot + offset);
        texts.emplace_back(text);
    };
    earned("CoinText", game.EarnGold, CoinTextColor, {0.7f, -0.1f, 0});
    TaskManager::Instance().CheckAchievement(CoinsEarnedAchievement, -1, game.EarnGold);
    earned("GemText", game.EarnGem, GemTextColor, {-0.7f, -0.5f, 0});
    co_await engine::EndOfFrame{};

    // The references are checked again because the routine was suspended in between and a text may
    // have been destroyed.
    for (const engine::Ref<engine::Node>& ref : texts)
        if (engine::Node* text = ref.Get()) FlyIcon::FloatAway(*text);
    // No flyer can finish its rise sooner than this, so polling starts afterwards. A landing is
    // noticed up to about 0.1 seconds late, and another 0.5 seconds pass before the tutorials and
    // the menu start go on.
    co_await engine::Seconds{RiseSeconds};
    while (flight->InAir())
        co_await engine::Seconds{PollSeconds};
    co_await engine::Seconds{AfterLastLanding};
    GameAnimOver(std::move(finishAction));
}

// A loss goes to LoseHeart and returns, so the tutorial search below is skipped and the action
// travels with the heart. Infinite strength above 0 or a finished activity shop avoids that path
// even after a loss.
void MenuUIManager::GameAnimOver(std::function<void()> finishAction) {
    GameManager& game = GameManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    if (!game.GameIsWin && player.InfiniteStrength <= 0 && !game.IsActivityShopFinsh) {
        LoseHeart(std::move(finishAction));
        return;
    }
    GuideManager& guide = GuideManager::Instance();
    const int shop = game.ShopLevel();
    for (const auto& [group, rows] : GameData::Instance().GetAllGuides()) {
        // Must come before rows.front(), which is undefined on an empty vector.
        if (rows.empty()) continue;
        const GuideData& first = *rows.front();
        if (first.return_UI != 1) continue;
        if (first.conditionEvent == static_cast<int>(GuideEventType::LevelListAfterResult)) {
            // The condition has to name exactly the state just reached. One with shop 2, level 5
            // and orde 1 passes only if restaurant 2 was played, its opened level is 5 and
            // GetFinishOrde(2, 5) gives 1. Text that does not parse skips the group.
            const std::optional<Condition> at = ParseCondition(first.event_arg1);
            if (!at || at->shop != shop || at->level != player.GetOpenedLv(shop) ||
                at->orde != player.GetFinishOrde(shop, at->level))
                continue;
            // The map is held still only if the tutorial is accepted; nothing in this function
            // releases it again.
            if (guide.CheckGuideData(GuideEventType::LevelListAfterResult, at->shop, at->level, at->orde, 1, 0))
                EnableMapScroll(false);
        } else if (first.conditionEvent == static_cast<int>(GuideEventType::MenuAfterLevel)) {
            // The full piggy bank's lesson: its first part, or the second once the first has been seen.
            const MainMenuPanel* bar = MainMenuPanel::Instance();
            if (bar && bar->CheckPiggyHasFinish() &&
                !guide.CheckGuideData(GuideEventType::MenuAfterLevel, 1, 0, 0, 1, 0))
                guide.CheckGuideData(GuideEventType::MenuAfterLevel, 2, 0, 0, 1, 0);
        }
    }
    // Runs even if a tutorial was accepted above, whereas LoseHeart drops the action when its own
    // tutorial starts.
    if (finishAction) finishAction();
}

void MenuUIManager::LoseHeart(std::function<void()> finishAction) {
    // The lives were settled by the level: the heart only shows the loss, it neither gives nor takes a life.
    auto afterHeart = [finishAction = std::move(finishAction)] {
        // When the first-life tutorial takes over, the finish action is not called.
        if (GuideManager::Instance().CheckGuideData(GuideEventType::FirstLifeLost, 0, 0, 0, 1, 0)) return;
        if (finishAction) finishAction();
    };
    engine::Node& root = GetNode();
    MainMenuPanel* bar = MainMenuPanel::Instance();
    const engine::Node* lives = bar ? bar->loveIcon.Get() : nullptr;
    std::unique_ptr<engine::Node> copy = lives ? ResourcesManager::InstantiatePath(LostHeart) : nullptr;
    // Without the lives icon or the heart template there is nothing to animate, so the follow-up
    // runs at once and the menu start does not get stuck.
    if (!copy) {
        afterHeart();
        return;
    }
    engine::Node& heart = root.Adopt(std::move(copy));
    heart.SetLocalRotation(0);
    heart.SetLocalScale(1.0f);
    heart.SetPosition(lives->Position());
    // The timings fit inside the one-second move: the heart swells and shrinks in two runs of 0.4
    // seconds, and the fade starts at 0.4 and ends at 0.75, so it is already invisible when the
    // move ends and destroys it.
    engine::Tw::Scale(heart, 2.0f, 0.4f).SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::Flash);
    if (auto* image = heart.Get<engine::Image>()) engine::Tw::Fade(*image, 0, 0.35f).SetDelay(0.4f);
    engine::Ref<engine::Node> heartRef = heart;
    engine::Tw::LocalMove(heart, heart.LocalPosition() + engine::vec3{10, -150, 0}, 1.0f)
        .OnComplete([heartRef, afterHeart] {
            if (engine::Node* h = heartRef.Get()) h->Destroy();
            afterHeart();
        });
}

// Type 1 plays the hit clip once, if the rig has it. Otherwise the call picks the resting clip:
// the looping "lingqu" while free coins can be claimed, else "idle".
void MenuUIManager::FreshGameGoldIcon_Anima(int animationType) {
    MainMenuPanel* bar = MainMenuPanel::Instance();
    engine::Node* icon = bar ? bar->coinPoint.Get() : nullptr;
    engine::Rig* rig = icon ? icon->GetInChildren<engine::Rig>(true) : nullptr;
    if (!rig) return;
    // The handler is added once per rig and the rig is remembered; without this test each call
    // would add another handler. The handler reacts to "huode" alone, so the end of a resting clip
    // does not start a new round.
    if (goldIconRig_.Get() != rig) {
        goldIconRig_ = *rig;
        rig->Complete.Add(*this, [this](const std::string& clip) {
            if (clip == "huode") FreshGameGoldIcon_Anima(2);
        });
    }
    if (animationType == 1 && rig->HasClip("huode")) {
        rig->SetAnimation(0, "huode", false);
        return;
    }
    NimSDK& sdk = NimSDK::Instance();
    const AdData* freeCoins = GameData::Instance().GetAdDataBy(FreeCoinsAd);
    // A missing ad row means not claimable and is tested before num_max is read. With a maximum of
    // 5, the player can still claim after 4 times but not after 5. The remote switch must be
    // exactly the text "true".
    const bool claimable = sdk.HasVideoAD(ADPAGE::MAIN) && freeCoins &&
                           PlayerInfo::Instance().FreeCoinTimes < freeCoins->num_max &&
                           sdk.TrygetConfigValue(FreeCoinsSwitch) == "true";
    if (claimable && rig->HasClip("lingqu"))
        rig->SetAnimation(0, "lingqu", true);
    else if (rig->HasClip("idle"))
        rig->SetAnimation(0, "idle", false);
}

}  // namespace ladle
