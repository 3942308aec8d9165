/*
 * Pans, timed machines, topping boxes and counters of this kitchen are set up and driven here.
 * Snails and steaks cook as plates in pans and are moved to a counter by a tap. The oven and the
 * lemon slicer hold no dish while working: the station itself carries the state, the timer and the
 * burning, advanced by FixedStep from StartBatch to FinishBatch, and its plates appear only when
 * the batch is laid out. The oven waits for a tap before it does so, while the slicer does it by
 * itself. Free places are recognised by their number of children, as in the toppings' occupied
 * count of FreePlace + 1.
 */
#include "restaurants/Shop7/Shop7Kitchen.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

using namespace shop7;

namespace {

/// The kitchen root: the nearest ancestor holding the snail counter.
const engine::Node* KitchenRoot(const engine::Node& from) {
    return flows::KitchenRoot(from, "Snail_Compose");
}

void ShowSprite(engine::Image* image, const std::string& name, bool nativeSize) {
    // The image is resized only after the sprite was really changed, so a failed change keeps the
    // old size along with the old picture.
    if (image && BaseFoodPlate::ShowSprite(*image, name) && nativeSize) image->SetNativeSize();
}

void ShowIdleLook(engine::Image* image, const ShopUpgradeData* row, bool nativeSize) {
    if (row) ShowSprite(image, row->img_idle, nativeSize);
}

/// The look of a machine's body at its level: the art has one cell a level ("SnailGrill_1" ... "_3").
void ShowLevelLook(engine::Node* node, const char* cell, int level) {
    flows::ShowLevelBody(node, fmt::format("shop7kit/{}", cell), level);
}

/// Each pan of a row shows its picture when it is bought and its cover when not, and takes taps only when bought.
void ShowPans(const flows::Points& pans, const char* picture, const std::string& open, const std::string& closed,
              int level) {
    for (size_t i = 0; i < pans.size(); ++i) {
        engine::Node* pan = pans[i].Get();
        if (!pan) continue;
        // Pans count from 0: at level 2, pans 0 and 1 are open and pan 2 shows its cover and
        // ignores taps.
        const bool bought = static_cast<int>(i) < level;
        ShowSprite(Tools::Find<engine::Image>(pan, picture), bought ? open : closed, true);
        if (auto* button = pan->Get<engine::Button>()) button->SetInteractable(bought);
    }
}

// The node is switched off only when the fade has ended. By then it may be gone, so the callback
// holds a reference and checks it. A batch started during the fade has to stop it first, as
// StartBatch does.
void HideTimerOf(engine::Image* back) {
    if (!back) return;
    engine::Ref<engine::Node> node(&back->GetNode());
    AnimTween::TimerBackDisappear(*node).OnComplete([node] {
        if (node) node->SetActive(false);
    });
}

}  // namespace

// The root is found by climbing from the given node, so it works for a plate at any depth below
// the kitchen. Without a root the list is empty.
std::vector<engine::Ref<engine::Node>> Shop7CounterPoints(const engine::Node& from, const char* counter) {
    const engine::Node* root = KitchenRoot(from);
    return root ? flows::NamedPoints(root->Find(counter), 3) : flows::Points{};
}

// --- stations

const shopflows::MachinePaths& shop7::Dressing::MachinePaths() {
    // The position in the list is the driver's station number, so the null at the end fills the
    // ninth place, for which this kitchen names no station. Names must not be moved or dropped
    // without changing the stations behind them.
    static const shopflows::MachinePaths paths{"Snail/SnailObj",
                                               "Beef/BeefObj",
                                               {"Drinks/DrinksObj", "Egg", "Butter", "Coriander", "Snail_Compose",
                                                "Beef_Compose", "Oven_Compose", "Lemon_Compose", nullptr}};
    return paths;
}

// The upgrade row's group takes precedence; groupId answers only while there is no row.
int Shop7MachineTools::Group() const {
    return gradeData ? gradeData->group_id : groupId;
}

// After the base call the members level and gradeData are used in place of the arguments. Below
// level 1 the station is left without points, timer or pause handling.
void Shop7MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseMachineTools::Init(newLevel, newFoodLevel);
    if (level < 1) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    engine::Node* parent = GetNode().Parent();
    // The oven and the slicer sit one level deeper than the topping boxes, so they reach the
    // counters through the grandparent, while the boxes use the parent directly.
    engine::Node* kitchenRoot = parent ? parent->Parent() : nullptr;
    switch (groupId) {
        case DrinkMachine:
            preName = DrinkPlate;
            // Cleared first, so that a repeated Init does not list the places twice. Level 3 looks
            // for Point1 to Point3.
            points.clear();
            for (int n = 1; n <= std::max(1, level); ++n)
                if (engine::Node* point = parent ? parent->Find(fmt::format("EventClick/Point{}", n)) : nullptr)
                    points.emplace_back(point);
            ShowIdleLook(Get<engine::Image>(), gradeData, false);
            // During a tutorial the flasks are not filled here.
            if (!kitchen || !kitchen->TutorialRunning()) CreateFoodPlate();
            if (auto* shop = dynamic_cast<ShopManager*>(kitchen)) shop->SetStartDownTime(true);
            break;
        case SnailPot:
            // Each started pan dresses the whole row, bought and locked pans alike. Doing it again
            // for the next pan gives the same result.
            points = flows::NamedPoints(parent, 3);
            ShowPans(points, "Ovenware", "shop7kit/Shop7_kaowoniu_Open", "shop7kit/Shop7_kaowoniu_Close", level);
            ShowLevelLook(parent, "SnailGrill", level);
            break;
        case BeefPot:
            points = flows::NamedPoints(parent, 3);
            ShowPans(points, "Tool", gradeData ? gradeData->img_idle : "", "shop7kit/Shop7_bingguogaiM_0", level);
            ShowLevelLook(parent, "Range", level);
            break;
        case Butter:
        case Egg:
        case Herbs: {
            // Butter goes to the snails, egg to the oven's boards and herbs to the steaks. The
            // choice decides which plates a tap on the box can reach.
            const char* counter = groupId == Butter ? "Snail_Compose"
                                  : groupId == Egg  ? "Oven_Compose"
                                                    : "Beef_Compose";
            points = flows::NamedPoints(parent ? parent->Find(counter) : nullptr, 3);
            ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), gradeData, false);
            break;
        }
        case SnailCounter:
        case OvenCounter:
        case BeefCounter: {
            points = flows::NamedPoints(&GetNode(), 3);
            // The number of places shown comes from the upgrade row and is 0 without one. The
            // oven's counter keeps its picture in "Plate", the other two in "img".
            flows::ShowFirst(points, gradeData ? gradeData->number : 0, [this](engine::Node& point) {
                ShowIdleLook(Tools::Find<engine::Image>(&point, groupId == OvenCounter ? "Plate" : "img"), gradeData,
                             false);
            });
            ShowLevelLook(&GetNode(),
                          groupId == SnailCounter  ? "SnailCounter"
                          : groupId == OvenCounter ? "BoardCounter"
                                                   : "SteakCounter",
                          level);
            break;
        }
        case Oven:
            points = flows::NamedPoints(kitchenRoot ? kitchenRoot->Find("Oven_Compose") : nullptr, 3);
            imgTimeBack = Tools::Find<engine::Image>(&GetNode(), "TimerBack");
            imgTime = Tools::Find<engine::Image>(&GetNode(), "TimerBack/Timer");
            if (auto* rig = Tools::Find<engine::Rig>(&GetNode(), "OvenAnim")) {
                currentSkeleton = rig;
                // The level is held within 1 to 3 for the skin name, so a level of 4 would still
                // ask for "lv3".
                rig->SetSkin(fmt::format("lv{}", std::clamp(level, 1, 3)));
                rig->Initialize(true);
            }
            if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
            flows::PlayLoop(currentSkeleton, animIdle);
            break;
        case LemonStation:
            // The slices finish steaks, hence the beef counter.
            points = flows::NamedPoints(parent ? parent->Find("Beef_Compose") : nullptr, 3);
            if (auto* table = Tools::Find<engine::Button>(&GetNode(), "Table"); table && !tableBound_) {
                // The table is a button of its own whose taps are passed to this station. The flag
                // keeps a repeated Init from adding the handler again, which would run OnClick
                // twice for one tap.
                tableBound_ = true;
                table->onClick.Add(*this, [this] { OnClick(); });
            }
            break;
        case LemonMachine:
            // The slicer's places are on the table of the lemon station, where TapTopping later
            // looks for a slice.
            points = flows::NamedPoints(kitchenRoot ? kitchenRoot->Find("Lemon_Compose/Table") : nullptr, 3);
            ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "LemonAnim"), gradeData, true);
            imgTimeBack = Tools::Find<engine::Image>(&GetNode(), "TimerBack");
            imgTime = Tools::Find<engine::Image>(&GetNode(), "TimerBack/Timer");
            if (auto* knife = Tools::Find<engine::Rig>(&GetNode(), "Knife")) {
                skeletonGraphic = knife;
                knife->Initialize(true);
                // The knife is hidden while idle; StartBatch shows it and CreateFoodPlate hides it
                // again.
                knife->GetNode().SetActive(false);
            }
            if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
            break;
        default:
            break;
    }
    FollowPause();
}

void Shop7MachineTools::CreateFood() {
    flows::StartPot<Shop7FoodPlate>(*this, gradeData && gradeData->produceId == Snail ? SnailPlate : BeefPlate);
}

// Used in two ways: the drink machine refills its places, while the oven and the slicer lay out a
// finished batch. For other groups, or without an upgrade row, a call does nothing.
void Shop7MachineTools::CreateFoodPlate() {
    const int group = Group();
    if (group == DrinkMachine) {
        flows::FillWithProduction<Shop7FoodPlate>(*this);
        return;
    }
    if ((group != Oven && group != LemonMachine) || !gradeData) return;
    // The oven lays its batch on its free boards, the slicer its slices on its free table places; a batch with
    // nowhere to go is lost.
    const bool slices = group == LemonMachine;
    if (slices && skeletonGraphic) skeletonGraphic->GetNode().SetActive(false);
    // Limited by the row and by the places present. With number 3 and places for two, two plates
    // are laid at most.
    const int count = std::min<int>(gradeData->number, static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i) {
        // A table place counts as free with no children at all, a board with FreePlace children. A
        // place that is taken is skipped and the loop tries the next.
        engine::Node* point = Tools::GetTargetPoint(points[i].Get(), slices ? 0 : FreePlace);
        Shop7FoodPlate* plate = point ? flows::NewPooledPlate<Shop7FoodPlate>(Plate, *point) : nullptr;
        if (!plate) continue;
        if (!plate->AddingAccessories(gradeData->produceId, foodLevel, false)) {
            // A plate that does not accept the product is retired at once, so no empty plate is
            // left blocking the place.
            flows::RetirePlate(*plate);
            continue;
        }
        // A slice on the table is no dish of its own: it carries no double-score badge.
        if (engine::Node* badge = slices ? plate->Find("Prop") : nullptr) badge->SetActive(false);
    }
}

// Drives the oven and the slicer only, and stands still while the level is paused or absent.
// Production is advanced until the batch is finished; after that only a done oven has anything
// left to do, namely to burn.
void Shop7MachineTools::FixedStep() {
    const int group = Group();
    if (group != Oven && group != LemonMachine) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsPaused()) return;
    if (matureType == MatureType::Production) {
        if (imgTimeBack && !imgTimeBack->GetNode().ActiveSelf()) imgTimeBack->GetNode().SetActive(true);
        if (flows::StepTimedMachine(*this, stepTime)) FinishBatch();
        return;
    }
    if (group != Oven || matureType != MatureType::Mature) return;
    // A chef's instant completion finishes the batch without the oven's own end: it shows it now.
    if (baking_) {
        // FinishBatch clears this flag, so finding it set on a done oven means the state was
        // changed from elsewhere. Clearing it here makes the sound stop and the finished clip
        // start once, not at every step.
        baking_ = false;
        PauseEffectSound();
        flows::PlayLoop(currentSkeleton, finsh);
    }
    if (burnUpSeconds > 0) StepBurning(stepTime);
}

void Shop7MachineTools::FinishBatch() {
    // The same timer measures baking and then burning, so it has to start again from 0 before
    // StepBurning uses it.
    timer = 0;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (Group() == LemonMachine) {
        // The slicer skips the done state: the slices are laid at once and it is ready for the
        // next batch without a tap to collect them.
        matureType = MatureType::None;
        CreateFoodPlate();
        HideOwnTimer();
        SoundManager::Instance().PlayEffectSound("Shop2_CookingOver");
        return;
    }
    PauseEffectSound();
    matureType = MatureType::Mature;
    baking_ = false;
    if (kitchen && kitchen->TutorialRunning()) kitchen->FoodReadyInTutorial();
    flows::PlayLoop(currentSkeleton, finsh);
    // A batch that can burn keeps its timer on view for the second countdown; one that cannot has
    // it faded out.
    if (burnUpSeconds > 0)
        StationTimerSetState(2);
    else
        HideOwnTimer();
}

// Called only while burnUpSeconds is above 0, which the division below depends on.
void Shop7MachineTools::StepBurning(float dt) {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen) return;
    if (kitchen->Thermostat() || isBuffThermostat) {
        // The thermostat saves this batch: the oven stays done until it is emptied.
        burnUpSeconds = 0;
        StopOwnReminder();
        HideOwnTimer();
        return;
    }
    if (imgTimeBack && !imgTimeBack->GetNode().ActiveSelf()) imgTimeBack->GetNode().SetActive(true);
    timer += dt;
    // This equals timer / burnUpSeconds. With 10 seconds to burn and 4 gone, 1 - 6 / 10 gives 0.4;
    // the reminder starts once more than 7 seconds have passed, and at 10 the batch is burnt.
    const float fill = 1 - (burnUpSeconds - timer) / burnUpSeconds;
    if (imgTime) imgTime->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (fill > 0.7f) StationVigorousReminder();
    if (timer < burnUpSeconds) return;
    timer = 0;
    StopOwnReminder();
    HideOwnTimer();
    // From here on TapOven accepts only a double tap, which throws the batch away.
    matureType = MatureType::Pasty;
    flows::PlayLoop(currentSkeleton, Pasty);
    kitchen->FoodBurnt(GetNode());
}

void Shop7MachineTools::HideOwnTimer() {
    HideTimerOf(imgTimeBack.Get());
}

// The scale is put back to 1 because an animation stopped halfway may leave the timer at another
// size. It can be called when no reminder is running.
void Shop7MachineTools::StopOwnReminder() {
    if (burnReminderAnim) burnReminderAnim->Kill();
    burnReminderAnim = nullptr;
    burnUpRemind = false;
    if (imgTimeBack) imgTimeBack->GetNode().SetLocalScale(1);
}

// Starts the oven or the slicer. Nothing happens without a level or an upgrade row, since both the
// cooking and the burning time depend on them.
void Shop7MachineTools::StartBatch() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || !gradeData) return;
    const bool oven = Group() == Oven;
    SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
    if (oven) PlayEffectSound("Shop1-2-MakeFood");
    // The product burns when its row says so, unless the thermostat or a tutorial step keeps it.
    const ShopUpgradeData* product = kitchen->UpgradeRow(gradeData->produceId, level);
    // A burning value of 1 or 2 makes the product burn; any other value, or no product row, gives
    // 0, which switches the burning step off for this batch.
    burnUpSeconds = product && (product->burning == 1 || product->burning == 2) ? kitchen->BurnTime(*product, this) : 0;
    // Ends a fade still running from the last batch; its closing callback would otherwise hide the
    // timer of the new one.
    if (imgTimeBack) engine::Tw::Kill(imgTimeBack->GetNode());
    flows::StartTimedMachine(*this);
    // Set after StartTimedMachine, so these values stand whatever that call put into makeTime and
    // timer.
    makeTime = kitchen->CookingTime(*gradeData);
    timer = 0;
    if (oven) {
        // Stays set until the batch ends, which lets FixedStep notice a batch completed by other
        // means.
        baking_ = true;
        flows::PlayLoop(currentSkeleton, Cooking);
    } else if (skeletonGraphic) {
        skeletonGraphic->GetNode().SetActive(true);
        flows::PlayLoop(skeletonGraphic, "animation");
    }
    StationTimerSetState(1);
    if (imgTimeBack) AnimTween::TimerBackDisplay(imgTimeBack->GetNode());
}

void Shop7MachineTools::DropLitter() {
    // The oven's batch is charged at the price of its product at the oven's level.
    int cost = gradeData ? gradeData->price / 2 : 0;
    if (Group() == Oven) {
        const ShopUpgradeData* product =
            gradeData ? GameData::Instance().GetShopUpgradeData(7, gradeData->produceId, gradeData->level) : nullptr;
        cost = product ? product->price / 2 : 0;
    }
    StationDropLitter(cost, true);
}

// A tap empties a done oven, starts an idle one, and needs a second tap in time on a burnt one.
// While it is baking a tap does nothing.
void Shop7MachineTools::TapOven() {
    switch (matureType) {
        case MatureType::Mature:
            // The oven is emptied whether or not the boards have room, so a tap with every board
            // taken gives up the batch.
            matureType = MatureType::None;
            baking_ = false;
            CreateFoodPlate();
            // The reminder may be running if the batch was close to burning; it has to end before
            // the timer fades out.
            StopOwnReminder();
            if (currentSkeleton && currentSkeleton->HasClip(animIdle))
                currentSkeleton->SetAnimation(0, animIdle, false);
            HideOwnTimer();
            PauseEffectSound();
            break;
        case MatureType::None:
            StartBatch();
            break;
        case MatureType::Pasty:
            // The state returns to None only after the double tap, so a single tap leaves the
            // burnt batch in place and the next one can still clear it.
            if (flows::IsDoubleTap(*this)) {
                DropLitter();
                matureType = MatureType::None;
            }
            break;
        default:
            break;
    }
}

void Shop7MachineTools::TapSlicer() {
    // FinishBatch takes the slicer straight back to None, so this branch serves a slicer set to
    // done from elsewhere. Its slices are then laid by the tap.
    if (matureType == MatureType::Mature) {
        matureType = MatureType::None;
        CreateFoodPlate();
        HideOwnTimer();
    } else if (matureType == MatureType::None) {
        StartBatch();
    }
}

void Shop7MachineTools::TapTopping() {
    SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
    if (groupId != LemonStation) {
        flows::OfferTopping(points, FreePlace + 1, groupId, level);
        return;
    }
    // A cut slice from the table goes on the first steak that takes it.
    engine::Node* table = Find("Table");
    // Any plate found below the table will do as the slice. Without one the tap ends here and no
    // steak is offered anything.
    BaseFoodPlate* slice = table ? table->GetInChildren<BaseFoodPlate>() : nullptr;
    if (!slice) return;
    // The slice is used up only if a steak took it; otherwise it stays on the table for another
    // tap.
    if (flows::OfferTopping(points, FreePlace + 1, LemonStation, level)) flows::RetirePlate(*slice);
}

void Shop7MachineTools::TapPan() {
    BaseFoodPlate* dish = flows::ChildPlate(*this, groupId == SnailPot ? SnailPlate : BeefPlate);
    if (!dish) {
        // An empty pan covers most of its grill: a tap on it is a tap on the grill.
        engine::Node* grill = GetNode().Parent();
        // The grill's controller picks the pan to start, so the pan that was tapped is not
        // necessarily the one that gets the food.
        if (auto* group = grill ? grill->GetInChildren<BaseMachineController>() : nullptr) group->OnClick();
        return;
    }
    SoundManager& sound = SoundManager::Instance();
    // Read before the dish may be moved away, because the check at the end still needs the state
    // it had when tapped.
    const bool burnt = dish->matureType == MatureType::Pasty;
    if (dish->matureType == MatureType::Mature && gradeData) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        // Onto a new plate at the first free place of its counter; with none free (or no plate to be had) the
        // item stays in its pan and can still burn.
        flows::MoveToNewPlate<Shop7FoodPlate>(*dish, FreePlace, Plate, gradeData->produceId, foodLevel);
    } else {
        sound.PlayInterfaceSound("Shop1_ClickIngredients");
    }
    // The double-tap test comes first, so each tap on a filled pan is counted, burnt or not. Only
    // a burnt dish is thrown away.
    if (flows::IsDoubleTap(*this) && burnt) dish->DropLitter();
}

// Every tap enters here and is passed on by group. Counters and the drink machine match no case
// and ignore it.
void Shop7MachineTools::OnClick() {
    switch (Group()) {
        case Oven:
            TapOven();
            break;
        case LemonMachine:
            TapSlicer();
            break;
        case Butter:
        case Egg:
        case LemonStation:
        case Herbs:
            TapTopping();
            break;
        default:
            if (groupId == SnailPot || groupId == BeefPot) TapPan();
            break;
    }
}

void Shop7MachineTools::ResetFoodPlate() {
    BaseMachineTools::ResetFoodPlate();
    matureType = MatureType::None;
    baking_ = false;
    // The oven's picture has to be put back as well, since the base reset and the state alone do
    // not choose a clip here.
    if (groupId == Oven) flows::PlayLoop(currentSkeleton, animIdle);
}

// --- the snail grill and the steak range

void Shop7MachineController::OnCreate() {
    // The pans stand beside the group's tap area, so that locked ones stay in view when the group is hidden.
    if (!MachineToolses.empty()) return;
    // The order of the named points is the order in which Init unlocks the pans. A point without a
    // station is left out of the list.
    for (const engine::Ref<engine::Node>& pan : flows::NamedPoints(GetNode().Parent(), 3))
        if (auto* pot = pan ? pan->Get<BaseMachineTools>() : nullptr) MachineToolses.emplace_back(pot);
}

// Sets up the group first and then its pans: the first ones the row allows are started, the others
// lose their taps.
void Shop7MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    checkFreeNum = FreePlace;
    if (groupId == Beef) preName = BeefPlate;
    if (groupId == Snail) {
        preName = SnailPlate;
        if (level <= 0) {
            // An unbought snail grill remains in the kitchen with its pans closed: the parent is
            // switched on and only the group's own tap area is switched off.
            if (engine::Node* parent = GetNode().Parent()) parent->SetActive(true);
            SetActive(false);
        }
        // All pans are closed first, and the loop below then opens the bought ones through their
        // Init. In the other order this would cover them again.
        for (const engine::Ref<BaseMachineTools>& pot : MachineToolses)
            if (pot) ShowSprite(pot->Find<engine::Image>("Ovenware"), "shop7kit/Shop7_kaowoniu_Close", true);
    }
    if (level <= 0) return;
    const ShopUpgradeData* pots = GetMachineTools(groupId, level);
    const int number = pots ? pots->number : 0;
    for (size_t i = 0; i < MachineToolses.size(); ++i) {
        BaseMachineTools* pot = MachineToolses[i].Get();
        if (!pot) continue;
        auto* button = pot->Get<engine::Button>();
        // Without the food no pan is started, even when the pan row would unlock some.
        if (foodLevel <= 0) {
            if (button) button->SetInteractable(false);
            continue;
        }
        // With number 2, pans 0 and 1 are started and pan 2 is disabled. A missing row gives 0 and
        // locks them all.
        if (static_cast<int>(i) < number) {
            if (button) button->SetInteractable(true);
            pot->Init(level, foodLevel);
        } else if (!button) {
            const engine::Node* parent = pot->GetNode().Parent();
            engine::Log::Error("{} has a pan without a button", parent ? parent->Name() : std::string("a grill"));
        } else {
            button->SetInteractable(false);
            pot->SetEnabled(false);
        }
    }
}

// --- plates

void Shop7FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    BaseFoodPlate::Production(maker, produceId, level);
    // Only steaks and snails cook in pans and need a counter to go to. TapPan relies on these
    // points when it moves a done dish to a new plate.
    if (produceId == Beef) points = Shop7CounterPoints(GetNode(), "Beef_Compose");
    if (produceId == Snail) points = Shop7CounterPoints(GetNode(), "Snail_Compose");
}

// The base changes the state first; picture, effects and sounds follow. A plate without an upgrade
// row has no pictures to show and stops there.
void Shop7FoodPlate::SetFoodPlateState(MatureType state) {
    BaseFoodPlate::SetFoodPlateState(state);
    if (!upgradeData) return;
    const int item = upgradeData->group_id;
    KitchenLevel* kitchen = KitchenLevel::Current();
    SoundManager& sound = SoundManager::Instance();
    const auto show = [this](const std::string& name) {
        if (imgFood && ShowSprite(*imgFood, name)) imgFood->SetNativeSize();
    };
    switch (state) {
        case MatureType::Production:
            if (cookingEffect) {
                // The node is switched on before the effect is played, since the done state below
                // switches it off and the plate may cook again.
                cookingEffect->GetNode().SetActive(true);
                cookingEffect->Play();
            }
            if (pastyEffect) pastyEffect->Stop();
            show(upgradeData->img_raw);
            if (item == Drink) sound.PlayEffectSound("Shop1-3-DrinksMake");
            if (item == Beef) sound.PlayEffectSound("Shop5_mian");
            if (item == Snail) sound.PlayEffectSound("Shop3-Barbecuesausage");
            break;
        case MatureType::Mature:
            show(upgradeData->img_cooked);
            if (cookingEffect) {
                cookingEffect->Stop();
                cookingEffect->GetNode().SetActive(false);
            }
            if (pastyEffect) pastyEffect->Stop();
            // Drinks are left out, so filling the flasks does not advance a tutorial that waits
            // for food.
            if ((item == Snail || item == Toast || item == Beef) && kitchen && kitchen->TutorialRunning())
                kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            show(upgradeData->img_burned);
            SetEffects(false, true);
            break;
        default:
            break;
    }
}

}  // namespace ladle
