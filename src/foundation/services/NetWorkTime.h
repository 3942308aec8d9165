#pragma once
// The web clock, a component of the persistent root: asks the web-time server for the time every 60 seconds,
// runs on by real time in between, and says whether it can be trusted. Each good answer runs the daily reset of
// the saved progress and the choice of the running holiday.
//
// The server is the setting "webTime.address" and the access token "webTime.token" (a secret: never logged).
// With no address the device clock answers, in-process, and the clock counts as trusted, so that everything
// that waits for a web day also works offline. In debug mode the device clock answers too.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace ladle {

class NetWorkTime final : public engine::Component {
public:
    static NetWorkTime& Instance();

    /// Seconds between requests.
    static constexpr float pingLimitTimer = 60;
    /// The path and the query parameter of the request.
    static constexpr const char* path = "/getTime";
    static constexpr const char* TokenParameter = "tz";
    /// A request that takes longer than this is an error.
    static constexpr double RequestTimeout = 10;

    /// The web time can be trusted: the network is reachable and the last answer was good (in debug mode,
    /// reachability alone).
    bool CheckWork() const;
    /// -1 when the clock is not trusted; else the week day of WebDateTime, 1 Monday to 7 Sunday. Keeps it in
    /// Week, with Sunday as 0.
    int CurrentTimeInWeek();
    /// Asks for the time once; the answer arrives on a later frame.
    void GetTime();

    float current_Timer = pingLimitTimer;
    float timer = 0;
    /// The last server time in ticks (100 ns since 0001-01-01); 0 none, or the last attempt failed.
    std::int64_t WebTime = 0;
    /// The current web time; it runs on while the clock is not trusted.
    engine::CivilTime WebDateTime;
    int Week = 0;

    void OnFixedStep(float dt) override;
    void OnFrame(float dt) override;

private:
    void OnCreate() override;
    /// A body of the server: the exact form "yyyy-MM-dd HH:mm:ss".
    void TakeAnswer(const std::string& body);
    void TakeTime(engine::CivilTime t);
    /// The daily reset and the holiday, for a new trusted time.
    void CheckDay(engine::CivilTime t);
    std::string RequestUrl() const;

    static inline engine::Ref<NetWorkTime> instance_;
};

}  // namespace ladle
