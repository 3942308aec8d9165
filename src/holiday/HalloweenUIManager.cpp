/*
 * Starts the holiday scene and plays the timed reward routine after a holiday level. OnStart
 * either sets the map and goes straight on to GameMenuStart, or passes GameMenuStart to
 * RewardRoutine as its finish action. The routine takes the won checkpoint and the earned amounts
 * from the HolidayManager and GameManager singletons and sends effects off through LaunchEffect.
 * It then waits until rewardEffects holds no live node before a panel opens. The flights end long
 * after the code that launched them, so their callbacks hold engine::Ref handles and check them on
 * arrival.
 */
#include "holiday/HalloweenUIManager.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideEventType.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/FlyIcon.h"
#include "foundation/widgets/JumpingNumber.h"
#include "foundation/widgets/Layers.h"
#include "holiday/HalloweenLevelInfoChefChoose.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenMap.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenPackagePanel.h"
#include "holiday/HalloweenThroughPanel.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <utility>

namespace ladle {

namespace {

constexpr const char* GemEffect = "effect_zuanshi_fei";
constexpr const char* PointsEffect = "effect_fen1_fei";
constexpr const char* TicketsEffect = "effect_quan1_fei";
constexpr const char* EarnedText = "RewardText";
constexpr const char* GrantSound = "Common_All_ClickReward";
constexpr int SceneLayers = 2;  // the map "MapScroll" and the hub "MenuUIPanel"
constexpr const char* HitSound = "MainMenu_Fly_ToHit";
constexpr const char* PackageWeightKey = "HolidayPackageWeight";
constexpr const char* GemClip = "huode";
constexpr const char* TouchClip = "touch";

// Seconds between setting the map and the first effect.
constexpr float FirstWait = 0.1f;
constexpr float EffectScale = 0.7f;
constexpr engine::vec3 EffectOffset{0.8f, 1.0f, 0};
constexpr engine::vec3 ButtonOffset{0.1f, -0.3f, 0};
constexpr engine::vec3 TextOffset{-0.5f, 0.5f, 0};
constexpr engine::Color TextColor{1, 0, 1, 1};
constexpr float PollSeconds = 0.1f;
constexpr float AfterLastLanding = 0.5f;

// Takes null, so a caller can pass Ref::Get() straight in. A component under a hidden parent
// counts as not shown, even when its own node is switched on.
bool Shown(const engine::Component* component) {
    return component && component->GetNode().ActiveInHierarchy();
}

/// The holiday setting as a whole number; a missing or broken one counts as 0.
int WholeSetting(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up. "12.5" parses as 12 and stops at the dot, and the check on
    // the end pointer turns that into 0. An empty text or a number too large for int comes back as
    // an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("The holiday setting {} is not a whole number: \"{}\"", PackageWeightKey, text);
        return 0;
    }
    return value;
}

}  // namespace

HalloweenUIManager* HalloweenUIManager::Instance() {
    engine::Scene& scene = engine::app().Scenes().Current();
    // The cached root counts only while it belongs to the current scene; after a scene change the
    // search runs again and its result, null included, replaces the cache.
    if (HalloweenUIManager* cached = instance_.Get(); cached && cached->GetNode().GetScene() == &scene) return cached;
    HalloweenUIManager* found = scene.FindOfType<HalloweenUIManager>(true);
    instance_ = found;
    return found;
}

void HalloweenUIManager::OnCreate() {
    instance_ = *this;
    // The map and the hub lie under every panel.
    for (int i = 0; i < SceneLayers && i < GetNode().ChildCount(); ++i)
        Layers::Put(GetNode().Child(i), Layer::Scene);
}

// Looks each name up under the root and stops at the first open panel. A name without a node is
// logged and skipped, so it counts as closed.
bool HalloweenUIManager::CheckAnimPanel() const {
    for (const char* name : panelActiveNames) {
        const engine::Node* panel = GetNode().Find(name);
        if (!panel) {
            engine::Log::Debug("Not Find UI Panel:{}", name);
            continue;
        }
        if (panel->ActiveSelf()) return true;
    }
    return false;
}

// Each link from panel to element is checked, so a panel absent from the scene gives null like an
// unknown id. 702 leads to the hub's trophy button, 5 to null.
engine::Node* HalloweenUIManager::GetUIMapTarget(int guideId) {
    switch (guideId) {
        case GuideSelectChef: {
            HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance();
            engine::Image* chef = info ? info->img_SelectChef.Get() : nullptr;
            return chef ? &chef->GetNode() : nullptr;
        }
        case GuideChefChoose: {
            HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance();
            HalloweenLevelInfoChefChoose* carousel = info ? info->halloweenLevelInfoChefChoose.Get() : nullptr;
            return carousel ? &carousel->GetNode() : nullptr;
        }
        case GuideTrophy: {
            HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance();
            engine::Button* trophy = hub ? hub->btn_Trophy.Get() : nullptr;
            return trophy ? &trophy->GetNode() : nullptr;
        }
        default:
            return nullptr;
    }
}

// --- the scene start

void HalloweenUIManager::OnStart() {
    HolidayManager& holiday = HolidayManager::Instance();
    GameManager& game = GameManager::Instance();
    HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance();
    if (!holiday.CurrentHolidayData) {
        // The menu lets nobody in without a running holiday; a scene loaded without one shows an empty map.
        engine::Log::Error("节日数据为空===>");
        game.IsMapEnterHoliday = false;
        return;
    }
    holiday.GetCurrentHolidaySprintDatas();
    // A one-time mark for coming in from the menu. It is cleared here, so the next start of this
    // scene takes the reward branch unless the mark has been set again.
    if (game.IsMapEnterHoliday) {
        game.IsMapEnterHoliday = false;
        // A sprint window that ended in the menu or in a lost level has no level to take points from.
        holiday.IsFreshedSprint = false;
        if (HalloweenMap* map = HalloweenMap::Instance()) map->SetMapShowByProgess(holiday.HolidayPlayProgess());
        if (hub) hub->ChangePlayerGem();
        GameMenuStart();
    } else {
        // GameMenuStart waits for the end of the routine, so its sprint and trophy checks come
        // after the rewards. The sign state below does not wait for that.
        Reward([this] { GameMenuStart(); });
    }
    if (hub) hub->SetSignState();
}

void HalloweenUIManager::GameMenuStart() {
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) {
        hub->CheckSprintRewardEffectShow();
        hub->CheckTrophyCanReceived();
    }
}

// --- the reward routine

void HalloweenUIManager::Reward(std::function<void()> finishAction) {
    StartRoutine(RewardRoutine(std::move(finishAction)));
}

// Drops the entries whose node is gone or already marked for destruction, then tells whether one
// is left. Without the IsDestroying check an effect that has just landed could still count as
// flying.
bool HalloweenUIManager::EffectsInFlight() {
    std::erase_if(rewardEffects, [](const engine::Ref<engine::Node>& e) {
        const engine::Node* node = e.Get();
        return !node || node->IsDestroying();
    });
    return !rewardEffects.empty();
}

// Two tweens in a row: a rise on the local y axis, then a flight to the target. The effect is
// destroyed on arrival, and that is what EffectsInFlight watches for.
void HalloweenUIManager::LaunchEffect(std::string_view templateName, engine::vec3 from, const engine::Node* target,
                                      engine::vec3 offset, float secondsPerUnit, std::function<void()> land) {
    engine::Node* effect = ResourcesManager::Instance().GetObject(templateName);
    // Without an effect object nothing flies and `land` does not run.
    if (!effect) return;
    effect->SetParent(&GetNode());
    effect->SetPosition(from);
    effect->SetLocalRotation(0);
    effect->SetLocalScale(EffectScale);
    // Entered before the first tween starts, so the routine's wait covers the rise as well as the
    // flight.
    rewardEffects.emplace_back(*effect);
    // The rise takes a second, in which the effect or its target may be destroyed. Both are
    // therefore held as Refs and looked up again when the rise ends.
    engine::Ref<engine::Node> effectRef = *effect;
    engine::Ref<const engine::Node> targetRef = target ? engine::Ref<const engine::Node>(*target) : nullptr;
    engine::Tw::LocalMoveY(*effect, effect->LocalPosition().y + RiseBy, RiseSeconds)
        .OnComplete([effectRef, targetRef, offset, secondsPerUnit, land = std::move(land)] {
            engine::Node* flying = effectRef.Get();
            if (!flying) return;
            // Destroys the effect first, then plays the sound and runs `land`; these two happen
            // even if the effect's node has gone in the meantime.
            auto arrive = [effectRef, land] {
                if (engine::Node* landed = effectRef.Get()) landed->Destroy();
                SoundManager::Instance().PlayEffectSound(HitSound);
                if (land) land();
            };
            const engine::Node* to = targetRef.Get();
            if (!to) return arrive();  // its target went: it lands where it is
            // The target's position is read after the rise, not at launch, so a button that has
            // slid meanwhile is still hit.
            const engine::vec3 end = to->Position() + offset;
            // The time grows with the distance, which keeps the average speed the same from each
            // checkpoint. Over 10 units, 0.08 seconds per unit gives 0.8 seconds and 0.007 gives
            // 0.07.
            engine::Tw::Move(*flying, end, glm::length(end - flying->Position()) * secondsPerUnit)
                .SetEase(engine::Ease::Flash)
                .OnComplete(arrive);
        });
}

// A coroutine with two ways through: without a win it finishes without a single wait, after a win
// it goes step by step through map, effects, landing and the next panel. `finishAction` runs on
// both.
engine::Routine HalloweenUIManager::RewardRoutine(std::function<void()> finishAction) {
    HolidayManager& holiday = HolidayManager::Instance();
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    HalloweenMap* map = HalloweenMap::Instance();
    const Holiday_CheckpointData* won = holiday.CurHoliday_CheckpointData;
    // A win needs four things together: a checkpoint record, a chapter of 1 or more, the won flag
    // and a holiday game. A lost level or a game of another type takes the short way out.
    const bool win = won && won->Chapter >= 1 && game.GameIsWin && game.GameType == GameType::Holiday;
    if (!won) engine::Log::Error("节日关卡数据为空===>");

    if (!win) {
        holiday.IsFreshedSprint = false;
        if (map) map->SetMapShowByProgess(holiday.HolidayPlayProgess());
        // May open the packs panel; the finish action follows at once and does not wait for it to
        // close.
        HolidayShopFinshPopView(false);
        if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
        if (finishAction) finishAction();
        co_return;
    }

    // With the last checkpoint cleared, the map gets a progress one past the count. afterCleared
    // sets it back to the regular progress later on.
    if (holiday.CurrentProgess() == HolidayManager::CheckpointCount) {
        if (map) map->SetMapShowByProgess(HolidayManager::CheckpointCount + 1);
    } else {
        // Keeps taps off the map while the rewards fly. The fixed waits below add up to 0.1 + 1 +
        // 0.5 = 1.6 seconds, which leaves 1.2 of the 2.8 for the flights.
        holiday.SetCanClickOtherTimer(ClickLockSeconds);
        if (map) map->SetMapShowByProgess(holiday.HolidayPlayProgess());
    }
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance())
        if (JumpingNumber* gems = hub->Num_Gem.Get()) gems->Change(player.PlayerGem - game.EarnGem);
    co_await engine::Seconds{FirstWait};

    HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance();
    const engine::Node* point = map ? map->GetShopPoint(won->id) : nullptr;
    std::vector<engine::Ref<engine::Node>> texts;
    // A checkpoint without a point on the map costs the player just the effects. The routine goes
    // on below and still opens the next panel.
    if (!point) {
        engine::Log::Warning("The holiday map has no point for checkpoint {}", won->id);
    } else {
        const engine::vec3 at = point->Position();
        SoundManager::Instance().PlayEffectSound(GrantSound);
        engine::Ref<HalloweenMenuUIPanel> hubRef = hub ? engine::Ref<HalloweenMenuUIPanel>(*hub) : nullptr;
        // The effects share this start, a little up and to the right of the checkpoint, and part
        // ways when they fly to their targets.
        const engine::vec3 from = at + EffectOffset;

        // The gem effect does not depend on a visible button, unlike the three below. If the hub
        // is missing, its target is null and it lands where its rise ended.
        LaunchEffect(GemEffect, from, hub ? hub->GemPoint.Get() : nullptr, {}, GemSecondsPerUnit, [hubRef] {
            HalloweenMenuUIPanel* h = hubRef.Get();
            if (!h) return;
            FlyIcon::PlayOnce(h->GemPoint.Get(), GemClip);
            h->ChangePlayerGem();
        });
        // Builds the landing callback for one hub button. The member pointer names the rig, and
        // the rig itself is fetched on landing, so a hub that has gone by then is no problem.
        auto touch = [hubRef](engine::Ref<engine::Rig> HalloweenMenuUIPanel::*rig) {
            return [hubRef, rig] {
                HalloweenMenuUIPanel* h = hubRef.Get();
                engine::Rig* r = h ? (h->*rig).Get() : nullptr;
                if (r && r->HasClip(TouchClip)) r->SetAnimation(0, TouchClip, false);
            };
        };
        const auto node = [](const engine::Ref<engine::Button>& button) -> const engine::Node* {
            return button.Get() ? &button->GetNode() : nullptr;
        };
        // Sprint points count when the button is visible, the level brought at least one point and
        // the sprint was not refreshed meanwhile.
        if (hub && Shown(hub->btn_Sprint.Get()) && game.SprintTargetNum > 0 && !holiday.IsFreshedSprint) {
            // The progress is stored before the effect is looked at, so a missing sprint record
            // costs the animation and not the points.
            if (const HolidayData* running = holiday.CurrentHolidayData)
                player.SetHolidaSprintProgess(running->id, game.SprintTargetNum);
            if (const Sprint* step = holiday.CurSprint)
                LaunchEffect(step->effectName, from, node(hub->btn_Sprint), ButtonOffset, SideSecondsPerUnit,
                             touch(&HalloweenMenuUIPanel::Ske_Btn_Sprint));
            else
                engine::Log::Error("节日冲刺数据为空===>");
        }
        // A level played across the end of a sprint window has added nothing; the next one counts again.
        holiday.IsFreshedSprint = false;
        // The points and ticket effects are for show: no amount changes here, and a hidden button
        // gets no effect.
        if (hub && Shown(hub->btn_Trophy.Get()))
            LaunchEffect(PointsEffect, from, node(hub->btn_Trophy), ButtonOffset, SideSecondsPerUnit,
                         touch(&HalloweenMenuUIPanel::Ske_Btn_Trophy));
        if (hub && Shown(hub->btn_Exchange.Get()))
            LaunchEffect(TicketsEffect, from, node(hub->btn_Exchange), ButtonOffset, SideSecondsPerUnit,
                         touch(&HalloweenMenuUIPanel::Ske_Btn_Exchange));

        if (engine::Node* text = ResourcesManager::Instance().GetObject(EarnedText)) {
            text->SetParent(&GetNode());
            if (auto* label = text->Get<engine::Text>()) {
                label->SetColor(TextColor);
                label->SetText(fmt::format("+{}", game.EarnGem));
            }
            // Uses the checkpoint's own position, up and to the left, while the effects start to
            // the right of it.
            text->SetPosition(at + TextOffset);
            text->SetLocalRotation(0);
            text->SetLocalScale(1.0f);
            texts.emplace_back(*text);
        }
    }
    // Needed for the branch without a map point, which skips the same reset above. Left set, the
    // flag would keep the next level's sprint points from being counted.
    holiday.IsFreshedSprint = false;
    co_await engine::EndOfFrame{};

    for (const engine::Ref<engine::Node>& ref : texts)
        if (engine::Node* text = ref.Get()) FlyIcon::FloatAway(*text);
    // Sits out the rise, which no effect can cut short by landing, and then polls. With no effect
    // launched the loop ends at once.
    co_await engine::Seconds{RiseSeconds};
    while (EffectsInFlight())
        co_await engine::Seconds{PollSeconds};
    co_await engine::Seconds{AfterLastLanding};

    const int cleared = holiday.CurrentProgess();
    if (cleared == HolidayManager::CheckpointCount) {
        // The cleared panel gets the callback to run later, so the root is held as a Ref and
        // checked again then.
        engine::Ref<HalloweenUIManager> self = *this;
        auto afterCleared = [self] {
            HalloweenUIManager* root = self.Get();
            if (!root) return;
            if (HalloweenMap* m = HalloweenMap::Instance())
                m->SetMapShowByProgess(HolidayManager::Instance().HolidayPlayProgess());
            root->HolidayShopFinshPopView(true);
        };
        // Without the panel the callback runs directly, so the map is still set back and the flow
        // does not stop here.
        if (HalloweenThroughPanel* through = HalloweenThroughPanel::Instance())
            through->Show(afterCleared);
        else
            afterCleared();
    } else {
        // The guide is told of the cleared checkpoint before the panel call, since
        // HolidayShopFinshPopView returns early while CheckGuideNode is true. A guide that starts
        // here thus keeps the level info from opening over it.
        GuideManager::Instance().CheckGuideData(GuideEventType::HolidayCheckpointCleared, cleared, 0, 0, 0, 0);
        HolidayShopFinshPopView(true);
    }
    if (finishAction) finishAction();
}

void HalloweenUIManager::HolidayShopFinshPopView(bool isWin) {
    // A tutorial step holds back both the level info and the packs.
    if (GuideManager::Instance().CheckGuideNode()) return;
    HolidayManager& holiday = HolidayManager::Instance();
    if (isWin) {
        HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance();
        // An info panel that is already open is left alone, with its checkpoint record unchanged.
        if (info && info->IsActive()) return;
        // The record moves on to the next checkpoint before InitPanel runs, so code that reads it
        // from there on no longer finds the one just won.
        if (const HolidayData* running = holiday.CurrentHolidayData)
            holiday.CurHoliday_CheckpointData =
                GameData::Instance().GetHoliday_CheckpointDatasByGroupId(running->id, holiday.HolidayPlayProgess());
        if (info) info->InitPanel();
        return;
    }
    const int weight = WholeSetting(GameData::Instance().GetHolidayGlableDateValue(PackageWeightKey));
    const int draw = engine::app().Rand().Range(0, 101);
    // The packs show when the draw is not above the weight: with a weight of 30 a draw of 30 shows
    // them and 31 does not. A missing or broken setting gives 0, which passes on a draw of 0
    // alone.
    if (weight >= draw)
        if (HalloweenPackagePanel* packs = HalloweenPackagePanel::Instance()) packs->Show();
}

}  // namespace ladle
