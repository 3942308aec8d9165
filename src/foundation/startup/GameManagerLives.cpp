// Lives: the countdown to the next life, the catch-up of the time away, unlimited lives and the plain keys.
// "now" is the device clock throughout; a clock set back counts as no time at all.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/PrefStore.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/startup/GameManager.h"
#include "menu/MainMenuPanel.h"
#include "store/GameStorePanel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ladle {

namespace {

constexpr double SecondsPerMinute = 60;
/// The exit time of a store that has none: the earliest date.
const engine::CivilTime NoExitTime{};

engine::PrefStore* Store() {
    engine::App* app = engine::App::Current();
    return app ? app->Prefs() : nullptr;
}

engine::CivilTime Now() {
    return engine::app().DeviceNow();
}

/// Seconds from `from` to now, never negative; a text that does not parse counts as the earliest date.
double SecondsSince(const std::string& from) {
    const engine::CivilTime then = engine::CivilTime::ParseUs(from).value_or(NoExitTime);
    return std::max(0.0, Now() - then);
}

// A number of the plain keys reads as stored, whether it was written as an integer or a float.
float ReadNumber(const engine::PrefStore& store, const char* key, float def) {
    const float number = store.GetFloat(key, std::nanf(""));
    if (!std::isnan(number)) return number;
    return static_cast<float>(store.GetInt(key, static_cast<int>(def)));
}

int ReadWhole(const engine::PrefStore& store, const char* key, int def) {
    constexpr int NotWhole = std::numeric_limits<int>::min();
    const int whole = store.GetInt(key, NotWhole);
    return whole != NotWhole ? whole : static_cast<int>(ReadNumber(store, key, static_cast<float>(def)));
}

std::string MinutesAndSeconds(double seconds) {
    const int m = static_cast<int>(std::floor(seconds / SecondsPerMinute));
    const int s = static_cast<int>(std::floor(seconds - SecondsPerMinute * m));
    return fmt::format("{:02}:{:02}", m, s);
}

}  // namespace

void GameManager::InitLift() {
    PlayerInfo& player = PlayerInfo::Instance();
    engine::PrefStore* store = Store();
    if (store && !store->HasKey(PlainKey::Life)) {
        player.Life = PlayerInfo::MaxLife;
        store->SetInt(PlainKey::Life, player.Life);
    }
    if (player.Timer <= 0) {
        player.ExitDateTime =
            store ? store->GetString(PlainKey::ExitDateTime, NoExitTime.FormatUs()) : NoExitTime.FormatUs();
        player.Timer = store ? ReadNumber(*store, PlainKey::Timer, 0) : 0;
        player.InfiniteStrength = std::max(0.0, store ? double(ReadNumber(*store, PlainKey::Strength, 0)) : 0.0);
        if (player.InfiniteStrength > 0) isSubExitTime = false;
        player.Life = store ? ReadWhole(*store, PlainKey::Life, PlayerInfo::MaxLife) : PlayerInfo::MaxLife;
    }
    oneLifeRecoveryTime = player.LifeRecoveryMinute * 60.0 + player.LifeRecoverySecond;
}

void GameManager::ReduceLife(int count) {
    // The time away is counted before the exit time moves to now, or the lives it earned would be lost.
    CatchUpLives();
    RequestSaveCopy();  // a level lost or left is settled
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.InfiniteStrength > 0) {
        if (IsDebug) engine::Log::Debug("无线体力，不扣除爱心-=======>");
        return;
    }
    player.Life = std::max(0, player.Life - count);
    player.ExitDateTime = Now().FormatUs();
    SaveLifeState();
}

void GameManager::AddLife(int count) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.Life = std::min(player.Life + count, PlayerInfo::MaxLife);
    SaveLifeState();
}

void GameManager::CatchUpLives() {
    if (livesCaughtUp_) return;
    livesCaughtUp_ = true;
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.InfiniteStrength > 0) {
        // The time away comes off the unlimited lives once per run; they held the lives full meanwhile.
        if (!isSubExitTime) {
            isSubExitTime = true;
            exitGameDur = SecondsSince(player.ExitDateTime);
            player.InfiniteStrength = std::max(0.0, player.InfiniteStrength - exitGameDur);
        }
        if (player.Life < PlayerInfo::MaxLife) {
            player.Life = PlayerInfo::MaxLife;
            SaveLifeState();
        }
        return;
    }
    if (!runTimer && player.Life < PlayerInfo::MaxLife && CheckRecoveryTime()) runTimer = true;
}

void GameManager::RenewPlayerLift(float dt) {
    PlayerInfo& player = PlayerInfo::Instance();
    const bool unlimited = player.InfiniteStrength > 0;
    CatchUpLives();
    if (unlimited) {
        if (player.Life < PlayerInfo::MaxLife) {
            player.Life = PlayerInfo::MaxLife;
            SaveLifeState();
        }
        player.InfiniteStrength = std::max(0.0, player.InfiniteStrength - dt);
        ChangePlayerLift("", MinutesAndSeconds(player.InfiniteStrength), true);
        return;
    }
    if (!runTimer && player.Life < PlayerInfo::MaxLife && CheckRecoveryTime()) runTimer = true;
    if (runTimer) CalculateTimer(dt);
    if (player.Life >= PlayerInfo::MaxLife) {
        runTimer = false;
        player.Timer = 0;
    }
    ShowLives();
}

void GameManager::ShowLives() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const std::string lives = std::to_string(player.Life);
    if (player.Life >= PlayerInfo::MaxLife) return ChangePlayerLift(lives, "", false);
    ChangePlayerLift(lives, MinutesAndSeconds(player.Timer), false);
}

bool GameManager::CheckRecoveryTime() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.ExitDateTime == NoExitTime.FormatUs()) player.ExitDateTime = Now().FormatUs();
    const double elapsed = SecondsSince(player.ExitDateTime);
    if (elapsed > oneLifeRecoveryTime * static_cast<double>(PlayerInfo::MaxLife - player.Life)) {
        player.Life = PlayerInfo::MaxLife;
        player.Timer = 0;
        SaveLifeState();
        ChangePlayerLift(std::to_string(player.Life), "", false);
        return false;
    }
    CalculateTimer(elapsed);
    return true;
}

void GameManager::CalculateTimer(double duration) {
    PlayerInfo& player = PlayerInfo::Instance();
    const double d = std::max(0.0, duration);
    const double R = oneLifeRecoveryTime;
    // No countdown runs yet: one starts now, whatever the span, so a span never grants a life it did not earn.
    if (player.Timer <= 0) player.Timer = R;
    if (player.Timer > d) {
        player.Timer -= d;
        return;
    }
    int lives = 0;
    double timer = player.Timer;
    if (d < 1) {
        lives = 1;
        timer = R;
    } else if (d < R) {
        lives = 1;
        timer = R - (d - timer);
    } else {
        const auto whole = static_cast<long long>(d);
        const auto period = static_cast<long long>(R);
        lives = static_cast<int>(whole / period);
        timer -= static_cast<double>(whole % period);
        // The remainder used up the running countdown too: that is one more life, and a new countdown.
        if (timer <= 0) {
            ++lives;
            timer += R;
        }
    }
    player.Timer = timer;
    AddLife(lives);
}

void GameManager::SaveLifeState() {
    engine::PrefStore* store = Store();
    if (!store) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    store->SetFloat(PlainKey::Timer, static_cast<float>(player.Timer));
    store->SetInt(PlainKey::Life, player.Life);
    store->SetFloat(PlainKey::Strength, static_cast<float>(player.InfiniteStrength));
    // Until the catch-up has used it, the stored exit time is what the time away counts from.
    if (livesCaughtUp_ || !store->HasKey(PlainKey::ExitDateTime))
        store->SetString(PlainKey::ExitDateTime, Now().FormatUs());
}

void GameManager::SaveLifeInfo() {
    engine::PrefStore* store = Store();
    if (!store) return;
    const std::string now = Now().FormatUs();
    if (store->HasKey(PlainKey::Life)) {
        SaveLifeState();
        NetWorkTime& web = NetWorkTime::Instance();
        store->SetString(PlainKey::OfflineTime, web.CheckWork() ? web.WebDateTime.FormatUs() : now);
    } else {
        store->SetFloat(PlainKey::Timer, 0);
        store->SetInt(PlainKey::Life, PlayerInfo::MaxLife);
        store->SetFloat(PlainKey::Strength, 0);
        store->SetString(PlainKey::ExitDateTime, now);
        store->SetString(PlainKey::OfflineTime, now);
    }
    store->SetString(PlainKey::OutlineTime, now);
}

void GameManager::ResumeLifeInfo() {
    engine::PrefStore* store = Store();
    if (!store) return;
    PlayerInfo& player = PlayerInfo::Instance();
    player.ExitDateTime = store->GetString(PlainKey::ExitDateTime, Now().FormatUs());
    player.Timer = ReadNumber(*store, PlainKey::Timer, 0);
    player.InfiniteStrength = std::max(0.0, double(ReadNumber(*store, PlainKey::Strength, 0)));
    player.Life = ReadWhole(*store, PlainKey::Life, PlayerInfo::MaxLife);
    runTimer = false;
}

void GameManager::ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite) {
    if (!CheckMainScene()) return;
    if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ChangePlayerLift(liftStr, timer, isInfinite);
    if (GameStorePanel* store = GameStorePanel::Instance(); store && store->IsActive())
        store->ChangePlayerLift(liftStr, timer, isInfinite);
}

}  // namespace ladle
