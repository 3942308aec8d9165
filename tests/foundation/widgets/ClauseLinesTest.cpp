#include "foundation/widgets/ClauseLines.h"

#include <gtest/gtest.h>

namespace ladle {
namespace {

/// One unit a character, whatever its width.
float Characters(std::string_view line) {
    float n = 0;
    for (char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

TEST(ClauseLines, BreaksWhereSentencesAndClausesEndAndOnlyWhereItMustWrap) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    const Case cases[] = {
        // Fits one line: left whole, marks and all.
        {"两份待上的菜卖双倍价钱。", 12, "两份待上的菜卖双倍价钱。"},
        // Two sentences: the second on its own line, not "…技能充能" / "更快。".
        {"两份待上的菜卖双倍价钱。技能充能更快。", 16, "两份待上的菜卖双倍价钱。\n技能充能更快。"},
        // Clauses that fit together stay together; the break comes after the comma.
        {"本轮第一次未达成目标时，多来2位顾客或多20秒。", 14, "本轮第一次未达成目标时，\n多来2位顾客或多20秒。"},
        {"甲，乙，丙丁戊己。", 6, "甲，乙，\n丙丁戊己。"},
        // A clause longer than the line is passed on whole, to wrap inside itself.
        {"一二三四五六七八九十。好。", 6, "一二三四五六七八九十。\n好。"},
        // No full-width marks (English): nothing to break at.
        {"Two waiting dishes pay double. The skill charges faster.", 20,
         "Two waiting dishes pay double. The skill charges faster."},
        // A line break of the text's own is kept, and each line is broken for itself.
        {"第一行。\n甲乙丙丁。戊己庚辛。", 6, "第一行。\n甲乙丙丁。\n戊己庚辛。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClauseLines::Break(c.text, c.width, Characters), c.lines) << c.text;
}

TEST(ClauseLines, UnbrokenTakesOutOnlyTheBreaksAfterAClause) {
    const std::string text = "本轮第一次未达成目标时，多来2位顾客或多20秒。技能充能更快。";
    EXPECT_EQ(ClauseLines::Unbroken(ClauseLines::Break(text, 8, Characters)), text);
    // A break inside a clause, or in English, is the text's own and stays.
    EXPECT_EQ(ClauseLines::Unbroken("第一\n行。\n第二行"), "第一\n行。第二行");
    EXPECT_EQ(ClauseLines::Unbroken("Line one.\nLine two"), "Line one.\nLine two");
}

}  // namespace
}  // namespace ladle
