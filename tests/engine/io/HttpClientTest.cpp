#include "engine/io/HttpClient.h"

#include "tests/engine/io/LogCapture.h"
#include "tests/engine/io/LoopbackServer.h"
#include "tests/engine/io/TlsServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using test::LogCapture;
using test::LoopbackServer;
using Clock = std::chrono::steady_clock;

constexpr auto PollEvery = std::chrono::milliseconds(2);
constexpr auto GiveUpAfter = std::chrono::seconds(10);
// A Poll or Get that waited on the network would take as long as the silent server's time limit (300 ms); the
// budget leaves room for a loaded machine.
constexpr double CallBudgetMs = 50;

/// Polls like the App does, once a "frame", until nothing is pending; answers the longest Poll in ms.
double PollUntilIdle(HttpClient& http) {
    double longest = 0;
    const auto giveUp = Clock::now() + GiveUpAfter;
    while (http.Pending() > 0 && Clock::now() < giveUp) {
        const auto start = Clock::now();
        http.Poll();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(PollEvery);
    }
    EXPECT_EQ(http.Pending(), 0) << "requests still pending after the time limit";
    return longest;
}

struct Case {
    const char* name;
    std::string path;
    double timeout;
    std::size_t maxBytes;
    bool ok;
    long status;
    std::string body;
    std::string error;  // a part of the error; empty: no error
};

TEST(HttpClient, AnswersEachKindOfServerWithinItsLimitsAndNeverHoldsAFrame) {
    LoopbackServer server;
    const std::string big = "the body is larger than 1000 bytes";
    const Case cases[] = {
        {"well", "/ok", 5, 1000, true, 200, "2024-10-31 18:05:00", ""},
        {"a body exactly at the limit", "/ok", 5, 19, true, 200, "2024-10-31 18:05:00", ""},
        {"an error", "/error", 5, 1000, false, 500, "oops", "HTTP status 500"},
        {"nothing", "/nothing", 5, 1000, false, 0, "", "Empty reply"},
        {"garbage", "/garbage", 5, 1000, false, 0, "", "HTTP/0.9"},
        {"never", "/silent", 0.3, 1000, false, 0, "", "timed out"},
        {"a long body of a stated length", "/big", 5, 1000, false, 200, "", big},
        {"a long body of no stated length", "/bigstream", 5, 1000, false, 200, "", big},
    };
    Object owner;
    HttpClient http;
    std::vector<std::optional<HttpResponse>> answers(std::size(cases));
    std::vector<double> seconds(std::size(cases));
    const auto start = Clock::now();
    double longestGet = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto getStart = Clock::now();
        const Case& c = cases[i];
        http.Get(owner, server.Url(c.path), c.timeout, c.maxBytes, [&, i](const HttpResponse& r) {
            EXPECT_FALSE(answers[i]) << "one answer per request";
            answers[i] = r;
            seconds[i] = std::chrono::duration<double>(Clock::now() - start).count();
        });
        longestGet = std::max(longestGet, std::chrono::duration<double, std::milli>(Clock::now() - getStart).count());
    }
    // Nothing is answered inside Get: callbacks come only from Poll.
    EXPECT_EQ(http.Pending(), static_cast<int>(std::size(cases)));

    const double longestPoll = PollUntilIdle(http);
    EXPECT_LT(longestGet, CallBudgetMs);
    EXPECT_LT(longestPoll, CallBudgetMs);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(answers[i]);
        const HttpResponse& r = *answers[i];
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        if (c.error.empty()) {
            EXPECT_EQ(r.error, "");
        } else {
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
        EXPECT_LT(seconds[i], c.timeout + 1) << "answered within its time limit";
    }
}

TEST(HttpClient, NoServerAtTheAddressIsAnError) {
    Object owner;
    HttpClient http;
    std::optional<HttpResponse> answer;
    http.Get(owner, "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/getTime", 5, 1000,
             [&](const HttpResponse& r) { answer = r; });
    PollUntilIdle(http);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_FALSE(answer->error.empty());
}

TEST(HttpClient, ACancelledRequestOrOneWhoseOwnerIsGoneIsNeverAnswered) {
    LoopbackServer server;
    HttpClient http;
    Object keeper;
    auto leaver = std::make_unique<Object>();
    int calls = 0;
    const auto count = [&](const HttpResponse&) { ++calls; };

    const auto cancelled = http.Get(keeper, server.Url("/ok"), 5, 1000, count);
    http.Get(*leaver, server.Url("/ok"), 5, 1000, count);
    http.Get(*leaver, server.Url("/silent"), 5, 1000, count);
    http.Cancel(cancelled);
    http.Cancel(cancelled);  // twice, or for an unknown id, is harmless
    http.Cancel(12345);
    leaver.reset();
    EXPECT_EQ(http.Pending(), 2);

    // The dead owner's requests end at the next Poll, the silent one too.
    http.Poll();
    EXPECT_EQ(http.Pending(), 0);
    PollUntilIdle(http);
    EXPECT_EQ(calls, 0);
}

TEST(HttpClient, ACallbackMayThrowOrStartAnotherRequest) {
    LoopbackServer server;
    HttpClient http;
    Object owner;
    LogCapture log;
    bool secondDone = false;
    bool thirdDone = false;
    http.Get(owner, server.Url("/ok"), 5, 1000, [](const HttpResponse&) { throw std::runtime_error("slip"); });
    http.Get(owner, server.Url("/ok"), 5, 1000, [&](const HttpResponse&) {
        secondDone = true;
        http.Get(owner, server.Url("/ok"), 5, 1000, [&](const HttpResponse& r) { thirdDone = r.ok; });
    });
    PollUntilIdle(http);
    EXPECT_TRUE(secondDone);
    EXPECT_TRUE(thirdDone);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Text().find("slip"), std::string::npos);
}

TEST(HttpClient, TheLogShowsNoQueryNorPassword) {
    LoopbackServer server;
    HttpClient http;
    Object owner;
    LogCapture log;
    const std::string token = "k3tq9zv1m0p8a7s6d5f4g3h2";
    const std::string withUser = "http://chef:hunter2@127.0.0.1:" + std::to_string(server.Port()) + "/error?tz=";
    for (const std::string& url :
         {server.Url("/error?tz=" + token), server.Url("/silent?tz=" + token + "#frag"), withUser + token}) {
        http.Get(owner, url, 0.2, 1000, [](const HttpResponse&) {});
    }
    PollUntilIdle(http);
    const std::string text = log.Text();
    EXPECT_EQ(text.find(token), std::string::npos) << text;
    EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
    EXPECT_NE(text.find(server.Url("/error") + " failed"), std::string::npos) << text;
    EXPECT_NE(text.find(server.Url("/silent") + " failed: timed out"), std::string::npos) << text;
}

TEST(HttpClient, LoggableUrlKeepsOnlySchemeHostPortAndPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://time.example/getTime?tz=abc", "http://time.example/getTime"},
        {"https://u:p@time.example:8443/a/b?x=1#f", "https://time.example:8443/a/b"},
        {"http://[::1]:81", "http://[::1]:81/"},
        {"not an address?tz=abc", "(an address that does not parse)"},
    };
    for (const auto& [url, logged] : cases)
        EXPECT_EQ(LoggableUrl(url), logged) << url;
}

TEST(HttpClient, AnUntrustedCertificateIsRefusedBeforeAnythingIsSent) {
    test::TlsServer server;
    HttpClient http;
    Object owner;
    std::optional<HttpResponse> answer;
    http.Get(owner, server.Url(), 5, 1000, [&](const HttpResponse& r) { answer = r; });
    PollUntilIdle(http);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
    EXPECT_EQ(server.Served(), 0) << "the request went to a server whose certificate was not checked";
}

}  // namespace
}  // namespace engine
