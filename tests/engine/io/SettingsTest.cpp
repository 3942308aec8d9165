/*
 * Checks how Settings loads JSON files, looks up values by dotted path, reports malformed input
 * and prints itself. The tests write their input into a TempDir through Write, load it and compare
 * what the getters, the error text or Describe give back. Load returns a bool and takes a string
 * for the error, so a load that must succeed is asserted before its values are read.
 */
#include "engine/io/Settings.h"

#include "tests/engine/io/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, closed and flushed at the end of its statement, before a caller can
// load the file. Writing the same name again replaces the old text, which the loop over bad files
// relies on.
fs::path Write(const test::TempDir& dir, const std::string& name, const std::string& text) {
    const fs::path file = dir / name;
    std::ofstream(file) << text;
    return file;
}

TEST(Settings, TheSecondFileOverlaysTheFirstAndNestedObjectsMerge) {
    test::TempDir dir;
    const auto base = Write(dir, "settings.json", R"({
        "webTime": {"address": "http://127.0.0.1/getTime", "token": "dev", "retry": {"seconds": 60, "tries": 3}},
        "storeAddress": "https://dev.example/store",
        "volume": 7,
        "debug": true
    })");
    const auto over = Write(dir, "release.json", R"({
        "webTime": {"token": "release", "retry": {"tries": 5}},
        "volume": "loud",
        "privacyAddress": ""
    })");
    Settings settings;
    std::string error;
    ASSERT_TRUE(settings.Load(base, error)) << error;
    ASSERT_TRUE(settings.Load(over, error)) << error;

    EXPECT_EQ(settings.GetString("webTime.address"), "http://127.0.0.1/getTime");
    EXPECT_EQ(settings.GetString("webTime.token"), "release");
    // The second file names only tries inside retry, so seconds stays 60 while tries goes from 3
    // to 5.
    EXPECT_EQ(settings.GetInt("webTime.retry.seconds"), 60);
    EXPECT_EQ(settings.GetInt("webTime.retry.tries"), 5);
    EXPECT_EQ(settings.GetString("storeAddress"), "https://dev.example/store");
    EXPECT_TRUE(settings.GetBool("debug"));
    EXPECT_TRUE(settings.Has("privacyAddress"));
    EXPECT_EQ(settings.GetString("privacyAddress", "default"), "");

    // A value of another type, or none, reads as the default.
    EXPECT_EQ(settings.GetInt("volume", -1), -1);
    // The overlay replaced the number 7 by a string, so GetInt cannot fall back to the 7 either.
    EXPECT_EQ(settings.GetString("volume"), "loud");
    EXPECT_EQ(settings.GetBool("webTime", true), true);
    // The address is a string, so a path that goes on below it finds nothing.
    EXPECT_EQ(settings.GetString("webTime.address.more", "none"), "none");
    EXPECT_FALSE(settings.Has("missing"));
    EXPECT_EQ(settings.GetInt("missing", 9), 9);
}

TEST(Settings, AFileThatIsNotAJsonObjectIsRefusedWithItsLine) {
    struct Case {
        const char* name;
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"a missing comma", "{\n  \"a\": 1,\n  \"b\": 2\n  \"c\": 3\n}\n", 4},
        {"an unclosed string", "{\n  \"a\": \"open\n}\n", 2},
        {"a trailing comma", "{\n  \"a\": 1,\n}\n", 3},
        {"a cut-off file", "{\n  \"a\": {\n", 3},
        {"an array", "[1, 2]\n", 1},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        std::string error;
        // A good file goes in first, so that there is a value which the failed load could have
        // damaged.
        ASSERT_TRUE(settings.Load(Write(dir, "good.json", R"({"a": 0})"), error));
        const auto file = Write(dir, "bad.json", c.text);
        EXPECT_FALSE(settings.Load(file, error));
        // Searching backwards from position 0 can match only at the start, so the error must begin
        // with path, line and colon.
        EXPECT_EQ(error.rfind(file.string() + ":" + std::to_string(c.line) + ":", 0), 0u) << error;
        EXPECT_EQ(settings.GetInt("a", -1), 0) << "what was loaded stays";
    }

    Settings settings;
    std::string error;
    EXPECT_FALSE(settings.Load(dir / "absent.json", error));
    EXPECT_NE(error.find("absent.json"), std::string::npos);
}

TEST(Settings, DescribeHidesEverySecretValue) {
    test::TempDir dir;
    Settings settings;
    std::string error;
    ASSERT_TRUE(settings.Load(Write(dir, "settings.json", R"({
        "aesKey": "0123456789abcdef",
        "webTime": {"address": "http://127.0.0.1/getTime", "Token": "k3xq7ao6v2d8t4o5v8f6j8t8"},
        "APISECRET": "shh",
        "secrets": {"social": "s0c1al"},
        "KeyList": [1, 2],
        "storeAddress": "https://dev.example/store",
        "retries": 3
    })"),
                              error))
        << error;
    const std::string text = settings.Describe();
    // The list is looked for in compact form, without a space after the comma.
    for (const char* secret : {"0123456789abcdef", "k3xq7ao6v2d8t4o5v8f6j8t8", "shh", "s0c1al", "[1,2]"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " shows in:\n" << text;
    }
    // The exact text also fixes the order, which is that of the file, and shows that a name hides
    // its value in upper or lower case, for a whole array, and for what lies under it, as with
    // social under secrets.
    EXPECT_EQ(text,
              "aesKey = ***\n"
              "webTime.address = \"http://127.0.0.1/getTime\"\n"
              "webTime.Token = ***\n"
              "APISECRET = ***\n"
              "secrets.social = ***\n"
              "KeyList = ***\n"
              "storeAddress = \"https://dev.example/store\"\n"
              "retries = 3\n");
    EXPECT_EQ(settings.GetString("webTime.Token"), "k3xq7ao6v2d8t4o5v8f6j8t8") << "hidden only when described";
}

}  // namespace
}  // namespace engine
