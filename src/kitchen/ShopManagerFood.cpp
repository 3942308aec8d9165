// Food made outside the machines: the dishes the spawn buff puts on free serving points, and the tutorial's
// ready-made food.
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"

#include <fmt/format.h>
#include <algorithm>

namespace ladle {

namespace {

constexpr int GuestWait = 2;  // GuestState::Wait
constexpr int DrinkGroup = 21;

// Keeps the order of mOnlineGuest and drops customers who no longer exist; the list is empty when
// the scene has no guest manager. The plain pointers are meant for use at once, not for keeping
// across frames.
std::vector<GuestCtrl*> PresentGuests() {
    std::vector<GuestCtrl*> out;
    if (GuestManager* guests = engine::app().Scenes().Current().FindOfType<GuestManager>(true))
        for (const engine::Ref<GuestCtrl>& g : guests->mOnlineGuest)
            if (GuestCtrl* guest = g.Get()) out.push_back(guest);
    return out;
}

// Groups drawn with two layers: for group 4 SpawnFoodTargt adds two children, both named "food4".
bool IsGroupDoubled(int group) {
    return group == 4 || group == 32 || group == 37 || group == 48 || group == 57;
}

// These dishes get a button of their own even on a serving point that takes taps.
bool HasOwnTapArea(int foodId) {
    return foodId == 8 || foodId == 50 || foodId == 51 || foodId == 67;
}

/// Whether a tap on the serving point reaches its button: a point drawn with a hit-testing image. Places such as
/// an oven's cooling rack or a board whose bowls are pictures only take no taps, so a dish put there needs its own.
bool PointTakesTaps(const engine::Node& point) {
    const engine::Image* face = point.Get<engine::Image>();
    return face && face->RaycastTarget() && point.Get<engine::Button>();
}

}  // namespace

// Only the return value is an answer. foodBuffContainer is used as scratch space and ends up with
// the result for the last dish asked, so GenerateCorrespondingFoods searches again for itself.
bool ShopManager::CheckSpawnFood() {
    foodBuffContainer = nullptr;
    const BaseMachineTools* drinks = machineTools1.Get();
    // Without a drink machine or its row this is -1, which matches no dish, as ids up to 0 are
    // skipped anyway.
    const int drinkProduct = drinks && drinks->gradeData ? drinks->gradeData->produceId : -1;
    // Each dish is asked on its own: a later dish without a free point must not hide an earlier one that has.
    bool found = false;
    for (GuestCtrl* guest : PresentGuests()) {
        if (guest->mState != GuestWait || guest->isEated) continue;
        // One waiting customer with this flag unset turns the whole answer to no, even if an
        // earlier dish had already found a point.
        if (!guest->isFoodTweenPlay) return false;
        for (int id : guest->mFoodList) {
            if (id <= 0 || id == drinkProduct) continue;
            // GetFoodContainer leaves the field alone when nothing is free, so without this reset
            // the previous dish's point would pass for this one's.
            foodBuffContainer = nullptr;
            GetFoodContainer(FoodById(id));
            if (foodBuffContainer.Get()) found = true;
        }
    }
    return found;
}

// Collects the dishes of the waiting customers, sorts them by remaining patience and places up to
// targetCount. With customers at 30 of 40 and 10 of 40 seconds the rates are 0.75 and 0.25, so a
// count of 1 serves a dish of the first.
void ShopManager::GenerateCorrespondingFoods(const std::string& skillIcon, int targetCount) {
    std::vector<GenerateFoodData> wanted;
    for (GuestCtrl* guest : PresentGuests()) {
        if (guest->mState != GuestWait || guest->isEated) continue;
        // A customer without a maximum wait gets rate 0, which avoids a division by zero and sorts
        // behind those with patience left.
        const float rate = guest->mWaitMaxTime > 0 ? guest->mWaitTime / guest->mWaitMaxTime : 0;
        for (int id : guest->mFoodList)
            if (id > 0 && id != DrinkGroup) wanted.push_back({id, rate});
    }
    // Stable, so dishes with equal rates, such as those of one customer, stay in the order in
    // which they were collected.
    std::stable_sort(wanted.begin(), wanted.end(), [](const GenerateFoodData& a, const GenerateFoodData& b) {
        return a.patienceRate > b.patienceRate;
    });
    int placed = 0;
    for (const GenerateFoodData& entry : wanted) {
        if (placed >= targetCount) break;
        foodBuffContainer = nullptr;
        const FoodData* row = FoodById(entry.foodId);
        GetFoodContainer(row);
        engine::Node* container = foodBuffContainer.Get();
        // A dish without a row or a free point does not use up the count; the next one gets its
        // chance.
        if (!container || !row) continue;
        ++placed;
        // The dish is attached at once, though still at scale 0, so the point already has its
        // child when the next dish is looked up.
        engine::Node* dish = SpawnFoodTargt(*container, *row);
        dish->SetLocalPosition(engine::vec3{0, 0, 0});
        dish->SetLocalRotation(0);
        dish->SetLocalScale(0);
        BuffManager* buffs = BuffManager::Instance();
        BuffAnim* anim = buffs ? buffs->CreateBuffObj(skillIcon) : nullptr;
        engine::Ref<engine::Node> dishRef = *dish;
        engine::Ref<engine::Node> pointRef = *container;
        // Waits 0.4 seconds and grows for 0.3. Only the finished dish is offered to customers, and
        // only if automatic service is on at that moment.
        auto grow = [this, dishRef] {
            engine::Node* d = dishRef.Get();
            if (!d) return;
            engine::Tw::Scale(*d, 1, 0.3f).SetDelay(0.4f).OnComplete([this, dishRef] {
                engine::Node* grown = dishRef.Get();
                if (!grown || !automaticService) return;
                if (BaseFoodPlate* plate = grown->Get<BaseFoodPlate>()) plate->MatchingCustomers();
            });
        };
        // Without a flying mark there is no landing to wait for, so the dish starts growing right
        // away.
        if (!anim) {
            grow();
            continue;
        }
        engine::Ref<BuffAnim> animRef = *anim;
        anim->FlyTo(dish->Position(), [animRef, pointRef, grow] {
            SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
            if (BuffAnim* a = animRef.Get()) {
                a->PlayAnim("touch3", false);
                a->ManagerEffectState(false);
                if (engine::Node* point = pointRef.Get()) {
                    // The mark hangs on the serving point and not on the dish, whose scale of 0
                    // would shrink it to nothing.
                    a->GetNode().SetParent(point);
                    a->GetNode().SetLocalPosition(engine::vec3{0, 0, 0});
                    a->GetNode().SetLocalRotation(0);
                }
            }
            // Outside the check above, so the dish appears even if the mark has gone.
            grow();
        });
    }
}

// Builds the layers first, then lets the plate choose their pictures, and adds a tap area only
// where the point cannot take the tap. Placing and scaling the result is left to the caller.
engine::Node* ShopManager::SpawnFoodTargt(engine::Node& parnet, const FoodData& foodData) {
    engine::Node& dish = parnet.AddChild(fmt::format("BuffFood{}", foodData.id));
    BaseFoodPlate& plate = dish.Add<BaseFoodPlate>();
    plate.IsAutoCreate = true;

    // "-1" stands for no groups. Groups "22" and "23" with container "-1" join to "22,23" and give
    // the layers food22 and food23.
    std::string groups = foodData.ingredients_group1;
    if (foodData.ingredients_group2 != "-1") groups += fmt::format(",{}", foodData.ingredients_group2);
    if (foodData.group_container != "-1") groups += fmt::format(",{}", foodData.group_container);
    auto addLayer = [&dish](const std::string& name, bool active) {
        engine::Node& layer = dish.AddChild(name);
        layer.SetLocalScale(1);
        // The layers let taps through, so a tap reaches the serving point or the dish's own area.
        layer.Add<engine::Image>().SetRaycastTarget(false);
        layer.SetActive(active);
        return &layer;
    };
    for (const std::string& entry : Tools::StringSplit(groups, ",")) {
        if (entry.empty()) continue;
        const int group = std::atoi(entry.c_str());
        const std::string name = fmt::format("food{}", group);
        addLayer(name, true);
        if (IsGroupDoubled(group)) addLayer(name, true);
        // A group without an upgrade row keeps its layer but is left out of the plate's list.
        if (const ShopUpgradeData* row = UpgradeRow(group, GroupLevel(group))) plate.groupList.push_back(row);
    }
    // Three hidden spare layers follow the groups' layers; they have to exist before ChangeSprite
    // runs.
    for (int i = 0; i < 3; ++i)
        addLayer("food", false);
    plate.ChangeSprite(&foodData, plate.groupList);

    if (HasOwnTapArea(foodData.id) || !PointTakesTaps(parnet)) {
        engine::Node* last = nullptr;
        // Takes the last active layer, after ChangeSprite has run, and gives the dish its size so
        // that the tap area fits the picture.
        for (const auto& child : dish.Children())
            if (child->ActiveSelf()) last = child.get();
        if (last) dish.SetSize(last->Size());
        engine::Image& area = dish.Add<engine::Image>();
        area.SetSprite(ResourcesManager::Instance().GetSprite("Reward1"));
        // Alpha 2 of 255 is practically invisible, while the image still serves as the button's
        // tap area.
        area.SetColor({1, 1, 1, 2.0f / 255});
        engine::Button& button = dish.Add<engine::Button>();
        engine::Ref<BaseFoodPlate> plateRef = plate;
        button.onClick.Add(plate, [plateRef] {
            if (BaseFoodPlate* p = plateRef.Get()) p->OnClick();
        });
    }
    return &dish;
}

void ShopManager::CreateGuideFood(const std::string& foods) {
    StartRoutine(CreateGuideFoodRoutine(foods));
}

// The text is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first frame's wait.
engine::Routine ShopManager::CreateGuideFoodRoutine(std::string foods) {
    ResourcesManager& res = ResourcesManager::Instance();
    // Entries are split by ";" and their fields by ",". "21;23,33" puts a drink on the first drink
    // point and, a frame later, a topped bread on guideTarget.
    for (const std::string& entry : Tools::StringSplit(foods, ";")) {
        const std::vector<std::string> fields = Tools::StringSplit(entry, ",");
        const std::string item = fields.empty() ? std::string() : fields[0];
        if (item == "21") {
            BaseMachineTools* drinks = machineTools1.Get();
            engine::Node* point =
                drinks && !drinks->points.empty() ? Tools::GetTargetPoint(drinks->points[0].Get(), 0) : nullptr;
            if (!point) continue;  // taken: skipped without waiting
            if (engine::Node* drink = res.GetObject("DrinkDone1")) {
                drink->SetParent(point);
                drink->SetLocalScale(1);
                drink->SetLocalPosition(engine::vec3{0, 0, 0});
                BaseFoodPlate& plate = drink->Add<BaseFoodPlate>();
                // Marked done by hand, since no machine has prepared this drink; its timer is
                // hidden below for the same reason.
                plate.matureType = MatureType::Mature;
                const ShopUpgradeData* row = UpgradeRow(21, 1);
                plate.groupList = {row};
                if (engine::Node* img = drink->Find("imgFood"))
                    if (auto* image = img->Get<engine::Image>(); image && row)
                        image->SetSprite(res.GetSprite(row->img_cooked));
                if (engine::Node* timer = drink->Find("TimerBack")) timer->SetActive(false);
            }
        } else if (item == "22" || item == "23") {
            // The second field is an id for GetUIMapTarget. Without it, or when nothing is found,
            // no bread is made, but the frame is still waited.
            engine::Node* target = fields.size() > 1 ? GetUIMapTarget(std::atoi(fields[1].c_str())) : nullptr;
            engine::Node* bread = target ? res.GetObject("BreadObj") : nullptr;
            if (bread) {
                bread->SetParent(target);
                bread->SetLocalScale(1);
                bread->SetLocalPosition(engine::vec3{0, 0, 0});
                bread->SetLocalRotation(0);
                BaseFoodPlate& plate = bread->Add<BaseFoodPlate>();
                const ShopUpgradeData* base = UpgradeRow(22, 2);
                plate.groupList = {base};
                const bool topped = item == "23";
                const ShopUpgradeData* topping = topped ? UpgradeRow(23, 2) : nullptr;
                if (topped) plate.groupList.push_back(topping);
                plate.matureType = MatureType::Mature;
                // Child 0 is the bread and child 1 the topping: "22" keeps one child and "23"
                // keeps two, and the rest are hidden.
                const int keep = topped ? 2 : 1;
                for (int i = keep; i < bread->ChildCount(); ++i)
                    bread->Child(i).SetActive(false);
                if (topped && topping && bread->ChildCount() > 1)
                    if (auto* image = bread->Child(1).Get<engine::Image>())
                        image->SetSprite(res.GetSprite(topping->img_food));
            }
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace ladle
