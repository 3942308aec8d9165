#include "engine/render/TextBreaks.h"

#include <glib.h>
#include <pango/pango.h>

#include <algorithm>
#include <array>
#include <optional>

namespace engine {

namespace {

/// Each fix moves one break; a text needs few, and this bounds the relayouts of a narrow box.
constexpr int MaxFixes = 4;

struct Range {
    int start = 0, end = 0;  // byte offsets into the layout's text
};

std::uint32_t CharAt(const char* text, int at) {
    return g_utf8_get_char(text + at);
}

int NextChar(const char* text, int at) {
    return static_cast<int>(g_utf8_next_char(text + at) - text);
}

/// The start of the character before `at`, or -1 at the start of the text.
int PreviousChar(const char* text, int at) {
    if (at <= 0) return -1;
    return static_cast<int>(g_utf8_find_prev_char(text, text + at) - text);
}

bool IsSpace(std::uint32_t c) {
    return g_unichar_isspace(c) || c == 0x3000;
}

/// The first bad break of the layout: the range of text that must not break inside, or none.
std::optional<Range> BadBreak(PangoLayout* layout) {
    const int count = pango_layout_get_line_count(layout);
    if (count < 2) return std::nullopt;
    const char* text = pango_layout_get_text(layout);
    for (int i = 1; i < count; ++i) {
        const PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        if (line->is_paragraph_start || line->length <= 0) continue;
        const int start = line->start_index, end = start + line->length;
        // A line that opens with closing punctuation: join the punctuation to the character before it.
        if (IsClosingPunctuation(CharAt(text, start))) {
            const int before = PreviousChar(text, start);
            if (before >= 0 && !IsSpace(CharAt(text, before))) return Range{before, NextChar(text, start)};
        }
        // The last line of a wrapped paragraph: count what it holds besides spaces and punctuation.
        const bool lastOfParagraph =
            i + 1 == count || pango_layout_get_line_readonly(layout, i + 1)->is_paragraph_start;
        if (!lastOfParagraph) continue;
        int letters = 0, lone = -1;
        for (int at = start; at < end; at = NextChar(text, at)) {
            const std::uint32_t c = CharAt(text, at);
            if (IsSpace(c) || IsClosingPunctuation(c)) continue;
            if (++letters == 1) lone = at;
        }
        // Only a wide character alone: a short word after a space is a word, and may stand alone.
        if (letters != 1 || !g_unichar_iswide(CharAt(text, lone))) continue;
        const int before = PreviousChar(text, start);
        if (before < 0 || IsSpace(CharAt(text, before))) continue;
        return Range{before, NextChar(text, lone)};
    }
    return std::nullopt;
}

}  // namespace

bool IsClosingPunctuation(std::uint32_t c) {
    static constexpr std::array<std::uint32_t, 33> Closing{
        0xff0c, 0x3002, 0xff01, 0xff1f, 0x3001, 0xff1b, 0xff1a, 0xff09, 0x300d, 0x300f, 0x3011,
        0x300b, 0x3009, 0x3015, 0x3017, 0x3019, 0x301b, 0xff3d, 0xff5d, 0x201d, 0x2019, 0x2026,
        0xff0e, 0xff5e, 0x30fb, 0x00b7, ',',    '.',    '!',    '?',    ';',    ':',    ')'};
    return std::find(Closing.begin(), Closing.end(), c) != Closing.end();
}

void KeepLinesTogether(PangoLayout* layout) {
    if (pango_layout_get_width(layout) < 0) return;
    for (int fix = 0; fix < MaxFixes; ++fix) {
        const std::optional<Range> range = BadBreak(layout);
        if (!range) return;
        PangoAttrList* current = pango_layout_get_attributes(layout);
        PangoAttrList* attrs = current ? pango_attr_list_copy(current) : pango_attr_list_new();
        PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
        keep->start_index = static_cast<guint>(range->start);
        keep->end_index = static_cast<guint>(range->end);
        pango_attr_list_insert(attrs, keep);
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
}

}  // namespace engine
