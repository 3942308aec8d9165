// Which faces a text is set in: a line that holds Chinese is set in the Chinese face throughout, its digits and
// Latin letters too, so that it reads in one face and sits on that face's lines.
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"

#include <gtest/gtest.h>

namespace {

using engine::TextStyle;

TEST(TextFonts, ALineWithChineseTakesTheChineseFaceFirstAndOtherLinesKeepTheStylesOrder) {
    struct Case {
        const char* fonts;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Dosis,Noto Sans CJK SC", "Level 5-1", "Dosis,Noto Sans CJK SC"},
        {"Dosis,Noto Sans CJK SC", "关卡 5-1", "Noto Sans CJK SC,Dosis"},
        {"Lemonada,Noto Sans CJK SC", "2天23小时", "Noto Sans CJK SC,Lemonada"},
        {"Lemonada,Noto Sans CJK SC", "（１）", "Noto Sans CJK SC,Lemonada"},
        {"A,Noto Sans CJK SC,B", "中", "Noto Sans CJK SC,A,B"},
        {"Dosis", "中文", "Dosis"},
        {"Dosis,Noto Sans CJK SC", "Café é ñ", "Dosis,Noto Sans CJK SC"},
        {"Dosis,Noto Sans CJK SC", "\xe4\xb8", "Dosis,Noto Sans CJK SC"},  // cut short: not read as Chinese
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextStyle::FontsFor(c.fonts, c.text), c.expected) << c.text;
}

TEST(TextFonts, ATextFollowsItsWordsFromOneLanguageToTheOther) {
    engine::Text text;
    text.SetStyle("title");
    text.SetText("关卡 5-1");
    EXPECT_EQ(text.Format().fontFamilies, "Noto Sans CJK SC,Lemonada");
    text.SetText("Level 5-1");
    EXPECT_EQ(text.Format().fontFamilies, "Lemonada,Noto Sans CJK SC");
    text.SetText("甜蜜小巷咖啡馆");
    text.SetStyle("body");
    EXPECT_EQ(text.Format().fontFamilies, "Noto Sans CJK SC,Dosis");
}

}  // namespace
