#pragma once
// Chinese wraps at any character, so a description set in a narrow box can end a line a word short of its
// sentence and leave "更快。" alone below it. Set through here, a text that has to wrap breaks after the sentences
// and clauses that fit a line together (after "。", "！", "？", "；", "，" and "："); a clause longer than a line
// still wraps inside itself. A text without those marks, English for one, is set as it stands.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace ladle::ClauseLines {

/// `text` with a line break before each clause that no longer fits on the line of the clauses before it, for a
/// box `width` wide in which `measure` gives the width of a line. A text that fits one line comes back whole.
std::string Break(std::string_view text, float width, const std::function<float(std::string_view)>& measure);

/// `text` without the line breaks that follow a clause's mark: what Break took apart, whole again (for comparing
/// what a text says with what it should say, however it was set).
std::string Unbroken(std::string_view text);

/// Sets a wrapping text to `message`, broken at its clauses for the text's width: at its size, or, when it best
/// fits, at the largest size at which the broken lines fit the box each on one line.
void Set(engine::Text* text, std::string_view message);

}  // namespace ladle::ClauseLines
