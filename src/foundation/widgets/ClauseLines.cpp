#include "foundation/widgets/ClauseLines.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace ladle::ClauseLines {

namespace {

/// The full-width marks that end a sentence or a clause, each three bytes of UTF-8.
constexpr std::array<std::string_view, 6> ClauseEnds{"。", "！", "？", "；", "，", "："};

/// The clauses of one line of `text`, each with the mark that ends it.
std::vector<std::string_view> Clauses(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (std::string_view mark : ClauseEnds) {
            if (line.compare(i, mark.size(), mark) != 0) continue;
            i += mark.size() - 1;
            out.push_back(line.substr(start, i + 1 - start));
            start = i + 1;
            break;
        }
    }
    if (start < line.size()) out.push_back(line.substr(start));
    return out;
}

void BreakLine(std::string_view line, float width, const std::function<float(std::string_view)>& measure,
               std::string& out) {
    if (measure(line) <= width) {
        out += line;
        return;
    }
    std::string current;
    for (std::string_view clause : Clauses(line)) {
        if (!current.empty() && measure(current + std::string(clause)) > width) {
            out += current;
            out += '\n';
            current.clear();
        }
        current += clause;
    }
    out += current;
}

}  // namespace

std::string Break(std::string_view text, float width, const std::function<float(std::string_view)>& measure) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        BreakLine(text.substr(start, end - start), width, measure, out);
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

void Set(engine::Text* text, std::string_view message) {
    if (!text) return;
    const float width = text->HasNode() ? text->GetNode().Size().x : 0;
    if (!text->Wrap() || width <= 0) {
        text->SetText(std::string(message));
        return;
    }
    text->SetText(Break(message, width, [text](std::string_view line) { return text->MeasureWidth(line); }));
}

}  // namespace ladle::ClauseLines
