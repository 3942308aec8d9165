/*
 * Runs one customer's visit to the restaurant, from walking in to returning to the pool. Init
 * resets the customer, builds the order bubble and starts the walk; OnFixedStep then drives a
 * state machine through MoveIn, Wait, MoveOut and Disappear, with Hold as the idle state. While
 * waiting, the remaining time over mWaitMaxTime decides the mood, the bar's picture and the idle
 * clip. ResetWaitTime and Zero change that time from outside, and LeaveOut reports the departure
 * to GuestManager once a visit. Customers are reused, so state left from one visit must be cleared
 * in Init.
 */
#include "kitchen/GuestCtrl.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/GuestFoodItem.h"
#include "kitchen/GuestManager.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"

#include <charconv>

namespace ladle {

namespace {

constexpr const char* FoodItemPool = "GuestFoodItem";
constexpr int ZanTarget = 3;
/// The bubble's height: its edges plus one slot a dish; its tail's tip above its bottom edge.
constexpr float BubbleEdges = 30;
constexpr float SlotHeight = 62;
constexpr float TailAboveBottom = 30;

float ParseFloat(const std::string& text, float fallback) {
    return static_cast<float>(ParseNumber(text).value_or(fallback));
}

/// The sprite name of a layer pattern at a group's level: "{0}" stands for the level.
std::string AtLevel(const std::string& pattern, int level) {
    // Replaces each "{0}", so "cup_{0}" at level 2 becomes "cup_2"; a pattern without the mark
    // comes back unchanged.
    std::string out = pattern;
    const std::string mark = "{0}";
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at))
        out.replace(at, mark.size(), std::to_string(level));
    return out;
}

template <class T>
T* FindIn(const engine::Node* node, std::string_view path) {
    engine::Node* n = node ? node->Find(path) : nullptr;
    return n ? n->Get<T>() : nullptr;
}

/// A layer's picture by its resource name, or by its sheet path ("shop1/Order_Drink") where two sheets share
/// the name.
engine::Ref<engine::Sprite> LayerSprite(const std::string& name) {
    if (name.find('/') != std::string::npos) return engine::app().GetAssets().GetSprite(name);
    return ResourcesManager::Instance().GetSprite(name);
}

bool GuidePaused() {
    return GuideManager::Instance().CheckGuideNode();
}

// Without a level the answer is paused, which stops OnFixedStep, whereas LevelSettled below
// answers false in that case.
bool LevelPaused() {
    KitchenLevel* level = CachedLevel();
    return !level || level->IsPaused();
}

bool LevelSettled() {
    KitchenLevel* level = CachedLevel();
    return level && level->IsSettled();
}

}  // namespace

// --- set-up

void GuestCtrl::Init(engine::Node* needContent_, engine::Node* inTransform, engine::Node* outTransform,
                     const std::string& guestID, int inPointIdx, std::array<int, 3> foodList, int waitMaxTime,
                     int currentWaitTime_) {
    // A new number marks callbacks of the previous visit as stale; Zero's callback compares it
    // before acting.
    ++visit_;
    IMPATIENT = 0.5f;
    ANGER = 0.25f;
    needContent = needContent_;
    mInTransform = inTransform;
    mOutTransform = outTransform;
    mGuestID = guestID;
    mInPointIdx = inPointIdx;
    mFoodList = foodList;
    mWaitMaxTime = static_cast<float>(waitMaxTime > 0 ? waitMaxTime : 15);
    currentWaitTime = currentWaitTime_;
    // A pooled customer starts clean: nothing of its last visit carries over.
    isZanFinish = IsShowNeed = isPatienceBuff = isStayGreenPatience = IsUsedPorp = false;
    isFoodTweenPlay = isEated = eartContentComplete = isLeaveOut = false;
    isSatisfy = false;
    once = false;
    buffAnim = nullptr;
    StayGreenPatienceTimer = 0;
    earn = 0;
    fillTween_ = nullptr;
    mFoodItem = {};
    // Has to treat values below 1 as empty itself, since the next loop is what turns them into -1.
    // An order of {12, 0, 7} gives doubles {0, -1, 0} and then dishes {12, -1, 7}.
    for (int i = 0; i < 3; ++i)
        mFoodDoubleList[i] = mFoodList[i] < 1 ? -1 : 0;
    for (int i = 0; i < 3; ++i)
        if (mFoodList[i] < 1) mFoodList[i] = -1;

    // The customer stays in Hold, where fixed steps do nothing, unless the rig is found below and
    // the state changes to MoveIn.
    SetState(GuestState::Hold);
    const CustomerData* look = GameData::Instance().GetCustomerBy(ParseInt(mGuestID).value_or(0));
    mEmotion = Emotion::Kaixin;
    // A currentWaitTime of -1 means a full wait. Any other value is the time left at the start: 5
    // of 20 opens with the bar at a quarter.
    mWaitTime = currentWaitTime == -1 ? mWaitMaxTime : static_cast<float>(currentWaitTime);
    mGuestGender = look ? look->gender : 0;
    KitchenLevel* level = CachedLevel();
    chapter = level ? level->LevelChapter() : nullptr;

    ResourcesManager& res = ResourcesManager::Instance();
    mPatienceImg = {res.GetSprite("patient_1"), res.GetSprite("patient_2"), res.GetSprite("patient_3")};
    foodNeedPoint = Find("FoodNeedPoint");

    // The bubble: one of its own for this visit, hidden until the customer sits down.
    mFoodPanel = nullptr;
    GuestManager* manager = engine::app().Scenes().Current().FindOfType<GuestManager>(true);
    if (engine::Node* panel = manager ? manager->TakeBubble() : res.GetObject(GuestManager::BubbleTemplate)) {
        panel->SetActive(false);
        if (needContent) panel->SetParent(needContent.Get(), false);
        panel->SetLocalRotation(0);
        panel->SetLocalScale(1.0f);
        mFoodPanel = panel;
    }
    if (mFoodPanel) {
        float inset = 0;
        if (auto* layout = FindIn<engine::LayoutGroup>(mFoodPanel.Get(), "FoodPlane"); layout && BubbleInset(inset))
            layout->SetPadding({inset, 0, 15, 5});
        pos_FoodPanelTop = mFoodPanel->Find("Pos_Top");
        mTimer = mFoodPanel->Find("Timer");
        if (mTimer) {
            mTimer->SetActive(true);
            mTimer->SetLocalScale(engine::vec3{1, 0, 1});
        }
        mPatience = FindIn<engine::Image>(mFoodPanel.Get(), "Timer/Timer");
        if (mPatience) mPatience->SetFillAmount(currentWaitTime == -1 ? 1.0f : mWaitTime / mWaitMaxTime);
        if (mPatience && mPatienceImg[0]) mPatience->SetSprite(mPatienceImg[0]);
        for (int i = 0; i < 3; ++i) {
            mFoodPoints[i] = mFoodPanel->Find("FoodPlane/Point_" + std::to_string(i + 1));
            if (mFoodPoints[i]) {
                if (engine::Node* finish = mFoodPoints[i]->Find("Finish")) finish->SetActive(false);
            }
        }
        mZan = FindIn<engine::Image>(mFoodPanel.Get(), "Timer/zan");
        if (mZan) mZan->GetNode().SetActive(IsZanLevel());
    }

    if (engine::Node* anim = Find("GuestAnimation")) {
        mSkeletonGraphic = anim->Get<engine::Rig>();
        if (!mSkeletonGraphic) {
            engine::Log::Error("skeletonGraphic is null");
        } else {
            if (look) {
                anim->SetLocalScale(ParseFloat(look->scale, 1));
                anim->SetLocalPosition(engine::vec3{0, ParseFloat(look->postY, 0), 0});
                mSkeletonDataAsset = res.GetSkeletonData(look->CustomerPrefab);
                if (mSkeletonDataAsset) mSkeletonGraphic->SetData(mSkeletonDataAsset);
            }
            // "cg" stands for leaving the rig's skin alone; it stays in force when the level has
            // no picture row.
            std::string skin = "cg";
            if (const ShopBgData* pictures = level ? level->PictureRow() : nullptr)
                skin = level->HolidayLook() ? pictures->holiday_skin : pictures->skin;
            anim->SetActive(true);
            mSkeletonGraphic->Initialize(true);
            if (mSkeletonGraphic->Data() && skin != "cg" && !skin.empty()) mSkeletonGraphic->SetSkin(skin);
            mSkeletonGraphic->SetFlipX(false);
            mSpineAnimationState = mSkeletonGraphic;
            PlayGuestAnim(WALK, true, 0);
            mSpineAnimationState->Complete.Add(
                *this, [this](const std::string& clip) { MSpineAnimationState_Complete(clip); });
            SetState(GuestState::MoveIn);
        }
    }

    SetFoodData();
    // A pooled customer outlives its level: it listens to the pause of each level it serves in.
    if (level) {
        auto* owner = dynamic_cast<engine::Component*>(level);
        // Subscribes once per level: a customer reused within the same level would otherwise
        // handle each pause several times.
        if (owner && wiredTo_.Get() != owner) {
            wiredTo_ = owner;
            level->PauseEvent().Add(*this, [this](bool paused) { ShopGamePause(paused); });
        }
    }
}

// Writes left only for the listed restaurants and returns whether it did, so the caller leaves the
// layout's padding alone for the others.
bool GuestCtrl::BubbleInset(float& left) const {
    // Restaurants 1 and 2 (and their holiday levels) draw their dishes wide: the column moves left.
    const int shopId = GameManager::Instance().GameType == GameType::NormalGame
                           ? GameManager::Instance().ShopLevel()
                           : HolidayManager::Instance().HolidayShopLevel();
    if (shopId == 1 || shopId == 201) left = -30;
    if (shopId == 2 || shopId == 202) left = -20;
    return shopId == 1 || shopId == 201 || shopId == 2 || shopId == 202;
}

// Fills each slot of the bubble with a pooled icon built from picture layers, and hides slots
// whose dish is -1. Food is looked up through the level, so past the food check the level is known
// to exist.
void GuestCtrl::SetFoodData() {
    if (!mFoodPanel) return;
    FitBubble();
    KitchenLevel* level = CachedLevel();
    for (int i = 0; i < 3; ++i) {
        engine::Node* point = mFoodPoints[i].Get();
        if (!point) continue;
        const int d = mFoodList[i];
        if (d == -1) {
            point->SetActive(false);
            continue;
        }
        point->SetActive(true);
        const FoodData* food = level ? level->FoodById(d) : nullptr;
        if (!food) continue;
        const std::vector<std::string> patterns = Tools::StringSplit(food->needfoodImg, ",");
        std::vector<int> levels(patterns.size(), 0);
        const std::vector<std::string> groups =
            Tools::StringSplit(food->ingredients_group1 + "," + food->ingredients_group2, ",");
        // Gives each picture layer the level of the ingredient group at the same position; "-1"
        // and empty entries leave it at 0. Group 4 also sets the last layer, wherever it is
        // listed: with three layers and groups "2,4", layer 0 takes group 2's level and layers 1
        // and 2 take group 4's.
        for (size_t j = 0; j < groups.size(); ++j) {
            if (groups[j] == "-1" || groups[j].empty()) continue;
            const int lv = level->GroupLevel(ParseInt(groups[j]).value_or(0));
            if (j < levels.size()) levels[j] = lv;
            if (groups[j] == "4" && !levels.empty()) levels.back() = level->GroupLevel(4);
        }
        engine::Node* icon = PoolManager::Instance().GetObject(FoodItemPool);
        if (!icon) continue;
        icon->SetParent(point, false);
        auto* item = icon->Get<GuestFoodItem>();
        if (!item) continue;
        item->InitSize(ParseFloat(food->size, 1));
        // Containers take the first layer numbers and the dish follows: with one container and two
        // patterns, the container is layer 0 and the dish layers 1 and 2.
        int n = 0;
        if (food->img_container != "-1" && !food->img_container.empty()) {
            const auto containers = Tools::StringSplit(food->img_container, ",");
            const auto containerGroups = Tools::StringSplit(food->group_container, ",");
            for (size_t k = 0; k < containers.size(); ++k) {
                // A container without a matching entry in the group list uses group 0.
                const int g = k < containerGroups.size() ? ParseInt(containerGroups[k]).value_or(0) : 0;
                const std::string name = AtLevel(containers[k], level->GroupLevel(g));
                item->Init(static_cast<int>(k), LayerSprite(name));
            }
            n = static_cast<int>(containers.size());
        }
        for (size_t j = 0; j < patterns.size(); ++j)
            item->Init(n + static_cast<int>(j), LayerSprite(AtLevel(patterns[j], levels[j])));
        mFoodItem[i] = icon;
    }
}

void GuestCtrl::FitBubble() {
    // The bubble grows with the dishes it shows; the tail stays at the same height above its bottom.
    int dishes = 0;
    for (int d : mFoodList)
        dishes += d != -1 ? 1 : 0;
    // One dish gives a height of 92, three give 216. The pivot is a fraction of the height, so it
    // has to be worked out again each time: 30 / 92 is about 0.33, 30 / 216 about 0.14. An empty
    // order is sized like one dish.
    const float height = BubbleEdges + SlotHeight * static_cast<float>(std::max(dishes, 1));
    mFoodPanel->SetHeight(height);
    mFoodPanel->SetPivot({mFoodPanel->Pivot().x, TailAboveBottom / height});
}

// A clip the rig doesn't have is skipped, and whatever is playing goes on.
void GuestCtrl::PlayGuestAnim(const std::string& animName, bool isLoop, int trackIndex) {
    if (mSpineAnimationState && mSpineAnimationState->HasClip(animName))
        mSpineAnimationState->SetAnimation(trackIndex, animName, isLoop);
}

// Acts only at the end of the WALK_SATISFY_ALL clip. A completed order sends the customer out;
// otherwise the idle of the current mood returns. isSatisfy is cleared last, and until then mood
// changes in Wait don't replace the clip.
void GuestCtrl::MSpineAnimationState_Complete(const std::string& clip) {
    if (clip != WALK_SATISFY_ALL) return;
    if (eartContentComplete) {
        SetState(GuestState::MoveOut);
        IsShowNeed = false;
    } else {
        PlayGuestAnim(WAITCURRENTANIM, true, 0);
    }
    isSatisfy = false;
}

void GuestCtrl::ShopGamePause(bool isGamePaused) {
    if (mSkeletonGraphic) mSkeletonGraphic->SetTimeScale(isGamePaused ? 0.0f : 1.0f);
}

// --- the visit, step by step

void GuestCtrl::OnFixedStep(float dt) {
    GameManager& game = GameManager::Instance();
    if ((!game.CheckPlayGame() && !game.CheckActivityGame()) || LevelPaused()) return;
    // The bubble hangs under needContent, not under the customer, so its position has to be copied
    // at each step.
    if (mFoodPanel && foodNeedPoint) mFoodPanel->SetPosition(foodNeedPoint->Position());
    switch (State()) {
        case GuestState::MoveIn:
            MoveIn(dt);
            break;
        case GuestState::Wait:
            Wait(dt);
            break;
        case GuestState::MoveOut:
            MoveOut(dt);
            break;
        case GuestState::Disappear:
            Disappear();
            break;
        case GuestState::Hold:
            break;
    }
}

// Walks toward x = 0 of the current parent and returns true on arrival. The step is divided by the
// parent's world scale so that walking speed on screen doesn't depend on it; a scale of 0 counts
// as 1. From -0.1 a step of 0.15 would overshoot to 0.05, so the customer is put at exactly 0 and
// has arrived.
bool GuestCtrl::StepToZero(float dt) {
    engine::Node& node = GetNode();
    engine::vec3 p = node.LocalPosition();
    const engine::Node* parent = node.Parent();
    const float scale = parent && parent->LossyScale().x != 0 ? parent->LossyScale().x : 1.0f;
    const float step = speed * dt / scale;
    if (p.x < 0) {
        if (mSkeletonGraphic) mSkeletonGraphic->SetFlipX(false);
        p.x += step;
        if (p.x < 0) {
            node.SetLocalPosition(p);
            return false;
        }
    } else if (p.x > 0) {
        if (mSkeletonGraphic) mSkeletonGraphic->SetFlipX(true);
        p.x -= step;
        if (p.x > 0) {
            node.SetLocalPosition(p);
            return false;
        }
    }
    // Reaching 0, or standing on it, is arriving.
    node.SetLocalPosition(engine::vec3{0, 0, p.z});
    return true;
}

void GuestCtrl::MoveIn(float dt) {
    // While a guide holds the game the walk is cut short: the customer is put straight on its seat
    // and starts waiting.
    if (GuidePaused()) {
        GetNode().SetLocalPosition(engine::vec3{0, 0, 0});
        WAITCURRENTANIM = STANDNORMAL;
        PlayGuestAnim(STANDNORMAL, true);
        SetState(GuestState::Wait);
        return;
    }
    // Zero was called with a prop during the walk in, so the customer turns to leave without
    // sitting down.
    if (IsUsedPorp) {
        SetState(GuestState::MoveOut);
        return;
    }
    if (StepToZero(dt)) {
        SetState(GuestState::Wait);
        WAITCURRENTANIM = STANDNORMAL;
        if (mSkeletonGraphic) mSkeletonGraphic->SetFlipX(false);
        PlayGuestAnim(STANDNORMAL, true);
    }
}

// Opens the bubble on the first step, holds back until the bar has grown, then counts the patience
// down and moves the mood along. The order matters: a settled level is dealt with first, and its
// Fennu mood makes the switch below do nothing for the rest of this step.
void GuestCtrl::Wait(float dt) {
    GuestManager* manager = GuestManager::Instance();
    if (KitchenLevel* level = CachedLevel()) level->CustomerWaiting();
    if (LevelSettled()) {
        DropBubble();
        mWaitTime = mWaitMaxTime;
        mEmotion = Emotion::Fennu;
        LeaveOut(true);
        SetState(GuestState::MoveOut);
        isStayGreenPatience = false;
        if (mTimer) mTimer->SetActive(false);
    }
    if (!isFoodTweenPlay) {
        isFoodTweenPlay = true;
        if (mFoodPanel && !LevelSettled()) {
            mFoodPanel->SetActive(true);
            if (engine::Node* seat = GetNode().Parent()) seat->SetAsLastSibling();
            engine::Sequence& pop = AnimTween::PopWindow(*mFoodPanel);
            if (mTimer)
                pop.Insert(0.2f, engine::Tw::ScaleY(*mTimer, BarHeight(), 0.15f).SetEase(engine::Ease::OutQuad));
            // Automatic service waits for the bubble to finish opening, and checks the state again
            // because the customer may have started to leave meanwhile.
            pop.OnComplete([this] {
                KitchenLevel* level = CachedLevel();
                if (level && level->AutomaticService() && State() == GuestState::Wait)
                    level->MatchWaitingFood(std::vector<int>(mFoodList.begin(), mFoodList.end()));
            });
        }
    }
    // Init sets the bar's height scale to 0 and the opening animation raises it, so no patience is
    // lost before the bar is fully visible.
    if (!mTimer || mTimer->LocalScale().y < 1) return;
    if (!IsShowNeed && State() == GuestState::Wait) {
        IsShowNeed = true;
        if (manager && manager->isAllPatienceBuff && manager->totalTime > 0) ShowHoldEffect();
    }
    const bool holding = manager && manager->isAllPatienceBuff;
    // Patience stands still during a guide, after eating, and under a hold for all customers or
    // for this one. Once it runs again, the hold's effect is removed.
    if (!GuidePaused() && !isEated && !holding && !isPatienceBuff) {
        mWaitTime -= dt;
        if (buffAnim) {
            buffAnim->GetNode().Destroy();
            buffAnim = nullptr;
        }
    }
    if (!mPatience) {
        engine::Log::Error("mPatience is null");
        return;
    }
    const float r = mWaitTime / mWaitMaxTime;
    mPatience->SetFillAmount(r);
    // The mood advances by at most one stage a step. With a wait of 20 the first change comes at
    // 10 and the second at 5; a drop straight to 4 passes through both on successive steps.
    switch (mEmotion) {
        case Emotion::Kaixin:
            if (r <= IMPATIENT) {
                mEmotion = Emotion::Buanifan;
                // During a green-patience spell the mood still moves on, but the bar's picture and
                // the idle clip stay those of a content customer.
                SetBar(isStayGreenPatience ? 0 : 1);
                if (IsZanLevel() && !ThumbUntilAngry()) ShowZan(false);
                WAITCURRENTANIM = STANDFIDGETY;
                if (!isSatisfy) PlayGuestAnim(isStayGreenPatience ? STANDNORMAL : STANDFIDGETY, true);
            }
            break;
        case Emotion::Buanifan:
            if (r <= ANGER) {
                mEmotion = Emotion::Shengqi;
                SetBar(isStayGreenPatience ? 0 : 2);
                if (IsZanLevel() && ThumbUntilAngry()) ShowZan(false);
                WAITCURRENTANIM = STANDIRASCIBLE;
                if (!isSatisfy) PlayGuestAnim(isStayGreenPatience ? STANDNORMAL : STANDIRASCIBLE, true);
            }
            break;
        case Emotion::Shengqi:
            if (mWaitTime <= 0) {
                if (ShopManager* shop = dynamic_cast<ShopManager*>(CachedLevel())) shop->gameRunGuest = true;
                KitchenLevel* level = CachedLevel();
                // With constraint 103 in force, running out of patience is reported as a broken
                // constraint instead of an angry departure, unless the customer has eaten, a prop
                // was used or the level is settled.
                if (level && level->ConstraintInForce(103) && !LevelSettled() && !isEated && !IsUsedPorp)
                    level->ConstraintBroken(15, GetNode().Position(), engine::vec3{0, 0, 0});
                else
                    LeaveAngry();
            }
            break;
        case Emotion::Fennu:
            break;
    }
    if (isStayGreenPatience) {
        StayGreenPatienceTimer -= dt;
        if (StayGreenPatienceTimer <= 0) {
            isStayGreenPatience = false;
        } else {
            SetBar(0);
            if (IsZanLevel() && mZan && !mZan->GetNode().ActiveSelf()) ShowZan(true);
        }
    }
}

// mWaitTime goes back to its starting value and the mood becomes Fennu, for which Wait has no
// further action. A departure caused by a prop passes false to LeaveOut, others pass true.
void GuestCtrl::LeaveAngry() {
    DropBubble();
    mWaitTime = currentWaitTime == -1 ? mWaitMaxTime : static_cast<float>(currentWaitTime);
    mEmotion = Emotion::Fennu;
    SetState(GuestState::MoveOut);
    IsShowNeed = false;
    LeaveOut(!IsUsedPorp);
    if (mTimer) mTimer->SetActive(false);
    WAITCURRENTANIM = WALK_UNHAPPY;
    if (!isSatisfy) PlayGuestAnim(WALK_UNHAPPY, true);
}

void GuestCtrl::MoveOut(float dt) {
    if (GuidePaused()) {
        if (!once) {
            once = true;
            PlayGuestAnim(STANDNORMAL, true);
        }
        return;
    }
    // The change of parent happens once and keeps the world position, so x = 0 now means the exit
    // and StepToZero walks there from the seat. The clip is chosen at that moment by whether the
    // customer has eaten.
    if (mOutTransform && GetNode().Parent() != mOutTransform.Get()) {
        PlayGuestAnim(isEated ? WALK_HAPPY : WALK_UNHAPPY, true);
        GetNode().SetParent(mOutTransform.Get(), true);
    }
    if (StepToZero(dt)) SetState(GuestState::Disappear);
}

void GuestCtrl::Disappear() {
    // Set first so that the next fixed step can't report the same customer to GuestManager again.
    SetState(GuestState::Hold);
    if (GuestManager* manager = GuestManager::Instance()) manager->GuestCheckWin(mGuestID);
    DropBubble();
    // When the pool doesn't take the node, it is destroyed.
    if (!PoolManager::Instance().PoolObject(GetNode())) GetNode().Destroy();
}

// The isLeaveOut guard matters because several paths end here, such as Wait running out and Zero's
// callback in the same visit; GuestManager hears of the first one only.
void GuestCtrl::LeaveOut(bool isChangeUI) {
    if (isLeaveOut) return;
    isStayGreenPatience = false;
    GuestManager* manager = GuestManager::Instance();
    if (manager) manager->GuestLeaveOut(&GetNode(), isChangeUI);
    isLeaveOut = true;
    if (engine::Node* seat = GetNode().Parent(); seat && manager)
        seat->SetSiblingIndex(manager->GetGuestLevelOutSiblingIndex());
}

// Adds to or takes from the patience within 0 and the maximum, then sets the mood again. With 4 of
// 20 left, adding 8 gives 0.6 and a content customer. At or below ANGER mood and clip stay as they
// are, and only the bar moves.
void GuestCtrl::ResetWaitTime(float _val) {
    mWaitTime = std::clamp(mWaitTime + _val, 0.0f, mWaitMaxTime);
    if (!mPatience) return;
    const float r = mWaitTime / mWaitMaxTime;
    if (r > IMPATIENT) {
        mEmotion = Emotion::Kaixin;
        SetBar(0);
        if (IsZanLevel()) ShowZan(true);
        PlayGuestAnim(STANDNORMAL, true);
    } else if (r > ANGER) {
        mEmotion = Emotion::Buanifan;
        SetBar(1);
        // ThumbCameBack is called only if the thumb was hidden, so a refill with the thumb still
        // showing isn't counted as a return.
        if (IsZanLevel() && ThumbUntilAngry() && mZan && !mZan->GetNode().ActiveSelf()) {
            ShowZan(true);
            ThumbCameBack();
        }
        PlayGuestAnim(STANDFIDGETY, true);
    }
    if (fillTween_) fillTween_->Kill();
    fillTween_ = &engine::Tw::Fill(*mPatience, r, 0.3f);
}

// Uses up the patience at once and sends the customer off when the bar has run empty, 0.2 s later,
// or immediately without a bar. IsUsedPorp is stored first because MoveIn, Wait and the callback
// read it.
void GuestCtrl::Zero(bool isUsedProp) {
    mWaitTime = 0;
    IsUsedPorp = isUsedProp;
    auto done = [this, visit = visit_] {
        // The customer may have been reused before the tween ends; without this test the callback
        // would send the next visit's customer away.
        if (visit != visit_) return;
        LeaveOut(!IsUsedPorp);
        SetState(GuestState::MoveOut);
    };
    if (!mPatience) {
        done();
        return;
    }
    if (fillTween_) fillTween_->Kill();
    fillTween_ = &engine::Tw::Fill(*mPatience, 0, 0.2f).SetOwner(*this).OnComplete(done);
}

// --- small helpers

bool GuestCtrl::BubbleShown() const {
    return mFoodPanel && mFoodPanel->ActiveSelf();
}

void GuestCtrl::DropBubble() {
    // The bubble is this visit's own copy: hidden, it stays so until the scene goes.
    if (mFoodPanel) mFoodPanel->SetActive(false);
}

// Picture 0 belongs to the content mood, 1 to the impatient one and 2 to the angry one; the index
// must stay within these.
void GuestCtrl::SetBar(int sprite) {
    if (mPatience && mPatienceImg[sprite]) mPatience->SetSprite(mPatienceImg[sprite]);
}

void GuestCtrl::ShowZan(bool show) {
    if (mZan) mZan->GetNode().SetActive(show);
}

bool GuestCtrl::IsZanLevel() const {
    return chapter && chapter->Target_1 == ZanTarget;
}

// Storing the name as well lets the wait resume this clip after WALK_SATISFY_ALL has ended.
void GuestCtrl::LoopWaitAnim(const std::string& name) {
    WAITCURRENTANIM = name;
    PlayGuestAnim(name, true);
}

}  // namespace ladle
