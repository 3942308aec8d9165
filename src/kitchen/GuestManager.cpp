/*
 * Runs the customers of a level from arrival to departure. Init reads the mission rows, seats and
 * spare bubbles; OnFixedStep then sends one mission at a time to a free seat through SpanGuest,
 * and IncreaseCustomer restarts that with a new wave. WantFood picks the customer for a ready
 * plate, and Serve flies it there and settles the result on landing. GuestLeaveOut gives the seat
 * back. These steps share mOnlineGuest, the free seats in tmpTargetPoints and the index
 * mMissionIdx, so Init has to run before the rest.
 */
#include "kitchen/GuestManager.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideEventType.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/BezierUtils.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/SatiateCtrl.h"
#include "kitchen/ShopManager.h"

#include <algorithm>
#include <charconv>

namespace ladle {

namespace {

constexpr int MaxPresent = 4;
// Value of the level row's Target_1 for which Serve shows the earn effect at the plate.
constexpr int DishTarget = 2;
// Value of Target_1 for which thumbs also count towards the daily task.
constexpr int ZanTarget = 3;
/// Seconds counted as passed when a new wave starts, so its first customer comes at once.
constexpr float WaveHeadStart = 100;

// Text that does not parse counts as 0, so callers need no error path; CheckRandomGuest and
// SpawnGuideCustomer depend on this.
int ToInt(const std::string& text) {
    return ParseInt(text).value_or(0);
}

float ToFloat(const std::string& text) {
    return static_cast<float>(ParseNumber(text).value_or(0));
}

// Null when there is no level or the level is not a ShopManager, so each caller tests it.
ShopManager* Shop() {
    return dynamic_cast<ShopManager*>(CachedLevel());
}

const Chapter* LevelRow() {
    KitchenLevel* level = CachedLevel();
    return level ? level->LevelChapter() : nullptr;
}

}  // namespace

// A ColdDown of -1 marks such a level; without a level row the answer is false.
bool GuestManager::IsCountLevel() const {
    const Chapter* row = LevelRow();
    return row && row->ColdDown == -1;
}

// The plain pointer is trusted only while `holder` still refers to a living component. Once that
// is gone, the next call looks the level up again, and a level that is not a Component yields
// null.
KitchenLevel* CachedLevel() {
    static engine::Ref<engine::Component> holder;
    static KitchenLevel* level = nullptr;
    if (!holder) {
        level = KitchenLevel::Current();
        holder = dynamic_cast<engine::Component*>(level);
        if (!holder) level = nullptr;
    }
    return holder ? level : nullptr;
}

GuestManager* GuestManager::InScene() {
    return engine::app().Scenes().Current().FindOfType<GuestManager>(true);
}

// Empty references are skipped and a repeated customer keeps its first place. The linear search
// suits a list this short.
std::vector<GuestCtrl*> GuestManager::PresentGuests() const {
    std::vector<GuestCtrl*> out;
    for (const engine::Ref<GuestCtrl>& g : mOnlineGuest)
        if (GuestCtrl* guest = g.Get(); guest && std::find(out.begin(), out.end(), guest) == out.end())
            out.push_back(guest);
    return out;
}

// The search result is kept until its object goes away; while nothing is found, each call searches
// again and logs again.
GuestManager* GuestManager::Instance() {
    static engine::Ref<GuestManager> cached;
    if (!cached) cached = engine::app().Scenes().Current().FindOfType<GuestManager>(true);
    if (!cached) engine::Log::Error("Get Guest Manager Is Null");
    return cached.Get();
}

// --- set-up

void GuestManager::Init() {
    // The bubbles hang beside this node, under its parent, and MakeBubbles at the end of Init
    // needs this reference.
    engine::Node* parent = GetNode().Parent();
    needContent = parent ? parent->Find("NeedContent") : nullptr;
    CacheMisssion.clear();
    extraInterval = 0;
    ReadLevel();
    curMission = LevelMissions();
    // The copy is taken before AdjustMissions and the shuffle, so later waves from
    // IncreaseCustomer draw on the rows in table order and without those changes.
    CacheMisssion = curMission;
    AdjustMissions();
    RandomSortMission();
    dataGuestRandom.clear();
    if (const CustomerShopData* guests = GameData::Instance().GetChapterGuests(chapter))
        for (const std::string& id : Tools::StringSplit(guests->random, ","))
            if (!id.empty()) dataGuestRandom.push_back(id);
    RandomGuestIds.insert(RandomGuestIds.end(), dataGuestRandom.begin(), dataGuestRandom.end());
    // Counts curMission, so it comes after every step that may change the list.
    InitTargetUi();
    GetAllPoints();
    MakeBubbles();
}

// Holiday play takes chapter and level from the HolidayManager with order fixed at 1; otherwise
// they come from the shop level and the level row, with 0 for level and order when there is no
// row.
void GuestManager::ReadLevel() {
    GameManager& game = GameManager::Instance();
    const Chapter* row = LevelRow();
    if (game.GameType == GameType::Holiday) {
        chapter = HolidayManager::Instance().HolidayShopLevel();
        level = HolidayManager::Instance().HolidayShopOrder();
        order = 1;
    } else {
        chapter = game.ShopLevel();
        level = row ? row->Level : 0;
        order = row ? row->Orde : 0;
    }
}

std::vector<const Mission*> GuestManager::LevelMissions() const {
    return GameData::Instance().GetMissionS(chapter, level, order);
}

int GuestManager::InitialWait(const Mission& mission) const {
    return mission.WaitTime_initial;
}

void GuestManager::MakeBubbles() {
    // Copying a bubble takes a good part of a frame's budget: the level's bubbles are made while it loads.
    spareBubbles_.clear();
    // One spare per mission up to MaxSpareBubbles: 10 missions make 10 bubbles, 30 make 16. Later
    // visits get a fresh copy from TakeBubble.
    const int count = std::min(static_cast<int>(curMission.size()), MaxSpareBubbles);
    for (int i = 0; i < count; ++i) {
        engine::Node* bubble = ResourcesManager::Instance().GetObject(GuestManager::BubbleTemplate);
        // A failed copy ends the loop; the bubbles made so far stay usable.
        if (!bubble) return;
        bubble->SetActive(false);
        if (needContent) bubble->SetParent(needContent.Get(), false);
        spareBubbles_.push_back(bubble);
    }
}

// Spares are taken from the back, and those destroyed meanwhile are dropped. A spare comes hidden
// and already under needContent, while a fresh copy has had neither done to it here, so the caller
// cannot count on either state.
engine::Node* GuestManager::TakeBubble() {
    while (!spareBubbles_.empty()) {
        engine::Ref<engine::Node> bubble = spareBubbles_.back();
        spareBubbles_.pop_back();
        if (bubble) return bubble.Get();
    }
    return ResourcesManager::Instance().GetObject(GuestManager::BubbleTemplate);
}

// False when a guide's first step starts on this very level, which keeps the missions in table
// order for it. With the argument "2,5,1" that is chapter 2, level 5, order 1; further arguments
// are ignored, and fewer than three never match.
bool GuestManager::CheckRandomGuest() const {
    for (const auto& [id, steps] : GameData::Instance().GetAllGuides()) {
        if (steps.empty() || !steps.front()) continue;
        const GuideData& first = *steps.front();
        if (first.conditionEvent != static_cast<int>(GuideEventType::LevelStart)) continue;
        const std::vector<std::string> args = Tools::StringSplit(first.event_arg1, ",");
        if (args.size() >= 3 && ToInt(args[0]) == chapter && ToInt(args[1]) == level && ToInt(args[2]) == order)
            return false;
    }
    return true;
}

void GuestManager::RandomSortMission() {
    if (curMission.size() < 2 || !CheckRandomGuest()) return;
    // The first mission keeps its place; the others are drawn one by one without putting back, so
    // each row appears exactly once in the new order.
    std::vector<const Mission*> rest(curMission.begin() + 1, curMission.end());
    std::vector<const Mission*> sorted{curMission.front()};
    engine::Random& rand = engine::app().Rand();
    while (!rest.empty()) {
        const int pick = rand.Range(0, static_cast<int>(rest.size()));
        sorted.push_back(rest[pick]);
        rest.erase(rest.begin() + pick);
    }
    curMission = std::move(sorted);
}

void GuestManager::InitTargetUi() {
    // GuestLeaveOut counts down from this number, so it must be set again whenever curMission is
    // replaced.
    leaveIndex = static_cast<int>(curMission.size());
    if (IsCountLevel())
        if (KitchenLevel* kitchen = CachedLevel()) kitchen->ShowCustomersLeft(leaveIndex, true);
}

void GuestManager::GetAllPoints() {
    mTargetPoints.clear();
    // The two children that are not seats are the side points: 6 children give Point1 to Point4.
    // Seat k is stored at index k - 1.
    const int seats = GetNode().ChildCount() - 2;
    for (int k = 1; k <= seats; ++k)
        mTargetPoints.push_back(Find("Point" + std::to_string(k)));
    mSpanPoints[0] = Find("LeftSpanPoint");
    mSpanPoints[1] = Find("RightSpanPoint");
}

// --- arrivals

void GuestManager::OnFixedStep(float dt) {
    KitchenLevel* kitchen = CachedLevel();
    // Under any of these conditions the whole step is skipped, so the patience hold and the
    // arrival clock stand still together.
    if (!kitchen || kitchen->IsPaused() || kitchen->IsSettled() || GuideManager::Instance().CheckGuideNode()) return;

    // The patience hold runs out.
    if (totalTime > 0) totalTime -= dt;
    // The flag lets the effects end once, not on every step after the time has run out.
    if (totalTime <= 0 && isAllPatienceBuff) {
        for (auto& effect : buffAnims)
            if (effect) effect->OnCompleteAnim();
        isAllPatienceBuff = false;
    }

    if (curMission.empty()) return;
    const int rows = static_cast<int>(curMission.size());
    if (mMissionIdx < rows) {
        float interval = ToFloat(curMission[mMissionIdx]->interval) + extraInterval;
        // The clock also runs while all places are taken, so after a long full spell the next
        // customer comes as soon as somebody leaves.
        spanTimeLine += dt;
        if (static_cast<int>(mOnlineGuest.size()) < MaxPresent) {
            ShopManager* shop = Shop();
            // The rest flag is used up once: it drops the interval to 0 for this step, which
            // brings the next customer at once.
            if (shop && shop->IsRestTime) {
                shop->IsRestTime = false;
                interval = 0;
            }
            // Without seats FillFreeSeats would leave the list empty and the draw below would have
            // nothing to pick from.
            if (spanTimeLine >= interval && !mTargetPoints.empty()) {
                FillFreeSeats();
                engine::Random& rand = engine::app().Rand();
                const int pick = rand.Range(0, static_cast<int>(tmpTargetPoints.size()));
                engine::Node* seat = tmpTargetPoints[pick].Get();
                // The seat leaves the free list before the customer is placed; GuestLeaveOut puts
                // it back.
                tmpTargetPoints.erase(tmpTargetPoints.begin() + pick);
                SpanGuest(rand.Range(0, 2), seat, InitialWait(*curMission[mMissionIdx]));
                spanTimeLine = 0;
                // Moves on only after SpanGuest, because NeedFoodList reads the dishes of the
                // current index.
                ++mMissionIdx;
            }
        }
    }
    if (mMissionIdx >= rows) {
        const Chapter* row = LevelRow();
        // In a timed level the missions start over from the first. In a count level the index
        // stays at the end and nobody else comes.
        if (row && row->ColdDown != -1) mMissionIdx = 0;
    }
}

void GuestManager::FillFreeSeats() {
    // An empty list is refilled with every seat, taken or not.
    if (!hasFreeSeatList_ || tmpTargetPoints.empty()) {
        tmpTargetPoints = mTargetPoints;
        hasFreeSeatList_ = true;
    }
}

// Reads curMission without a check, so mMissionIdx must be a valid index when SpanGuest is called.
std::array<int, 3> GuestManager::NeedFoodList() const {
    const Mission& row = *curMission[mMissionIdx];
    return {row.food1, row.food2, row.food3};
}

void GuestManager::SpanGuest(int spanIndex, engine::Node* targetPoint, int currentWaitTime) {
    if (!targetPoint) return;
    std::string look;
    engine::Random& rand = engine::app().Rand();
    // Looks are drawn without putting back until the pile is empty, so they do not repeat before
    // then; after that they come from the level's full list and may repeat. With both lists empty
    // the look stays empty.
    if (!RandomGuestIds.empty()) {
        const int pick = rand.Range(0, static_cast<int>(RandomGuestIds.size()));
        look = RandomGuestIds[pick];
        RandomGuestIds.erase(RandomGuestIds.begin() + pick);
    } else if (!dataGuestRandom.empty()) {
        look = dataGuestRandom[rand.Range(0, static_cast<int>(dataGuestRandom.size()))];
    }
    targetPointIdx = 0;
    for (size_t i = 0; i < mTargetPoints.size(); ++i)
        if (mTargetPoints[i].Get() == targetPoint) targetPointIdx = static_cast<int>(i);
    engine::Node* object = PoolManager::Instance().GetObject(GuestPoolName());
    if (!object) return;
    auto* guest = object->Get<GuestCtrl>();
    if (!guest) {
        engine::Log::Error("GuestManager: the customer object has no GuestCtrl");
        return;
    }
    engine::Node* side = mSpanPoints[spanIndex].Get();
    // The customer leaves on the side opposite to its arrival: index 0 enters left and exits
    // right, index 1 the other way round.
    engine::Node* exit = mSpanPoints[1 - spanIndex].Get();
    // Placed at its side first, so that it walks in from there.
    if (side) object->SetParent(side, false);
    object->SetLocalPosition(engine::vec3{0, 0, 0});
    object->SetLocalScale(1.0f);
    // The second argument keeps the place in the world, so the customer still stands at its side
    // point although it now belongs to the seat.
    object->SetParent(targetPoint, true);
    InitGuest(*guest, targetPoint, exit, look, targetPointIdx, NeedFoodList(), currentWaitTime);
    mOnlineGuest.push_back(guest);
    // Comes after the customer is attached to the seat, since the index is worked out from the
    // customers found below the seats' parent.
    targetPoint->SetSiblingIndex(GetWaitGuestSiblingIndex(targetPoint));
}

void GuestManager::InitGuest(GuestCtrl& guest, engine::Node* seat, engine::Node* exit, const std::string& look,
                             int seatIdx, std::array<int, 3> foods, int currentWaitTime) {
    const Chapter* row = LevelRow();
    // Without a level row 15 stands in for its WaitTime.
    guest.Init(needContent.Get(), seat, exit, look, seatIdx, foods, row ? row->WaitTime : 15, currentWaitTime);
}

// Places a seat just before the last `waiting` positions among its siblings. With 6 children and 2
// customers not moving out the result is 4; with none it is 0. A customer already attached to its
// seat is included in the count.
int GuestManager::GetWaitGuestSiblingIndex(engine::Node* targetPoint) {
    engine::Node* parent = targetPoint->Parent();
    if (!parent) return 0;
    guestsTemp = parent->GetAllInChildren<GuestCtrl>(false);
    int waiting = 0;
    for (GuestCtrl* g : guestsTemp)
        if (g->State() != GuestState::MoveOut) ++waiting;
    return waiting == 0 ? 0 : parent->ChildCount() - waiting;
}

// Each customer moving out pushes the position one further: 2 with none, 4 with two.
int GuestManager::GetGuestLevelOutSiblingIndex() {
    guestsTemp = GetNode().GetAllInChildren<GuestCtrl>(false);
    int leaving = 0;
    for (GuestCtrl* g : guestsTemp)
        if (g->State() == GuestState::MoveOut) ++leaving;
    return 2 + leaving;
}

// --- serving

int GuestManager::CompareServing(const GuestCtrl& x, const GuestCtrl& y) {
    return (static_cast<int>(x.mWaitTime) - static_cast<int>(y.mWaitTime)) * 100;
}

// The same whole-second comparison with the sides swapped: 7.1 against 5.9 gives -200, so x goes
// first.
int GuestManager::CompareStayGreen(const GuestCtrl& x, const GuestCtrl& y) {
    return (static_cast<int>(y.mWaitTime) - static_cast<int>(x.mWaitTime)) * 100;
}

GuestCtrl* GuestManager::FindCustomerFor(int foodId, int& slot) const {
    // Sorting works on a copy, so mOnlineGuest keeps its order; the stable sort leaves customers
    // with equal seconds in that order.
    std::vector<GuestCtrl*> order;
    for (const auto& g : mOnlineGuest)
        if (g) order.push_back(g.Get());
    std::stable_sort(order.begin(), order.end(),
                     [](const GuestCtrl* a, const GuestCtrl* b) { return CompareServing(*a, *b) < 0; });
    for (GuestCtrl* g : order) {
        if (g->State() != GuestState::Wait) continue;
        // Ids of 0 or below never match, even if a slot holds the same number. `slot` is written
        // only on a match.
        for (int i = 0; i < 3; ++i)
            if (g->mFoodList[i] == foodId && foodId > 0) {
                slot = i;
                return g;
            }
    }
    return nullptr;
}

void GuestManager::WantFood(const std::vector<const ShopUpgradeData*>& upgradeDatas, BaseFoodPlate* baseFood,
                            bool& isPlayerSound, bool automatic) {
    KitchenLevel* kitchen = CachedLevel();
    const FoodData* food = kitchen ? kitchen->DishOf(upgradeDatas) : Tools::IsFoodProducts(upgradeDatas);
    // Set before the early returns, so the caller gets it even when there is no dish or no taker.
    isPlayerSound = !automatic;
    if (!food) return;
    int slot = 0;
    GuestCtrl* guest = FindCustomerFor(food->id, slot);
    // With no taker the plate is left untouched and can be offered again.
    if (!guest) return;
    Serve(guest, slot, food->id, baseFood, automatic);
}

void GuestManager::Serve(GuestCtrl* guest, int slot, int foodId, BaseFoodPlate* plate, bool automatic) {
    KitchenLevel* kitchen = CachedLevel();
    engine::Node* hud = kitchen ? kitchen->HudNode() : nullptr;
    const Chapter* row = LevelRow();
    if (plate) {
        if (plate->animtion) plate->animtion->GetNode().SetActive(false);
        // The plate is marked used before it takes off, not when it lands.
        plate->matureType = MatureType::Used;
        if (row && row->Target_1 == DishTarget)
            if (SatiateCtrl* layer = SatiateCtrl::Instance()) layer->ShowEarn(plate->GetNode().Position(), hud);
    }
    // The customer is told of the slot before the flight; the outcome is settled by EatedFood in
    // `landed`.
    guest->EatingFood(slot);

    // The flight outlasts this call, and customer or plate may be gone when it ends, so `landed`
    // holds references and tests them.
    engine::Ref<GuestCtrl> who = guest;
    engine::Ref<BaseFoodPlate> platRef = plate;
    engine::Ref<engine::Node> hand;
    auto landed = [this, who, platRef, slot, foodId, hand]() mutable {
        if (hand) hand->Destroy();
        if (platRef) {
            engine::Node& node = platRef->GetNode();
            platRef->Destroy();
            if (!PoolManager::Instance().PoolObject(node)) node.Destroy();
        }
        KitchenLevel* kitchen = CachedLevel();
        // Refilling comes before the customer check, so it happens even when the customer has
        // gone.
        if (kitchen) kitchen->RefillFood();
        std::string material;
        if (kitchen)
            if (const FoodData* food = kitchen->FoodById(foodId))
                material = food->ingredients_group1 + "|" + food->ingredients_group2;
        if (!who) return;
        isEatedFood = who->EatedFood(material, slot);
        if (kitchen) kitchen->ReportProgress(2, 1);
        // The flag makes a finished order report its thumbs just once.
        if (isEatedFood && !who->isZanFinish) {
            who->isZanFinish = true;
            const int thumb = who->GetThumb();
            if (kitchen) kitchen->ReportProgress(3, thumb);
            const Chapter* row = LevelRow();
            if (row && row->Target_1 == ZanTarget && kitchen && kitchen->CountsTasks())
                TaskManager::Instance().CheckDailyTask(4, -1, thumb);
        }
    };
    engine::Node* target = guest->FoodPoint(slot);
    // With no plate to fly or no place to fly to, the dish is settled at once.
    if (!plate || !target) {
        landed();
        return;
    }
    engine::Node& node = plate->GetNode();
    engine::Node* root = &node;
    // The plate moves to the topmost node as last child, so that it is drawn over the rest of the
    // scene on its way; its place in the world is kept.
    while (root->Parent())
        root = root->Parent();
    node.SetParent(root, true);
    node.SetAsLastSibling();
    const engine::vec3 to = target->Position();
    if (!automatic) {
        engine::Tw::Move(node, to, 0.3f).OnComplete(landed);
        engine::Tw::Scale(node, engine::vec3{0.5f, 0.5f, 0.5f}, 0.3f);
        return;
    }
    ResourcesManager& res = ResourcesManager::Instance();
    if (engine::Node* waiter = res.GetObject("Automatic")) {
        waiter->SetParent(&node, false);
        waiter->SetAsFirstSibling();  // the hand holds the dish from below: drawn behind it
        waiter->SetLocalPosition(engine::vec3{0, -80, 0});
        waiter->SetLocalRotation(0);
        waiter->SetLocalScale(2.0f);
        hand = waiter;
    }
    engine::Sequence& s = engine::Tw::NewSequence(node);
    // The lift ends at 0.15 s and the pause at 0.3 s; then move and shrink run side by side until
    // 0.6 s. The Insert time must therefore equal lift plus pause, and a change to either has to
    // be carried over to it.
    s.Append(engine::Tw::LocalMoveY(node, node.LocalPosition().y + 80, 0.15f))
        .AppendInterval(0.15f)
        .Append(engine::Tw::Move(node, to, 0.3f))
        .Insert(0.3f, engine::Tw::Scale(node, 0.5f, 0.3f))
        .OnComplete(landed);
}

// --- leaving

void GuestManager::GuestLeaveOut(engine::Node* go, bool isChangeUI) {
    auto it = std::find_if(mOnlineGuest.begin(), mOnlineGuest.end(),
                           [go](const engine::Ref<GuestCtrl>& g) { return g && &g->GetNode() == go; });
    // A customer no longer in the list ends the call, so a repeated call neither frees the seat
    // twice nor lowers the count twice.
    if (it == mOnlineGuest.end()) return;
    GuestCtrl* guest = it->Get();
    mOnlineGuest.erase(it);
    // The freed seat is only appended: refilling an empty list here would hand out every seat, taken or not.
    if (guest->InTransform()) tmpTargetPoints.push_back(guest->InTransform());
    // The seat is free either way; the flag only decides whether this departure lowers the number
    // of customers left.
    if (!isChangeUI) return;
    --leaveIndex;
    if (IsCountLevel())
        if (KitchenLevel* kitchen = CachedLevel()) kitchen->ShowCustomersLeft(leaveIndex, false);
}

void GuestManager::GuestCheckWin(const std::string& guestId) {
    if (guestId.empty()) return;
    // Puts a look back into the pile SpanGuest draws from, unless it is there already, so it can
    // appear again.
    if (std::find(RandomGuestIds.begin(), RandomGuestIds.end(), guestId) == RandomGuestIds.end())
        RandomGuestIds.push_back(guestId);
}

int GuestManager::WaveStart(int rows) {
    // Fewer than four rows leave no room for a random start: the wave starts at the first and wraps round.
    if (rows < 4) return 0;
    // The upper bound is excluded, as in the index draws above: 10 rows give a start from 0 to 6.
    return engine::app().Rand().Range(0, rows - 3);
}

void GuestManager::IncreaseCustomer(int count) {
    const int rows = static_cast<int>(CacheMisssion.size());
    std::vector<const Mission*> wave;
    if (rows > 0) {
        const int start = WaveStart(rows);
        for (int i = 0; i < count; ++i)
            wave.push_back(CacheMisssion[(start + i) % rows]);
    }
    // The old customers go before the new list is set, so departures counted during this call
    // cannot lower the new wave's number, which InitTargetUi sets afterwards.
    AllLeave();
    curMission = std::move(wave);
    InitTargetUi();
    spanTimeLine = WaveHeadStart;
    mMissionIdx = 0;
    if (ShopManager* shop = Shop()) {
        shop->ChangeGameStatus(false);
        shop->GamePauseRestart(false);
    }
}

void GuestManager::CanntLeave() {
    // Each customer gets its own maximum back, so differing patience limits are kept.
    for (auto& g : mOnlineGuest)
        if (g) g->ResetWaitTime(g->mWaitMaxTime);
}

void GuestManager::AllLeave() {
    // Loops over a copy, because a departure that reaches GuestLeaveOut erases from mOnlineGuest
    // and would upset a loop over the list itself.
    for (auto& g : std::vector<engine::Ref<GuestCtrl>>(mOnlineGuest))
        if (g) g->Zero(true);
}

void GuestManager::AllLeaveWin() {
    for (auto& g : std::vector<engine::Ref<GuestCtrl>>(mOnlineGuest))
        if (g) g->Zero(false);
}

// --- the tutorial

engine::vec3 GuestManager::GetTargetPoint(int customerIndex) const {
    // Seats count from 1, so index 1 reads element 0. An index out of range or a missing seat
    // gives the zero vector.
    if (customerIndex < 1 || customerIndex > static_cast<int>(mTargetPoints.size()) ||
        !mTargetPoints[customerIndex - 1])
        return {};
    return mTargetPoints[customerIndex - 1]->Position() + engine::vec3{-1.2f, 3, 0};
}

// The text is taken by value because the routine goes on over several frames, after the caller's
// string may have gone.
engine::Routine GuestManager::SpawnGuideCustomer(std::string customer) {
    for (const std::string& entry : Tools::StringSplit(customer, ",")) {
        const int n = ToInt(entry);
        if (n >= 1 && n <= static_cast<int>(mTargetPoints.size()) &&
            mMissionIdx < static_cast<int>(curMission.size())) {
            FillFreeSeats();
            engine::Node* seat = mTargetPoints[n - 1].Get();
            // The seat is chosen by number, not drawn, so it must be taken off the free list by
            // hand or OnFixedStep could draw it for someone else.
            std::erase_if(tmpTargetPoints, [seat](const engine::Ref<engine::Node>& p) { return p.Get() == seat; });
            SpanGuest(engine::app().Rand().Range(0, 2), seat, InitialWait(*curMission[mMissionIdx]));
            ++mMissionIdx;
        }
        // Entries that were skipped take a frame too: "1,9,3" with four seats fills seat 1, waits,
        // then fills seat 3 two frames after the first.
        co_await engine::EndOfFrame{};
    }
}

}  // namespace ladle
