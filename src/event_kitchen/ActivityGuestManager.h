#pragma once
// The customers of an event level: the kitchen's customer manager (GuestManager) with the run's rules. Who comes
// (the level's missions, extra customers and longer intervals from the run's buffs), the patience each customer
// gets, the count of customers left on the event HUD, the end check once the last customer has walked out, and
// the event's own wave of more customers for a continue.

#include "kitchen/GuestManager.h"

#include <array>
#include <string>

namespace ladle {

class ActivityGuestManager : public GuestManager {
public:
    /// The manager of the current scene, or null (logged).
    static ActivityGuestManager* Instance();

    void GuestCheckWin(const std::string& guestId) override;
    /// `count` more customers from the level's missions; the level runs again.
    void IncreaseCustomer(int count) override;
    /// Where a wave of `count` customers starts among `rows` missions: drawn from 0 up to, not including,
    /// rows - count; 0 when there is no room.
    static int WaveStartFor(int rows, int count);

protected:
    const char* GuestPoolName() const override { return "ActivityGuest"; }
    void ReadLevel() override;
    void AdjustMissions() override;
    int InitialWait(const Mission& mission) const override;
    void InitGuest(GuestCtrl& guest, engine::Node* seat, engine::Node* exit, const std::string& look, int seatIdx,
                   std::array<int, 3> foods, int currentWaitTime) override;
};

}  // namespace ladle
