#pragma once
// One customer: walks in to a seat, shows its order, loses patience through its moods, eats and pays, and leaves.
// A pooled object ("Guest"): Init sets it up afresh for every arrival. It asks its level (KitchenLevel) for the
// dishes, the ingredient levels and whether play is paused or settled, so that the event kitchen can reuse it.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Rig;
class RigData;
class Sprite;
class Tween;
}  // namespace engine

namespace ladle {

struct Chapter;
class BuffAnim;
class KitchenLevel;

/// Where a customer is in its visit; the numbers are those of `GuestCtrl::mState`.
enum class GuestState : int { Hold = 0, MoveIn = 1, Wait = 2, MoveOut = 3, Disappear = 4 };

class GuestCtrl : public engine::Component {
public:
    /// The customer's mood: content, waiting long (half patience), cross (a quarter), gone angry.
    enum class Emotion { Kaixin = 0, Buanifan = 1, Shengqi = 2, Fennu = 3 };

    static constexpr const char* WALK_SATISFY_ALL = "shangcai";
    static constexpr const char* WALK = "walk";
    static constexpr const char* WALK_HAPPY = "walk_happy";
    static constexpr const char* WALK_UNHAPPY = "walk_unhappy";
    static constexpr const char* STANDNORMAL = "stand1";
    static constexpr const char* STANDFIDGETY = "stand2";
    static constexpr const char* STANDIRASCIBLE = "stand3";
    /// World units a second.
    static constexpr float Speed = 4.2f;

    /// Sets the customer up for one visit: it walks from where it stands (below its seat) to the seat.
    void Init(engine::Node* needContent, engine::Node* inTransform, engine::Node* outTransform,
              const std::string& guestID, int inPointIdx, std::array<int, 3> foodList, int waitMaxTime,
              int currentWaitTime);
    void PlayGuestAnim(const std::string& animName, bool isLoop, int trackIndex = 0);
    void SetFoodData();
    void MSpineAnimationState_Complete(const std::string& clip);
    void ShopGamePause(bool isGamePaused);

    /// Books the departure once: frees the seat and, with isChangeUI, counts the customer.
    void LeaveOut(bool isChangeUI);
    /// Adds patience (negative removes it), within 0 and the maximum.
    void ResetWaitTime(float _val);
    /// Drains the patience and sends the customer away.
    void Zero(bool isUsedProp);

    // --- serving
    /// A plate is on its way to slot `listIdx`.
    void EatingFood(int listIdx);
    /// The plate landed in slot `listIdx`: price, combo, tip and pay; true once the whole order is served.
    bool EatedFood(const std::string& material, int listIdx);
    void SatisfyAnim(int targetIndex);
    /// 1 when this customer gives a thumbs-up, else 0.
    int GetThumb();
    /// The coins a dish of these ingredient groups ("g,g|g") pays at the player's levels.
    static int DishPrice(const std::string& material);
    /// The tip of a finished order at patience fraction r, with the moods' marks.
    static int TipFor(int tip, float r, bool stayGreen, float impatient = 0.5f, float anger = 0.25f);

    // --- chef buffs
    void ImprovePatience(BuffAnim* buffAnim);
    void StayGreenPatience(BuffAnim* buffAnim, int stayGreenTime);
    void DoubleSelling(BuffAnim* buffAnim);
    void DoubleSelling(BuffAnim* buffAnim, engine::Node* point);
    engine::Node* GetFoodDoublePoint();
    std::vector<engine::Node*> GetFoodAllDoublePoint();
    bool ContentPoint(const engine::Node* point) const;
    engine::Node* GetTimeUpPoint();
    engine::vec3 GetTargetPoint();
    /// The effect of the patience hold that reached this customer late, set at once (no flight).
    void ShowHoldEffect();

    GuestState State() const { return static_cast<GuestState>(mState); }
    void SetState(GuestState s) { mState = static_cast<int>(s); }
    /// The order bubble is up and can be drawn (never after the level is settled).
    bool BubbleShown() const;
    engine::Node* FoodPanel() const { return mFoodPanel.Get(); }
    engine::Node* FoodPoint(int slot) const { return mFoodPoints[slot].Get(); }
    engine::Node* InTransform() const { return mInTransform.Get(); }
    const std::string& GuestID() const { return mGuestID; }

    std::string WAITCURRENTANIM;
    bool isSatisfy = false;
    /// Patience fractions at or below which a content customer grows impatient, and an impatient one cross;
    /// every visit starts from these.
    float IMPATIENT = 0.5f;
    float ANGER = 0.25f;
    int mGuestGender = 0;
    engine::Ref<engine::Node> needContent;
    engine::Ref<engine::Node> foodNeedPoint;
    engine::Ref<engine::Node> mFoodPanel;
    engine::Ref<engine::Node> pos_FoodPanelTop;
    engine::Ref<engine::Image> mPatience;
    std::array<engine::Ref<engine::Sprite>, 3> mPatienceImg;
    engine::Ref<engine::Rig> mSkeletonGraphic;
    /// The figure's clips and their completions (the engine's rig is its own animation state).
    engine::Ref<engine::Rig> mSpineAnimationState;
    /// The look's figure data, loaded once per visit.
    engine::Ref<engine::RigData> mSkeletonDataAsset;
    engine::Ref<engine::Node> mTimer;
    Emotion mEmotion = Emotion::Kaixin;
    engine::Ref<engine::Image> mZan;
    std::array<engine::Ref<engine::Node>, 3> mFoodItem;
    std::array<engine::Ref<engine::Node>, 3> mFoodPoints;
    engine::Ref<engine::Node> mOutTransform;
    engine::Ref<engine::Node> mInTransform;
    std::string mGuestID;
    int mState = 0;
    int mInPointIdx = 0;
    std::array<int, 3> mFoodList{};
    std::vector<int> mFoodDoubleList = {0, 0, 0};
    float speed = Speed;
    float mWaitTime = 0;
    float mWaitMaxTime = 15;
    bool isFoodTweenPlay = false;
    bool isEated = false;
    bool eartContentComplete = false;
    bool isLeaveOut = false;
    const Chapter* chapter = nullptr;
    bool isZanFinish = false;
    bool IsShowNeed = false;
    bool isPatienceBuff = false;
    int currentWaitTime = -1;
    engine::Ref<BuffAnim> buffAnim;
    bool isStayGreenPatience = false;
    float StayGreenPatienceTimer = 0;
    bool IsUsedPorp = false;
    bool once = false;
    int earn = 0;

    void OnFixedStep(float dt) override;

protected:
    // --- where a kind of customer differs (the event customer overrides them)
    /// The patience bar's full height.
    virtual float BarHeight() const { return 1; }
    /// The thumb stays through impatience and goes only with the cross mood.
    virtual bool ThumbUntilAngry() const { return false; }
    /// The thumb came back with patience raised above the cross mark.
    virtual void ThumbCameBack() {}
    /// The whole order was served and its pay (`earn`) counted: what else the customer gives.
    virtual void OnOrderComplete() {}
    /// The left inner margin of the bubble's dish column in this restaurant; false for none.
    virtual bool BubbleInset(float& left) const;
    /// Counts the visits of this pooled object, so that a late callback of an earlier visit does nothing.
    int visit_ = 0;

private:
    void MoveIn(float dt);
    void Wait(float dt);
    void MoveOut(float dt);
    void Disappear();
    /// Walks toward local x 0 under the current parent; true on arrival (reaching 0 counts).
    bool StepToZero(float dt);
    /// Hides the bubble for good (it dies with the scene).
    void DropBubble();
    void FitBubble();
    void SetBar(int sprite);
    void ShowZan(bool show);
    bool IsZanLevel() const;
    void LoopWaitAnim(const std::string& name);
    /// Flies an effect to `end` along the buff curve; `arrive` runs on arrival unless the effect is gone.
    void FlyEffect(BuffAnim* effect, engine::vec3 control, engine::vec3 end, std::function<void()> arrive,
                   std::function<bool()> duringFlight = nullptr);
    void LeaveAngry();
    /// The level whose pause this customer listens to.
    engine::Ref<engine::Component> wiredTo_;
    engine::Ref<engine::Tween> fillTween_;
};

}  // namespace ladle
