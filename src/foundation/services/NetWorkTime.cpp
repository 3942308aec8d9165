#include "foundation/services/NetWorkTime.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Settings.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/GameData.h"

namespace ladle {

namespace {

constexpr const char* AddressSetting = "webTime.address";
constexpr const char* TokenSetting = "webTime.token";
constexpr std::size_t MaxAnswerBytes = 256;
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::string_view TimeForm = "yyyy-MM-dd HH:mm:ss";  // the only form the server answers in

/// Letters, digits and -._~ as they are; every other byte as %XX, so that a token can never change the address.
std::string PercentEncoded(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

bool Debug() {
    return GameManager::Instance().IsDebug;
}

std::string Address() {
    return engine::app().GetSettings().GetString(AddressSetting);
}

}  // namespace

NetWorkTime& NetWorkTime::Instance() {
    return PersistentInstance(instance_);
}

void NetWorkTime::OnCreate() {
    WebDateTime = engine::app().DeviceNow();
}

bool NetWorkTime::CheckWork() const {
    // A desktop has no reachability test of its own: an answer that came back is what counts.
    constexpr bool Reachable = true;
    if (Debug()) return Reachable;
    return Reachable && WebTime > 0;
}

int NetWorkTime::CurrentTimeInWeek() {
    if (!CheckWork()) return -1;
    Week = WebDateTime.DayOfWeek();
    return Week == 0 ? 7 : Week;
}

void NetWorkTime::OnFixedStep(float dt) {
    current_Timer += dt;
    if (current_Timer < pingLimitTimer) return;
    current_Timer = 0;
    GetTime();
}

void NetWorkTime::OnFrame(float dt) {
    timer += dt;
    if (timer <= 1) return;
    // The fraction past the second is dropped, so the web clock never runs ahead of real time.
    timer = 0;
    WebDateTime = WebDateTime.AddSeconds(1);
}

void NetWorkTime::GetTime() {
    engine::App& app = engine::app();
    if (Debug()) {
        // The device clock stands in for the server; the last server time is left as it was.
        const engine::CivilTime t = app.DeviceNow();
        WebDateTime = t;
        CheckDay(t);
        return;
    }
    if (Address().empty()) return TakeTime(app.DeviceNow());
    app.Http().Get(*this, RequestUrl(), RequestTimeout, MaxAnswerBytes, [this](const engine::HttpResponse& answer) {
        if (!answer.ok) {
            engine::Log::Warning("The web time did not answer: {}", answer.error.empty() ? "no answer" : answer.error);
            WebTime = 0;
            return;
        }
        TakeAnswer(answer.body);
    });
}

std::string NetWorkTime::RequestUrl() const {
    const std::string token = engine::app().GetSettings().GetString(TokenSetting);
    return Address() + path + "?" + TokenParameter + "=" + PercentEncoded(token);
}

void NetWorkTime::TakeAnswer(const std::string& body) {
    if (Debug()) engine::Log::Debug("请求时间服务器返回 =====> {}", body);
    if (body.empty()) {
        WebTime = 0;
        return;
    }
    const std::optional<engine::CivilTime> t =
        body.size() == TimeForm.size() ? engine::CivilTime::ParseIso(body) : std::nullopt;
    if (!t) {
        engine::Log::Warning("The web time answered something that is not a time ({} bytes)", body.size());
        return;
    }
    TakeTime(*t);
}

void NetWorkTime::TakeTime(engine::CivilTime t) {
    WebTime = t.seconds * TicksPerSecond;
    WebDateTime = t;
    CheckDay(t);
}

void NetWorkTime::CheckDay(engine::CivilTime t) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!Tools::IsSameDayByDataTime(t, player.LastOnLineTimer)) player.RestDateNextDay();
    player.LastOnLineTimer = t;
    HolidayManager::Instance().ChangeHolidayDatas(GameData::Instance().GetHolidayDataByCurDatatime(t));
}

}  // namespace ladle
