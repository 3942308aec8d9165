// The web clock: offline answers, a real server that answers well, badly or never, the token, day changes and
// week days.
#include "tests/foundation/startup/StartupFixture.h"
#include "tests/foundation/startup/WebTimeServer.h"

#include "engine/io/HttpClient.h"
#include "foundation/services/NetWorkTime.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using startuptest::GameRun;
using startuptest::WebTimeServer;
using Mode = WebTimeServer::Mode;

engine::CivilTime At(const char* iso) {
    return *engine::CivilTime::ParseIso(iso);
}

/// A run whose settings point the web clock at `address` with `token`.
class ServerRun {
public:
    ServerRun(const std::string& address, const std::string& token)
        : settings_(std::filesystem::temp_directory_path() /
                    ("ladle-webtime-" + std::to_string(::getpid()) + ".json")) {
        std::ofstream(settings_) << R"({"webTime": {"address": ")" << address << R"(", "token": ")" << token
                                 << R"("}})";
        engine::AppConfig config = GameRun::Config();
        config.settingsFile = settings_;
        run_.emplace("", config);
        run_->Start();
    }
    ~ServerRun() {
        run_.reset();
        std::filesystem::remove(settings_);
    }
    GameRun& operator*() { return *run_; }
    GameRun* operator->() { return &*run_; }

    /// Frames until the server has seen `requests` requests and no answer is outstanding.
    void PumpUntilAnswered(const WebTimeServer& server, std::size_t requests) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < limit) {
            run_->Frames(1);
            if (server.RequestLines().size() >= requests && run_->App().Http().Pending() == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the request was not answered";
    }
    /// One request, and its answer taken.
    void Ask(const WebTimeServer& server) {
        const std::size_t before = server.RequestLines().size();
        ladle::NetWorkTime::Instance().GetTime();
        PumpUntilAnswered(server, before + 1);
    }

private:
    std::filesystem::path settings_;
    std::optional<GameRun> run_;
};

ladle::NetWorkTime& Web() {
    return ladle::NetWorkTime::Instance();
}

TEST(WebClock, WithoutAnAddressTheDeviceClockAnswersAndIsTrusted) {
    GameRun run;
    run.Start();
    EXPECT_FALSE(Web().CheckWork()) << "nothing asked yet";
    run.Frames(2);  // the first fixed step asks
    EXPECT_TRUE(Web().CheckWork());
    EXPECT_EQ(Web().WebDateTime, run.App().DeviceNow());
    EXPECT_EQ(run.Player().LastOnLineTimer.Get(), startuptest::StartTime());
    EXPECT_GE(Web().CurrentTimeInWeek(), 1);
}

TEST(WebClock, ServerAnswersDecideWhetherTheClockIsTrusted) {
    struct Case {
        const char* what;
        Mode mode;
        const char* body;
        bool trusted;
        bool timeTaken;
    } const cases[] = {
        {"a good answer", Mode::Answer, "2024-10-31 18:05:00", true, true},
        {"an HTTP error", Mode::Error, "", false, false},
        {"a connection closed without a word", Mode::Nothing, "", false, false},
        {"bytes that are not HTTP", Mode::Garbage, "", false, false},
        {"an empty body", Mode::Answer, "", false, false},
        {"a body that is no time: nothing changes", Mode::Answer, "half past six", true, false},
        {"a date without the time: nothing changes", Mode::Answer, "2024-10-31", true, false},
    };
    WebTimeServer server;
    ServerRun run(server.Address(), "abc123");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Answer("2024-01-02 03:04:05");
        run.Ask(server);
        ASSERT_TRUE(Web().CheckWork());
        if (c.mode == Mode::Answer)
            server.Answer(c.body);
        else
            server.Set(c.mode);
        run.Ask(server);
        EXPECT_EQ(Web().CheckWork(), c.trusted);
        EXPECT_EQ(Web().WebDateTime == At("2024-10-31 18:05:00"), c.timeTaken);
        // Whatever the answer, the web clock keeps its last value (and runs on).
        if (!c.timeTaken) {
            EXPECT_GE(Web().WebDateTime, At("2024-01-02 03:04:05"));
        }
    }
    // Failed answers are warnings, never errors.
    EXPECT_TRUE(run->errors.empty());
}

TEST(WebClock, AServerThatNeverAnswersHoldsUpNoFrame) {
    WebTimeServer server;
    ServerRun run(server.Address(), "abc123");
    server.Answer("2024-10-31 18:05:00");
    run.Ask(server);
    server.Set(Mode::Silent);
    Web().GetTime();
    const auto start = std::chrono::steady_clock::now();
    run->Frames(120);
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent, std::chrono::seconds(1));
    EXPECT_EQ(run->App().Http().Pending(), 1);
    EXPECT_TRUE(Web().CheckWork()) << "the last good answer stands while one is outstanding";
    // Two seconds of frames moved the clock on by a second or two, never ahead of real time.
    EXPECT_GE(Web().WebDateTime, At("2024-10-31 18:05:01"));
    EXPECT_LE(Web().WebDateTime, At("2024-10-31 18:05:02"));
}

TEST(WebClock, TheTokenGoesOnlyIntoTheQueryEncoded) {
    WebTimeServer server;
    const std::string token = "s3cr3t&tz=x y/";
    ServerRun run(server.Address(), token);
    server.Answer("2024-10-31 18:05:00");
    run->Frames(2);  // the first request, from the first fixed step
    run.PumpUntilAnswered(server, 1);
    ASSERT_FALSE(server.RequestLines().empty());
    EXPECT_EQ(server.RequestLines().front(), "GET /getTime?tz=s3cr3t%26tz%3Dx%20y%2F HTTP/1.1");
    server.Set(Mode::Error);
    run.Ask(server);
    for (const std::string& line : run->lines)
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

TEST(WebClock, ANewWebDayRunsTheDailyResetOnce) {
    struct Answer {
        const char* time;
        bool reset;
    } const answers[] = {
        {"2024-10-31 23:59:30", false},  // the day last seen
        {"2024-11-01 00:00:30", true},   // past midnight
        {"2024-11-01 18:00:00", false},  // later the same day
        {"2024-12-01 18:00:00", true},   // the same day of another month
        {"2024-11-30 09:00:00", true},   // a day before: another day all the same
    };
    WebTimeServer server;
    ServerRun run(server.Address(), "abc123");
    run->Player().LastOnLineTimer = At("2024-10-31 08:00:00");
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.time);
        run->Player().UsedChefTrialCount = 2;  // one of the counters the daily reset clears
        server.Answer(a.time);
        run.Ask(server);
        EXPECT_EQ(run->Player().UsedChefTrialCount.Get(), a.reset ? 0 : 2);
        EXPECT_EQ(run->Player().LastOnLineTimer.Get(), At(a.time));
    }
}

TEST(WebClock, WeekDaysRunFromMondayOneToSundaySeven) {
    WebTimeServer server;
    ServerRun run(server.Address(), "abc123");
    server.Set(Mode::Error);
    run.Ask(server);
    EXPECT_EQ(Web().CurrentTimeInWeek(), -1);
    server.Answer("2024-11-03 12:00:00");  // a Sunday
    run.Ask(server);
    EXPECT_EQ(Web().CurrentTimeInWeek(), 7);
    EXPECT_EQ(Web().Week, 0);
    server.Answer("2024-11-04 12:00:00");
    run.Ask(server);
    EXPECT_EQ(Web().CurrentTimeInWeek(), 1);
}

TEST(WebClock, DebugModeTrustsTheDeviceClock) {
    WebTimeServer server;
    ServerRun run(server.Address(), "abc123");
    run->Game().IsDebug = true;
    Web().GetTime();
    run->Frames(1);
    EXPECT_TRUE(Web().CheckWork());
    EXPECT_EQ(Web().WebDateTime, run->App().DeviceNow());
    EXPECT_EQ(Web().WebTime, 0);
    EXPECT_TRUE(server.RequestLines().empty());
}

}  // namespace
