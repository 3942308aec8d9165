#pragma once
// The customers of a level: who comes from the level's mission rows, at which seat, and who gets a ready dish
// (the least patient customer who ordered it). At most four wait at a time.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

struct ShopUpgradeData;
class BaseFoodPlate;
class GuestCtrl;

class GuestManager : public engine::Component {
public:
    /// The manager of the current scene, or null (logged).
    static GuestManager* Instance();

    void Init();
    /// Hands a ready plate to a waiting customer who ordered its dish.
    void WantFood(const std::vector<const ShopUpgradeData*>& upgradeDatas, BaseFoodPlate* baseFood, bool& isPlayerSound,
                  bool automatic);
    void GuestLeaveOut(engine::Node* go, bool isChangeUI);
    void GuestCheckWin(const std::string& guestId);
    int GetGuestLevelOutSiblingIndex();
    void IncreaseCustomer(int count);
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
    /// Customers of a customer-count level still to come or still present.
    int RemainingGuests() const;

    std::vector<engine::Ref<GuestCtrl>> mOnlineGuest;
    bool isAllPatienceBuff = false;
    int leaveIndex = 0;
};

}  // namespace ladle
