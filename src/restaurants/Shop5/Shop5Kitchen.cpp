#include "restaurants/Shop5/Shop5Kitchen.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

#include <algorithm>

namespace ladle {

namespace {

/// The kitchen root: the nearest ancestor holding the work bench.
const engine::Node* KitchenRoot(const engine::Node& from) {
    return flows::KitchenRoot(from, "Duckworkbench");
}

engine::Node* KitchenPlace(const engine::Node& from, const char* place) {
    const engine::Node* root = KitchenRoot(from);
    return root ? root->Find(place) : nullptr;
}

void ShowLook(engine::Image* image, const std::string& sprite) {
    if (image && sprite != "-1") BaseFoodPlate::ShowSprite(*image, sprite);
}

/// Hides the places of `points` from index `shown` on; the shown ones get `sprite` (when it names one).
void ShowPlaces(const flows::Points& points, int shown, const std::string& sprite) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        points[i]->SetActive(static_cast<int>(i) < shown);
        if (static_cast<int>(i) < shown) ShowLook(points[i]->Get<engine::Image>(), sprite);
    }
}

/// A pooled object put on a place as it is: unit scale, at the place's centre, upright.
engine::Node* PlaceFromPool(const char* key, engine::Node& point) {
    engine::Node* object = PoolManager::Instance().GetObject(key);
    if (!object) return nullptr;
    object->SetParent(&point);
    object->SetActive(true);
    object->SetLocalScale(1);
    object->SetLocalPosition(engine::vec3{0, 0, 0});
    object->SetLocalRotation(0);
    return object;
}

/// A pooled plate object comes back with whatever a piece hid on it: a cooking plate shows its timer and its
/// steam and smoke again.
void ShowCookingParts(engine::Node& object) {
    for (const char* part : {"TimerBack", "cookingEffect", "pastyEffect"})
        if (engine::Node* node = object.Find(part)) node->SetActive(true);
}

bool IsTopping(int group) {
    return group == shop5::Cucumber || group == shop5::PlumSauce || group == shop5::Carrot || group == shop5::Shallot;
}

}  // namespace

std::vector<engine::Ref<engine::Node>> Shop5Points(const engine::Node& from, const char* place) {
    return flows::NamedPoints(KitchenPlace(from, place), 3);
}

// --- stations

void Shop5MachineTools::Fields(engine::FieldVisitor& v) {
    BaseMachineTools::Fields(v);
    v("Types", Types);
}

int Shop5MachineTools::Group() const {
    return gradeData ? gradeData->group_id : groupId;
}

void Shop5MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseMachineTools::Init(newLevel, newFoodLevel);
    if (level < 1) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    engine::Node& node = GetNode();
    engine::Node* parent = node.Parent();
    const int number = gradeData ? gradeData->number : 0;
    switch (groupId) {
        case shop5::TeaTable: {
            preName = shop5::TeaPlate;
            points.clear();
            if (engine::Node* image = node.Find("Image")) {
                for (int i = 0; i < image->ChildCount(); ++i) {
                    engine::Node* pot = image->Find("Teapot_" + std::to_string(i + 1));
                    if (!pot) continue;
                    pot->SetActive(i < level);
                    if (gradeData) ShowLook(pot->Get<engine::Image>(), gradeData->img_idle);
                }
                if (level >= 1 && level <= 3)
                    ShowLook(image->Get<engine::Image>(), "shop5kit/chadian_" + std::to_string(level));
            }
            if (level >= 1 && level <= 3 && parent) points = flows::NamedPoints(parent->Find("EventClick"), level);
            if (!kitchen || !kitchen->TutorialRunning()) CreateFoodPlate();
            if (auto* shop = dynamic_cast<ShopManager*>(kitchen)) shop->SetStartDownTime(true);
            break;
        }
        case shop5::DuckPot:
            if (parent && gradeData) ShowLook(parent->Get<engine::Image>(), gradeData->img_idle);
            break;
        case shop5::Duck:
            points = Shop5Points(node, "RoastduckCompose");
            if (Types == shop5::StationShowsParent) {
                if (parent && gradeData) ShowLook(Tools::Find<engine::Image>(parent, "Image"), gradeData->img_idle);
            } else if (Types == shop5::StationShowsPoints && gradeData) {
                ShowPlaces(flows::NamedPoints(&node, 3), number, gradeData->img_food);
            }
            break;
        case shop5::Cucumber:
        case shop5::PlumSauce:
            points = Shop5Points(node, "RoastduckCompose");
            if (gradeData) ShowLook(Tools::Find<engine::Image>(&node, "Image"), gradeData->img_idle);
            break;
        case shop5::DuckPlates:
        case shop5::NoodleBowls:
            points = flows::NamedPoints(&node, 3);
            if (gradeData) ShowPlaces(points, number, gradeData->img_idle);
            break;
        case shop5::SugarPot:
            if (gradeData) {
                ShowLook(Get<engine::Image>(), gradeData->img_idle);
                if (engine::Node* stand = KitchenPlace(node, "SugarhawthornCompose")) {
                    if (auto* image = stand->Get<engine::Image>()) {
                        if (BaseFoodPlate::ShowSprite(*image, gradeData->img_FoodProcessing_2)) image->SetNativeSize();
                        image->SetRaycastTarget(true);
                    }
                    const flows::Points places = flows::NamedPoints(stand, 3);
                    for (size_t i = 0; i < places.size(); ++i)
                        if (places[i]) places[i]->SetActive(static_cast<int>(i) < level);
                }
            }
            points = flows::NamedPoints(parent, 1);
            break;
        case shop5::Hawthorn:
            points = flows::NamedPoints(&node, 3);
            break;
        case shop5::NoodlePot:
            if (gradeData) {
                ShowLook(Get<engine::Image>(), gradeData->img_idle);
                if (engine::Node* board = KitchenPlace(node, "Noodles_Finish")) {
                    ShowLook(board->Get<engine::Image>(), gradeData->img_food);
                    const flows::Points places = flows::NamedPoints(board, 3);
                    for (size_t i = 0; i < places.size(); ++i)
                        if (places[i]) places[i]->SetActive(static_cast<int>(i) < number);
                }
            }
            points = flows::NamedPoints(parent, 1);
            break;
        case shop5::Noodles:
            points = Shop5Points(node, "NoddlesCompose");
            break;
        case shop5::Carrot:
        case shop5::Shallot:
            points = Shop5Points(node, "NoddlesCompose");
            if (gradeData) ShowLook(Tools::Find<engine::Image>(&node, "Image"), gradeData->img_idle);
            break;
        default:
            break;
    }
    FollowPause();
}

void Shop5MachineTools::CreateFood() {
    if (Shop5FoodPlate* plate = flows::NewPooledPlate<Shop5FoodPlate>(shop5::PotPlate, GetNode())) {
        ShowCookingParts(plate->GetNode());
        if (gradeData) plate->Production(this, gradeData->produceId, foodLevel);
    }
}

void Shop5MachineTools::CreateFoodPlate() {
    if (Group() == shop5::TeaTable) flows::FillWithProduction<Shop5FoodPlate>(*this);
}

void Shop5MachineTools::RegisterStandDishes() {
    std::erase_if(standDishes_, [](const engine::Ref<BaseFoodPlate>& dish) { return !dish || !dish->IsActive(); });
    for (BaseFoodPlate* dish : GetNode().GetAllInChildren<BaseFoodPlate>()) {
        if (!dish->IsActive()) continue;
        const bool known = std::any_of(standDishes_.begin(), standDishes_.end(),
                                       [dish](const engine::Ref<BaseFoodPlate>& d) { return d.Get() == dish; });
        if (!known) standDishes_.emplace_back(dish);
    }
}

void Shop5MachineTools::OnClick() {
    SoundManager& sound = SoundManager::Instance();
    const int group = Group();
    // The dishes on the stand answer the taps after the one that found them there.
    std::vector<engine::Ref<BaseFoodPlate>> forward;
    if (group == shop5::Hawthorn) {
        std::erase_if(standDishes_, [](const engine::Ref<BaseFoodPlate>& d) { return !d || !d->IsActive(); });
        forward = standDishes_;
        RegisterStandDishes();
    }
    BaseFoodPlate* plate = flows::ChildPlate(*this, shop5::PotPlate);
    bool closingSound = true;
    if (plate && flows::IsDoubleTap(*this) && plate->matureType == MatureType::Pasty) {
        plate->DropLitter();
        plate = nullptr;
    }
    if (plate && plate->matureType == MatureType::Mature) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        MoveCooked(*plate);
        closingSound = false;
    } else if (plate && plate->matureType == MatureType::None && (group == shop5::Duck || group == shop5::Noodles)) {
        CarryPiece(*plate);
    }
    if (closingSound && !IsTopping(group)) sound.PlayInterfaceSound("Shop1_ClickIngredients");
    if (IsTopping(group)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        flows::OfferTopping(points, shop5::HoldingDish, groupId, level);
    }
    for (const engine::Ref<BaseFoodPlate>& dish : forward)
        if (dish && dish->IsActive()) dish->OnClick();
}

void Shop5MachineTools::MoveCooked(BaseFoodPlate& plate) {
    const int item = plate.upgradeData ? plate.upgradeData->group_id : -1;
    const flows::Points where = plate.points;
    if (item == shop5::Duck) {
        // One duck goes to the first free place of the bench, to be sliced for the duck board.
        auto* board = Tools::Find<Shop5MachineTools>(KitchenRoot(GetNode()), "RoastduckFinish");
        for (const engine::Ref<engine::Node>& point : where) {
            engine::Node* free = Tools::GetTargetPoint(point.Get(), 0);
            if (!free) continue;
            engine::Node* object = PlaceFromPool(shop5::PotPlate, *free);
            if (!object) continue;
            ShowCookingParts(*object);
            auto& sliced = object->Add<Shop5FoodPlate>();
            sliced.Init();
            sliced.Production(board, plate.upgradeData->produceId, foodLevel);
            plate.matureType = MatureType::None;
            flows::ReleasePotPlate(plate);
            return;
        }
        return;
    }
    if (item == shop5::Noodles) {
        for (const engine::Ref<engine::Node>& point : where) {
            engine::Node* free = Tools::GetTargetPoint(point.Get(), 0);
            if (!free) continue;
            if (engine::Node* object = PlaceFromPool(shop5::PotPlate, *free))
                object->Add<Shop5FoodPlate>().ShowAsPiece(*plate.upgradeData);
            plate.matureType = MatureType::None;
        }
    } else if (item == shop5::Hawthorn) {
        for (const engine::Ref<engine::Node>& point : where) {
            engine::Node* free = Tools::GetTargetPoint(point.Get(), 0);
            if (!free) continue;
            if (auto* dish = flows::NewPooledPlate<Shop5FoodPlate>(shop5::DishPlate, *free)) {
                if (gradeData) dish->AddingAccessories(gradeData->produceId, foodLevel, false);
                if (engine::Node* prop = dish->GetNode().Find("Prop")) prop->SetActive(false);
            }
            plate.matureType = MatureType::None;
        }
    }
    if (item == shop5::Hawthorn || item == shop5::SlicedDuck || item == shop5::Noodles) flows::ReleasePotPlate(plate);
}

void Shop5MachineTools::CarryPiece(BaseFoodPlate& piece) {
    SoundManager& sound = SoundManager::Instance();
    for (const engine::Ref<engine::Node>& point : points) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        engine::Node* free = Tools::GetTargetPoint(point.Get(), shop5::FreeCompose);
        if (!free) {
            engine::Log::Debug("parent is null");
            continue;
        }
        if (auto* dish = flows::NewPooledPlate<Shop5FoodPlate>(shop5::DishPlate, *free))
            if (gradeData) dish->AddingAccessories(gradeData->produceId, foodLevel, false);
        flows::RetirePlate(piece);
        return;
    }
}

void Shop5MachineTools::CreateFinish(Shop5FoodPlate* foodPlate, engine::Node* /*transform*/,
                                     const std::vector<engine::Ref<engine::Node>>& where) {
    if (!foodPlate) return;
    for (const engine::Ref<engine::Node>& point : where) {
        engine::Node* free = Tools::GetTargetPoint(point.Get(), shop5::FreeDuckBoard);
        if (!free || !foodPlate->upgradeData) continue;
        if (engine::Node* object = PlaceFromPool(shop5::PotPlate, *free))
            object->Add<Shop5FoodPlate>().ShowAsPiece(*foodPlate->upgradeData);
        matureType = MatureType::None;
    }
    flows::ReleasePotPlate(*foodPlate);
}

void Shop5MachineTools::ResetFoodPlate() {
    BaseMachineTools::ResetFoodPlate();
    matureType = MatureType::None;
}

// --- the noodle stove, the duck oven and the sugar stove

void Shop5MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    preName = shop5::PotPlate;
    checkFreeNum = shop5::FreePot;
    flows::InitPotRow(*this, level, foodLevel);
}

// --- plates

void Shop5FoodPlate::Init() {
    BaseFoodPlate::Init();
    parent = GetNode().Parent();
    burnUpSeconds = 0;
    InitLook();
}

void Shop5FoodPlate::ShowAsPiece(const ShopUpgradeData& source) {
    matureType = MatureType::None;
    for (const char* hidden : {"cookingEffect", "pastyEffect", "TimerBack"})
        if (engine::Node* part = GetNode().Find(hidden)) part->SetActive(false);
    if (auto* image = Find<engine::Image>("imgFood")) {
        imgFood = image;
        if (ShowSprite(*image, source.img_FoodProcessing_2)) image->SetNativeSize();
    }
}

void Shop5FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    const char* place = produceId == shop5::Duck         ? "Duckworkbench"
                        : produceId == shop5::SlicedDuck ? "RoastduckFinish"
                        : produceId == shop5::Hawthorn   ? "SugarhawthornCompose"
                        : produceId == shop5::Noodles    ? "Noodles_Finish"
                                                         : nullptr;
    const flows::Points where = place ? Shop5Points(GetNode(), place) : flows::Points{};
    BaseFoodPlate::Production(maker, produceId, level);
    points = where;
}

engine::Routine Shop5FoodPlate::FinishCreate() {
    co_await engine::Seconds{0.2f};
    if (auto* board = dynamic_cast<Shop5MachineTools*>(machineTools.Get())) {
        matureType = MatureType::None;
        board->CreateFinish(this, nullptr, points);
    }
}

void Shop5FoodPlate::SetFoodPlateState(MatureType state) {
    BaseFoodPlate::SetFoodPlateState(state);
    if (!upgradeData) return;
    const int item = upgradeData->group_id;
    KitchenLevel* kitchen = KitchenLevel::Current();
    SoundManager& sound = SoundManager::Instance();
    engine::Node* bench = parent && parent->Parent() ? parent->Parent() : nullptr;
    auto* knifeImage = bench ? bench->Find("Knife_img") : nullptr;
    auto* knife = bench ? Tools::Find<engine::Rig>(bench, "Knife_anm") : nullptr;
    switch (state) {
        case MatureType::Production:
            SetEffects(true, false);
            if (imgFood && ShowSprite(*imgFood, upgradeData->img_raw)) imgFood->SetNativeSize();
            if (item == shop5::Tea) sound.PlayEffectSound("Shop1-3-DrinksMake");
            if (item == shop5::Noodles) sound.PlayEffectSound("Shop5_mian");
            if (item == shop5::Hawthorn || item == shop5::Duck) sound.PlayEffectSound("Shop3-Barbecuesausage");
            if (item == shop5::SlicedDuck) {
                if (knifeImage) knifeImage->SetActive(false);
                if (knife) {
                    knife->GetNode().SetActive(true);
                    knife->Initialize(true);
                    knife->SetAnimation(0, "animation", true);
                }
            }
            break;
        case MatureType::Mature:
            SetEffects(false, false);
            if (imgFood && ShowSprite(*imgFood, upgradeData->img_cooked)) imgFood->SetNativeSize();
            if ((item == shop5::Hawthorn || item == shop5::Duck || item == shop5::SlicedDuck ||
                 item == shop5::Noodles) &&
                kitchen && kitchen->TutorialRunning())
                kitchen->FoodReadyInTutorial();
            if (item == shop5::SlicedDuck) {
                if (knifeImage) knifeImage->SetActive(true);
                if (knife) {
                    knife->Initialize(true);
                    knife->SetEmptyAnimation(0, 0);
                    knife->GetNode().SetActive(false);
                }
                if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
                if (machineTools && machineTools->gradeData && machineTools->gradeData->group_id == shop5::Duck)
                    StartRoutine(FinishCreate());
            }
            break;
        case MatureType::Pasty:
            if (imgFood && ShowSprite(*imgFood, upgradeData->img_burned)) imgFood->SetNativeSize();
            SetEffects(false, true);
            break;
        default:
            break;
    }
}

}  // namespace ladle
