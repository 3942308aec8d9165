#pragma once
// The customers of a level: who comes from the level's mission rows, at which seat, and who gets a ready dish
// (the least patient customer who ordered it). At most four wait at a time. Its node holds the seats "Point1"..
// and the side points "LeftSpanPoint" and "RightSpanPoint"; its parent holds "NeedContent", where the order
// bubbles hang.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

struct Mission;
struct ShopUpgradeData;
class BaseFoodPlate;
class BuffAnim;
class GuestCtrl;

class KitchenLevel;

/// The level of the current scene, remembered between calls (customers ask it every step).
KitchenLevel* CachedLevel();

class GuestManager : public engine::Component {
public:
    /// The manager of the current scene, or null (logged).
    static GuestManager* Instance();
    /// The manager of the current scene, or null (not logged: a skill may fire where there are no customers).
    static GuestManager* InScene();
    /// The present customers, each once, in order.
    std::vector<GuestCtrl*> PresentGuests() const;

    void Init();
    /// Hands a ready plate to a waiting customer who ordered its dish.
    void WantFood(const std::vector<const ShopUpgradeData*>& upgradeDatas, BaseFoodPlate* baseFood, bool& isPlayerSound,
                  bool automatic);
    void GuestLeaveOut(engine::Node* go, bool isChangeUI);
    virtual void GuestCheckWin(const std::string& guestId);
    int GetGuestLevelOutSiblingIndex();
    virtual void IncreaseCustomer(int count);
    void CanntLeave();
    void AllLeave();
    void AllLeaveWin();
    void PatienceBuff(const std::string& skillIcon, int totalTime);
    void BuffFlyTarget(GuestCtrl* guest);
    void StayGreenPatience(const std::string& skillicon, int totalTime, int maxCount);
    /// Where the tutorial's hand points for seat `customerIndex` (from 1).
    engine::vec3 GetTargetPoint(int customerIndex) const;
    /// Places one tutorial customer a frame at the seats of the "," list (from 1).
    engine::Routine SpawnGuideCustomer(std::string customer);

    /// The waiting customer who gets dish `foodId`: the least patient (by whole seconds) with it in an unserved
    /// slot; null when nobody waits for it. `slot` is the lowest such slot.
    GuestCtrl* FindCustomerFor(int foodId, int& slot) const;
    /// Serving order: negative when x has fewer whole seconds of patience left than y.
    static int CompareServing(const GuestCtrl& x, const GuestCtrl& y);
    /// Stay-green order: the most patient first.
    static int CompareStayGreen(const GuestCtrl& x, const GuestCtrl& y);
    /// Where a wave of `count` rows starts among `rows` cached rows (drawn; 0 when there are fewer than 4).
    int WaveStart(int rows);
    int MissionIndex() const { return mMissionIdx; }
    int Seats() const { return static_cast<int>(mTargetPoints.size()); }

    std::vector<engine::Ref<GuestCtrl>> mOnlineGuest;
    bool isAllPatienceBuff = false;
    int leaveIndex = 0;
    float totalTime = 0;
    std::string skillIcon;
    std::vector<engine::Ref<BuffAnim>> buffAnims;
    int chapter = 0;
    int order = 0;
    int level = 0;
    std::vector<const Mission*> curMission;
    std::vector<const Mission*> CacheMisssion;
    std::vector<std::string> RandomGuestIds;
    std::vector<std::string> dataGuestRandom;
    float spanTimeLine = 0;
    bool isEatedFood = false;
    /// Seconds added to every mission's interval in this level.
    float extraInterval = 0;
    /// The level counts customers, not seconds.
    bool IsCountLevel() const;

    void OnFixedStep(float dt) override;

    /// The order bubble's template; each visit has a bubble of its own, which is hidden after it.
    static constexpr const char* BubbleTemplate = "GusetNeed";
    /// A new bubble for a customer's visit: one made while the level loaded, else a new copy.
    engine::Node* TakeBubble();

protected:
    // --- where a kind of customer manager differs (the event one overrides them)
    /// The pooled customer object.
    virtual const char* GuestPoolName() const { return "Guest"; }
    /// Reads `chapter`, `level` and `order` of the level being played.
    virtual void ReadLevel();
    /// The mission list was read: changes it before it is shuffled.
    virtual void AdjustMissions() {}
    /// The patience a mission's customer starts with; -1 for full.
    virtual int InitialWait(const Mission& mission) const;
    /// Sets a new customer up at its seat.
    virtual void InitGuest(GuestCtrl& guest, engine::Node* seat, engine::Node* exit, const std::string& look,
                           int seatIdx, std::array<int, 3> foods, int currentWaitTime);
    void InitTargetUi();
    /// The level's missions, as the table has them.
    std::vector<const Mission*> LevelMissions() const;
    int mMissionIdx = 0;
    engine::Ref<engine::Node> needContent;

private:
    static constexpr int MaxSpareBubbles = 16;
    void MakeBubbles();
    std::vector<engine::Ref<engine::Node>> spareBubbles_;
    void RandomSortMission();
    bool CheckRandomGuest() const;
    void GetAllPoints();
    void SpanGuest(int spanIndex, engine::Node* targetPoint, int currentWaitTime);
    std::array<int, 3> NeedFoodList() const;
    int GetWaitGuestSiblingIndex(engine::Node* targetPoint);
    void TakeSeat(engine::Node* seat);
    void FillFreeSeats();
    void Serve(GuestCtrl* guest, int slot, int foodId, BaseFoodPlate* plate, bool automatic);

    std::vector<engine::Ref<engine::Node>> mTargetPoints;
    std::array<engine::Ref<engine::Node>, 2> mSpanPoints;
    std::vector<engine::Ref<engine::Node>> tmpTargetPoints;
    /// Scratch list of the draw-order queries (the customers under one parent).
    std::vector<GuestCtrl*> guestsTemp;
    bool hasFreeSeatList_ = false;
    int targetPointIdx = 0;
};

}  // namespace ladle
