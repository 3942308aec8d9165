#pragma once
// The Halloween scene for the holiday's tests, on the shipped tables: the game started two days into the holiday
// for a player who meets its condition, then the holiday scene loaded as the menu enters it.

#include "engine/core/CivilTime.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/tables/GameData.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace holidaytest {

constexpr int HolidayId = 1;
// Two days in: the sprint window that counts whole orders, with gifts at 20, 50 and 100 points.
inline const engine::CivilTime InTheHoliday = engine::CivilTime::FromFields(2027, 10, 20, 10, 0, 0);

class HolidayTest : public bridgetest::BridgeTest {
protected:
    /// Starts the game with the device clock, which the web clock follows, in the holiday, for a player past
    /// restaurant 2's second level; `before` sets up what the scene's start reads; then loads the holiday scene.
    void LoadHoliday(const std::function<void()>& before = {}) {
        Start(ladle::PlatformChoice::Android);
        app_->ShiftDeviceClock(InTheHoliday - app_->DeviceNow());
        Player().IsAgreenPrivacyPolicy = true;
        ladle::NetWorkTime& web = ladle::NetWorkTime::Instance();
        web.WebTime = 1;
        web.WebDateTime = InTheHoliday;
        Player().SetFinishOrde(2, 2, 3);  // the holiday's condition
        Holiday().ChangeHolidayDatas(ladle::GameData::Instance().GetHolidayDataByCurDatatime(InTheHoliday));
        ASSERT_NE(Holiday().CurrentHolidayData, nullptr);
        ladle::GameManager::Instance().IsMapEnterHoliday = true;
        if (before) before();
        app_->Scenes().Load("006-HolidayHolloween");
        Frames(2);
    }
    /// Moves the device clock and the web clock to `t`.
    void SetClock(engine::CivilTime t) {
        app_->ShiftDeviceClock(t - app_->DeviceNow());
        ladle::NetWorkTime::Instance().WebDateTime = t;
    }
    static ladle::HolidayManager& Holiday() { return ladle::HolidayManager::Instance(); }
};

}  // namespace holidaytest
