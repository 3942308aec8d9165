// The command line: good options land in the configuration, bad ones give one clear line.
#include "app/Options.h"

#include <gtest/gtest.h>

using ladle::ParseOptions;

// Passes argument lists to ParseOptions and checks its three results: the returned options, the
// message and the exit code. A false result means the program should not go on, either after an
// error (code 2) or after help (code 0).
TEST(Options, GoodOptionsLandInTheConfiguration) {
    std::string message;
    int code = -1;
    auto o = ParseOptions({"--data-dir", "/tmp/x", "--size", "2400x1080", "--lang", "zh", "--now",
                           "2027-10-18 09:30:00", "--seed", "7", "--platform", "android", "--debug", "--fullscreen"},
                          message, code);
    ASSERT_TRUE(o) << message;
    EXPECT_EQ(o->app.dataDir, "/tmp/x");
    EXPECT_EQ(o->app.width, 2400);
    EXPECT_EQ(o->app.height, 1080);
    EXPECT_EQ(o->app.systemLanguage, "zh");
    ASSERT_TRUE(o->app.now);
    EXPECT_EQ(o->app.now->FormatIso(), "2027-10-18 09:30:00");
    EXPECT_EQ(o->app.seed, 7u);
    EXPECT_EQ(o->platform, ladle::PlatformChoice::Android);
    EXPECT_TRUE(o->app.debug);
    EXPECT_TRUE(o->app.fullscreen);
}

TEST(Options, BadOptionsGiveOneLineAndAnErrorCode) {
    // Covers both malformed values and well-formed ones out of range: 10x10 parses as a size but
    // is too small, and month 13 has the right shape but is no date.
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "big"}, {"--size", "10x10"},   {"--lang", "fr"}, {"--now", "2027-13-01 00:00:00"},
        {"--now", "soon"}, {"--platform", "web"}, {"--what"},       {"--seed", "x"},
    };
    for (const auto& args : cases) {
        std::string message;
        // Starts at 0 so that the 2 must have been written by the parser.
        int code = 0;
        EXPECT_FALSE(ParseOptions(args, message, code)) << args[0];
        EXPECT_EQ(code, 2) << args[0];
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_FALSE(message.empty());
    }
    std::string help;
    // Starts at -1, since a 0 left over from the start would look like success.
    int code = -1;
    EXPECT_FALSE(ParseOptions({"--help"}, help, code));
    EXPECT_EQ(code, 0);
    EXPECT_NE(help.find("--data-dir"), std::string::npos);
}

TEST(Options, AnEmptyDataFolderIsRefusedAndASizeNamesItsLimits) {
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    const Case cases[] = {
        {{"--data-dir", ""}, "--data-dir wants a folder"},
        {{"--size", "100000x100000"}, "from 320x240 to 16384x16384"},
        {{"--size", "200x100"}, "from 320x240 to 16384x16384"},
    };
    // The failure text prints the second argument, so each case here needs an option and a value.
    for (const Case& c : cases) {
        std::string message;
        int code = 0;
        EXPECT_FALSE(ParseOptions(c.args, message, code)) << c.args[1];
        EXPECT_EQ(code, 2);
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
    }
}
