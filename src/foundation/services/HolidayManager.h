#pragma once
// The running holiday, a component of the persistent root. Only what the saved progress uses is here so far.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

struct HolidayData;

class HolidayManager final : public engine::Component {
public:
    static HolidayManager& Instance();

    /// Prop ids of the holiday tickets and points.
    static constexpr int Halloween_Ticket = 41;
    static constexpr int Halloween_Integral = 42;

    /// The holiday running at the web time of an answer, or null. Only the first one is taken: a holiday stays
    /// current until the app ends.
    void ChangeHolidayDatas(const HolidayData* holidayData);

    const HolidayData* CurrentHolidayData = nullptr;

    /// Never assigned: the earliest date, 0001-01-01 00:00:00.
    engine::CivilTime HolidayStartDateTime() const { return holidaStartDateTime_; }

private:
    engine::CivilTime holidaStartDateTime_{};

    static inline engine::Ref<HolidayManager> instance_;
};

}  // namespace ladle
