/*
 * Carries one plate of food through its states: Production counts the cooking time in FixedStep,
 * Mature may count on towards burning, Pasty is burnt and Used is thrown away. One timer field
 * serves both countdowns and goes back to 0 when cooking ends. groupList holds the upgrade rows of
 * what lies on the plate: AddingAccessories matches new ones against the level's dishes,
 * ChangeSprite draws them, and OfferFood gets them on a tap or through automatic service.
 * Production calls Init, which empties the list, so it has to come before ingredients are added.
 */
#include "kitchen/BaseFoodPlate.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/KitchenLevel.h"

#include <algorithm>
#include <utility>

namespace ladle {

namespace {

// The share of the burn time after which the timer starts to pulse: with 10 seconds to burn, after
// 7.
constexpr float ReminderFill = 0.7f;

// Table cells write "nothing" in two ways, as an empty text or as -1.
bool IsNone(const std::string& cell) {
    return cell.empty() || cell == "-1";
}

/// "a" + "," + "b" of the cells that are not none.
std::string JoinCells(std::initializer_list<const std::string*> cells) {
    // Cells may be lists themselves: "3", "-1" and "5,6" become "3,5,6", without a stray comma for
    // the one left out.
    std::string out;
    for (const std::string* cell : cells) {
        if (IsNone(*cell)) continue;
        if (!out.empty()) out += ",";
        out += *cell;
    }
    return out;
}

/// The sprite pattern with the level put into its first placeholder ("{0}").
std::string WithLevel(const std::string& pattern, int level) {
    // "plate_{0}" with level 2 becomes "plate_2". Whatever stands between the braces is replaced,
    // and a pattern without a full pair comes back unchanged.
    const auto open = pattern.find('{');
    const auto close = open == std::string::npos ? std::string::npos : pattern.find('}', open);
    if (close == std::string::npos) return pattern;
    return pattern.substr(0, open) + std::to_string(level) + pattern.substr(close + 1);
}

}  // namespace

bool BaseFoodPlate::ShowSprite(engine::Image& image, const std::string& name) {
    if (IsNone(name)) return false;
    engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetSprite(name);
    // A name with a slash that the resource lookup does not know gets a second try as an asset
    // path.
    if (!sprite && name.find('/') != std::string::npos) sprite = engine::app().GetAssets().GetSprite(name);
    // A name the art lacks keeps the picture there is rather than drawing a blank card.
    if (!sprite) return false;
    image.SetSprite(sprite);
    return true;
}

// Puts the plate back to its starting state. Production calls it for each new dish, so it has to
// bear being run again on the same object.
void BaseFoodPlate::Init() {
    engine::Node& node = GetNode();
    node.SetLocalPosition(engine::vec3{0, 0, 0});
    node.SetLocalRotation(0);
    node.SetLocalScale(1);
    matureType = MatureType::None;
    timer = 0;
    upgradeData = nullptr;
    IsAutoCreate = false;
    groupList.clear();
    // Only a plate that cooks has a timer and cooking and burning effects.
    imgTimeBack = FindOptional<engine::Image>("TimerBack");
    if (imgTimeBack) {
        imgTimerLight = Find<engine::Image>("TimerBack/TimerLight");
        imgTime = Find<engine::Image>("TimerBack/Timer");
    }
    auto* image = Get<engine::Image>();
    if (image && image->RaycastTarget()) {
        if (auto* button = Get<engine::Button>()) {
            mBtn = button;
            // The old handlers go first. Without this, each further Init would add one more and a
            // single tap would run OnClick several times.
            button->onClick.Clear();
            button->onClick.Add(*this, [this] { OnClick(); });
        }
    }
    if (engine::Node* view = Find("Animation")) {
        animtion = view->Get<engine::Rig>();
        view->SetActive(false);
    }
    // The pause event is not cleared as the button is, so a flag keeps the subscription to one.
    // Without a current level the flag stays false and a later Init tries again.
    if (!pauseBound_) {
        if (KitchenLevel* kitchen = KitchenLevel::Current()) {
            kitchen->PauseEvent().Add(*this, [this](bool paused) { ShopGamePauseEvent(paused); });
            pauseBound_ = true;
        }
    }
}

void BaseFoodPlate::InitLook() {
    // The qualified name runs this class's Init, whatever a subclass defines. It must come first,
    // as it finds imgTimeBack for the lines below.
    BaseFoodPlate::Init();
    imgFood = Find<engine::Image>("imgFood");
    if (imgTimeBack) AnimTween::TimerBackDisplay(imgTimeBack->GetNode());
    cookingEffect = FindOptional<engine::Particles>("cookingEffect");
    pastyEffect = FindOptional<engine::Particles>("pastyEffect");
    SetEffects(false, false);
}

void BaseFoodPlate::SetEffects(bool cooking, bool burnt) {
    for (auto [effect, on] : {std::pair{cookingEffect.Get(), cooking}, std::pair{pastyEffect.Get(), burnt}}) {
        if (!effect) continue;
        if (on)
            effect->Play();
        else
            effect->Stop();
    }
}

void BaseFoodPlate::PlayFoodTapSound() {
    SoundManager::Instance().PlayInterfaceSound("Shop1_Food_Customers");
}

void BaseFoodPlate::RemoveBurnt() {
    GetNode().Destroy();
}

// Starts a dish on the plate. Food that is ready at once goes straight to Mature with its row in
// groupList; other food waits in Production for FixedStep to finish it.
void BaseFoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    Init();
    machineTools = maker;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen) return;
    upgradeData = kitchen->UpgradeRow(produceId, level);
    const ShopUpgradeData* makerRow = maker ? maker->gradeData : nullptr;
    if (makerRow && ReadyAtOnce(*makerRow)) {
        if (upgradeData) groupList.push_back(upgradeData);
        matureType = MatureType::Mature;
        SetFoodPlateState(MatureType::Mature);
        if (kitchen->AutomaticService()) MatchingCustomers();
        return;
    }
    matureType = MatureType::Production;
    if (kitchen->QuickCooker()) {
        // The look is ripe right away while the state stays Production. The next FixedStep finds
        // the timer past 0 and completes the dish in the usual way.
        makeTime = 0;
        SetFoodPlateState(MatureType::Mature);
    } else {
        TimerSetState(1);
        // Without a maker's row the plate keeps the cooking time it had.
        makeTime = makerRow ? kitchen->CookingTime(*makerRow) : makeTime;
        SetFoodPlateState(MatureType::Production);
    }
    // Just the values 1 and 2 get a burn time here; TimerSetState draws 2 with the frozen
    // pictures.
    if (upgradeData && (upgradeData->burning == 1 || upgradeData->burning == 2))
        burnUpSeconds = kitchen->BurnTime(*upgradeData, maker);
    // With both boosts on there is neither cooking nor burning to count down, so the timer is not
    // needed.
    if (kitchen->QuickCooker() && kitchen->Thermostat() && imgTimeBack) imgTimeBack->GetNode().SetActive(false);
}

bool BaseFoodPlate::ReadyAtOnce(const ShopUpgradeData& makerRow) const {
    return makerRow.seconds == -1;
}

// Advances one countdown per step, cooking or burning according to the state. A paused or settled
// level stops both.
void BaseFoodPlate::FixedStep() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsPaused() || kitchen->IsSettled()) return;
    if (matureType == MatureType::Production) {
        if (kitchen->QuickCooker()) makeTime = 0;
        // A negative time means the plate does not finish by itself; ProductionComplete can still
        // finish it.
        if (makeTime < 0) return;
        timer += stepTime;
        // The fraction comes to timer / makeTime: 1 second of 4 fills a quarter. A cooking time of
        // 0 counts as full, which avoids a division by zero.
        SetFill(makeTime > 0 ? 1 - (makeTime - timer) / makeTime : 1);
        if (timer >= makeTime) {
            timer = 0;
            // The state changes before the call, as CompletionProduction hands it on to
            // SetFoodPlateState.
            matureType = MatureType::Mature;
            CompletionProduction();
        }
        return;
    }
    // Without a burn time the food stays Mature for good.
    if (matureType != MatureType::Mature || burnUpSeconds <= 0) return;
    if (kitchen->Thermostat() || (machineTools && machineTools->isBuffThermostat)) {
        // Setting the burn time to 0 makes the check above return from now on, so the timer is
        // hidden once and not at each step.
        burnUpSeconds = 0;
        StopReminder();
        HideTimer();
        if (cookingEffect) cookingEffect->Stop();
        return;
    }
    timer += stepTime;
    const float fill = 1 - (burnUpSeconds - timer) / burnUpSeconds;
    SetFill(fill);
    // The flag keeps the reminder from starting anew at every step beyond the mark.
    if (fill > ReminderFill && !burnUpRemind) VigorousReminder();
    if (timer >= burnUpSeconds) {
        timer = 0;
        StopReminder();
        HideTimer();
        matureType = MatureType::Pasty;
        SetFoodPlateState(MatureType::Pasty);
        if (engine::Node* point = GetNode().Parent()) kitchen->FoodBurnt(*point);
    }
}

void BaseFoodPlate::CompletionProduction() {
    SoundManager::Instance().PlayEffectSound("Shop2_CookingOver");
    SetFoodPlateState(matureType);
    // Food that can burn stops here with the burning timer showing and its cooking effect still
    // on. The steps below are for food that cannot.
    if (burnUpSeconds > 0) {
        TimerSetState(2);
        return;
    }
    HideTimer();
    if (cookingEffect) cookingEffect->Stop();
    // Compared by id, so a dish completed twice, say by the timer and then by ProductionComplete,
    // keeps a single row.
    if (upgradeData && std::none_of(groupList.begin(), groupList.end(),
                                    [this](const ShopUpgradeData* r) { return r && r->id == upgradeData->id; }))
        groupList.push_back(upgradeData);
    if (KitchenLevel* kitchen = KitchenLevel::Current(); kitchen && kitchen->AutomaticService()) MatchingCustomers();
}

// Ends the cooking at once with the same steps FixedStep takes when the time is up.
void BaseFoodPlate::ProductionComplete() {
    timer = 0;
    matureType = MatureType::Mature;
    CompletionProduction();
}

float BaseFoodPlate::GetProductionProgress() const {
    // The fast cooker makes the cooking time 0: such a plate is as good as done.
    return makeTime > 0 ? timer / makeTime : 1.f;
}

void BaseFoodPlate::SetFill(float fill) {
    if (imgTime) imgTime->SetFillAmount(fill);
}

void BaseFoodPlate::HideTimer() {
    if (!imgTimeBack) return;
    // The animation can outlast the plate, so its end holds the node as a Ref. The timer is
    // switched off only after it has shrunk away.
    engine::Ref<engine::Node> back(&imgTimeBack->GetNode());
    AnimTween::TimerBackDisappear(*back).OnComplete([back] {
        if (back) back->SetActive(false);
    });
}

// The pulse loops without end and has to be killed. That can catch it at a size between 1 and 1.2,
// hence the scale reset.
void BaseFoodPlate::StopReminder() {
    if (burnReminderAnim) burnReminderAnim->Kill();
    burnReminderAnim = nullptr;
    burnUpRemind = false;
    if (imgTimeBack) imgTimeBack->GetNode().SetLocalScale(1);
}

// Sets the timer's look: 1 for cooking, 2 for the burn countdown, 3 for the same pictures with the
// pulse. A pulse under way is killed in each case, so two do not run on one node.
void BaseFoodPlate::TimerSetState(int state) {
    if (burnReminderAnim) burnReminderAnim->Kill();
    burnReminderAnim = nullptr;
    if (!imgTimeBack) return;
    engine::Node& back = imgTimeBack->GetNode();
    engine::Tw::Kill(back);
    back.SetLocalScale(1);
    back.SetActive(true);
    const bool frozen = upgradeData && upgradeData->burning == 2;
    const char* frame = state == 1 ? "NormalTimer" : frozen ? "FrozenTimer" : "BurningTimer";
    const char* bar = state == 1 ? "NormalScrollBar" : frozen ? "FrozenScrollBar" : "BurningScrollBar";
    const char* light = state == 1 ? "NormalTimeScale" : frozen ? "FrozenTimeScale" : "BurningTimeScale";
    // Another value still shows the timer at normal size, but leaves its pictures as they were.
    if (state < 1 || state > 3) return;
    ShowSprite(*imgTimeBack, frame);
    if (imgTime) ShowSprite(*imgTime, bar);
    if (imgTimerLight) ShowSprite(*imgTimerLight, light);
    if (state >= 2) SoundManager::Instance().PlayEffectSound("Shop2_CookingOver");
    if (state == 3)
        burnReminderAnim =
            &engine::Tw::Scale(back, engine::vec3{1.2f, 1.2f, 1}, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
}

void BaseFoodPlate::VigorousReminder() {
    if (burnUpRemind) return;
    burnUpRemind = true;
    TimerSetState(3);
}

// Starts the burn countdown over. The flag is read first and cleared through StopReminder, so the
// pulse can come back once the new countdown passes its mark.
void BaseFoodPlate::BurnReminderAnimStop() {
    timer = 0;
    const bool reminded = burnUpRemind;
    TimerSetState(2);
    if (reminded) StopReminder();
}

// One tap can do two things: offer the food to the customers and, as the second tap of a pair,
// throw it away.
void BaseFoodPlate::OnClick() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen) return;
    // None belongs here too: a plate put together from ingredients has not gone through Production
    // and keeps that state.
    if (matureType == MatureType::None || matureType == MatureType::Mature) {
        bool isPlayerSound = false;
        kitchen->OfferFood(groupList, this, isPlayerSound, false);
        if (isPlayerSound) SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
        OnClickFoodSound();
    }
    // Throwing away is open to burnt food as well. The tap must have selected the plate's parent,
    // the node on which double taps are counted.
    engine::Node* parent = GetNode().Parent();
    if (!parent || engine::app().Events().Selected() != parent || !GameManager::Instance().DoubleTouchClick(parent))
        return;
    // One row the level lets go is enough, and the whole plate goes with it.
    for (const ShopUpgradeData* row : groupList) {
        if (row && kitchen->CanDiscard(row->group_id)) {
            kitchen->MarkDiscarded();
            DropLitter();
            return;
        }
    }
}

// The automatic counterpart of a tap. It passes true as the last argument of OfferFood and plays
// no sound.
void BaseFoodPlate::MatchingCustomers() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || (matureType != MatureType::None && matureType != MatureType::Mature)) return;
    bool isPlayerSound = false;
    kitchen->OfferFood(groupList, this, isPlayerSound, true);
}

void BaseFoodPlate::DropLitter() {
    SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
    int cost = 0;
    if (matureType == MatureType::Pasty) {
        cost = upgradeData ? upgradeData->price / 2 : 0;
    } else {
        // Each price is halved as a whole number before adding: rows at 15 and 25 cost 7 + 12 =
        // 19, not 20. Burnt food counts the row of upgradeData alone.
        for (const ShopUpgradeData* row : groupList)
            if (row) cost += row->price / 2;
    }
    if (KitchenLevel* kitchen = KitchenLevel::Current()) kitchen->FoodDiscarded(cost, GetNode().Position());
    engine::Node& node = GetNode();
    // From here on AddingAccessories refuses this plate.
    matureType = MatureType::Used;
    // A spawned dish has no pool; a plate whose object the pool refuses would block its point for good.
    if (IsAutoCreate || !PoolManager::Instance().PoolObject(node)) {
        node.Destroy();
        return;
    }
    Destroy();
}

// Every id in the list must lie on the plate: for "4,7" a plate with just 4 gives false. Levels do
// not matter.
bool BaseFoodPlate::CheckMainMaterial(const std::string& groupTargets) const {
    for (const std::string& entry : Tools::StringSplit(groupTargets, ",")) {
        const bool found = std::any_of(groupList.begin(), groupList.end(), [&entry](const ShopUpgradeData* r) {
            return r && std::to_string(r->group_id) == entry;
        });
        if (!found) return false;
    }
    return true;
}

// Adds one ingredient if a dish of the level takes it, and tells whether it did. The first dish
// that fits decides the picture, so the order of Foods() matters.
bool BaseFoodPlate::AddingAccessories(int groupId, int level, bool isShowAnima) {
    if (matureType == MatureType::Used) return false;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen) return false;
    const ShopUpgradeData* row = kitchen->UpgradeRow(groupId, level);
    if (!row) return false;
    // The same row is refused a second time, so an ingredient cannot be stacked at one level.
    if (std::find(groupList.begin(), groupList.end(), row) != groupList.end()) return false;
    for (const FoodData* dish : kitchen->Foods()) {
        if (!dish) continue;
        std::string allowed = JoinCells({&dish->group_container, &dish->ingredients_group1});
        // The second group opens up only when the container and the whole first group are there.
        // With container 4, first group 7 and second group 9, the 9 is allowed once 4 and 7 lie on
        // the plate.
        if (!IsNone(dish->ingredients_group2) && CheckMainMaterial(allowed))
            allowed = JoinCells({&allowed, &dish->ingredients_group2});
        if (!Tools::IsContainsItem(allowed, groupId, groupList)) continue;
        // A dish with a container picture gets its missing container rows first, since
        // ChangeSprite draws nothing for a group without a row.
        if (!IsNone(dish->img_container)) {
            for (const std::string& entry : Tools::StringSplitEx(dish->group_container, ",")) {
                const int container = std::atoi(entry.c_str());
                const bool present =
                    std::any_of(groupList.begin(), groupList.end(),
                                [container](const ShopUpgradeData* r) { return r && r->group_id == container; });
                if (present) continue;
                if (const ShopUpgradeData* containerRow =
                        kitchen->UpgradeRow(container, kitchen->IngredientLevel(container, level)))
                    groupList.push_back(containerRow);
            }
        }
        groupList.push_back(row);
        // The first ingredient becomes the plate's main row; later ones leave it as it is.
        if (!upgradeData) upgradeData = row;
        if (isShowAnima && animtion) {
            animtion->GetNode().SetActive(true);
            if (animtion->HasClip("animation")) animtion->SetAnimation(0, "animation", false);
            hadPlayAnimation = true;
            // The new picture waits 0.1 seconds behind the animation, and the routine then hides
            // the animation again.
            StartRoutine(_ChangeSprit(0.1f, dish));
        } else {
            ChangeSprite(dish, groupList);
            if (hadPlayAnimation) StartRoutine(_ChangeSprit(0.1f, dish));
        }
        // The squash ends later, when the plate may be gone, so the Ref is checked before the
        // customers are served.
        engine::Ref<BaseFoodPlate> self(this);
        if (engine::Sequence* squash = AnimTween::FoodAddIngredients(&GetNode())) {
            squash->OnComplete([self] {
                KitchenLevel* current = KitchenLevel::Current();
                if (self && current && current->AutomaticService()) self->MatchingCustomers();
            });
        }
        return true;
    }
    return false;
}

// Goes by position: the n-th picture name, the n-th child with an image and the n-th group id
// belong together. Reordering the children or the table cells would put pictures on the wrong
// image.
void BaseFoodPlate::ChangeSprite(const FoodData* food, const std::vector<const ShopUpgradeData*>& rows) {
    std::vector<engine::Image*> images;
    for (const auto& child : GetNode().Children()) {
        if (auto* image = child->Get<engine::Image>()) {
            images.push_back(image);
            child->SetActive(false);
        }
    }
    if (food) {
        const std::vector<std::string> names =
            Tools::StringSplitEx(JoinCells({&food->img_container, &food->img_hierarchy}), ",");
        std::vector<std::string> groups = Tools::StringSplitEx(
            JoinCells({&food->group_container, &food->ingredients_group1, &food->ingredients_group2}), ",");
        // Repeats a leading group 4 at the end, so that it can own two pictures. "4,7" becomes
        // "4,7,4", and a third picture name then follows group 4 again.
        if (!groups.empty() && groups.front() == "4") groups.push_back("4");
        // The shortest of the three lists sets the limit, so surplus names, images or groups are
        // ignored.
        for (size_t i = 0; i < names.size() && i < images.size() && i < groups.size(); ++i) {
            char* end = nullptr;
            const long group = std::strtol(groups[i].c_str(), &end, 10);
            // Skips a cell that is not a whole number, such as "7a", instead of matching it as 7.
            if (end == groups[i].c_str() || *end != '\0') continue;
            for (const ShopUpgradeData* row : rows) {
                if (!row || row->group_id != group) continue;
                images[i]->GetNode().SetActive(true);
                // The level comes from the row on the plate, so the same ingredient looks
                // different once upgraded.
                ShowSprite(*images[i], WithLevel(names[i], row->level));
                images[i]->SetNativeSize();
            }
        }
    }
    if (engine::Node* prop = Find("Prop")) {
        KitchenLevel* kitchen = KitchenLevel::Current();
        // Comes after the loop that hides the images, which would otherwise switch a Prop with an
        // image off again.
        prop->SetActive(kitchen && kitchen->DoubleScore());
    }
}

engine::Routine BaseFoodPlate::_ChangeSprit(float wait, const FoodData* food) {
    co_await engine::Seconds{wait};
    // The plate may have been served or cleared during the wait; an inactive one is left as it is.
    if (!IsActive()) co_return;
    ChangeSprite(food, groupList);
    if (animtion) animtion->GetNode().SetActive(false);
}

// Holds and resumes the effects that fit the state. FixedStep stops the countdown by itself while
// the level is paused.
void BaseFoodPlate::ShopGamePauseEvent(bool paused) {
    const auto play = [](engine::Particles* p) {
        if (p) p->Play();
    };
    const auto stop = [](engine::Particles* p) {
        if (p) p->Stop();
    };
    const auto pause = [](engine::Particles* p) {
        if (p) p->Pause();
    };
    KitchenLevel* kitchen = KitchenLevel::Current();
    switch (matureType) {
        case MatureType::Production:
            if (timer >= makeTime) break;
            if (paused) {
                pause(cookingEffect.Get());
            } else {
                play(cookingEffect.Get());
                stop(pastyEffect.Get());
            }
            break;
        case MatureType::Mature:
            if (paused) {
                // Food that cannot burn has a burn time of 0, so this is false and there is
                // nothing to hold.
                if (timer < burnUpSeconds) {
                    pause(cookingEffect.Get());
                    // Paused, not killed, so the pulse goes on from the same size afterwards.
                    if (burnReminderAnim) burnReminderAnim->Pause();
                }
            } else if (kitchen && kitchen->Thermostat()) {
                stop(cookingEffect.Get());
                stop(pastyEffect.Get());
            } else if (timer < burnUpSeconds) {
                play(cookingEffect.Get());
                stop(pastyEffect.Get());
                if (burnReminderAnim) burnReminderAnim->Play();
            }
            break;
        case MatureType::Pasty:
            if (paused) {
                pause(pastyEffect.Get());
            } else {
                play(pastyEffect.Get());
                stop(cookingEffect.Get());
            }
            break;
        default:
            break;
    }
}

void BaseFoodPlate::OnDisable() {
    // The endless pulse would not stop by itself when the plate is switched off, and its flag
    // would block the next reminder.
    if (burnUpRemind) StopReminder();
}

}  // namespace ladle
