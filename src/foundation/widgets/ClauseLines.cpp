#include "foundation/widgets/ClauseLines.h"

#include "engine/core/App.h"
#include "engine/render/TextRaster.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

#include <algorithm>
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

std::string Unbroken(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool afterMark = std::any_of(ClauseEnds.begin(), ClauseEnds.end(), [&](std::string_view mark) {
            return out.size() >= mark.size() && out.compare(out.size() - mark.size(), mark.size(), mark) == 0;
        });
        if (text[i] == '\n' && afterMark) continue;
        out += text[i];
    }
    return out;
}

void Set(engine::Text* text, std::string_view message) {
    if (!text) return;
    const engine::vec2 box = text->HasNode() ? text->GetNode().Size() : engine::vec2(0, 0);
    engine::TextFormat format = text->Format();
    if (!format.wrap || box.x <= 0) {
        text->SetText(std::string(message));
        return;
    }
    // A text that best fits is broken for the largest size at which its clauses fit the box line by line;
    // broken for its largest size alone, it could shrink to where two of its lines would have shared one.
    const bool fits = format.bestFit;
    const float largest = fits ? format.maxSize : format.size;
    const float smallest = fits ? std::min(format.minSize, largest) : largest;
    format.bestFit = false;
    engine::TextRaster& texts = engine::app().Texts();
    std::string broken(message);
    for (float size = largest; size >= smallest; size -= 1) {
        format.size = size;
        const auto measure = [&](std::string_view line) { return texts.MeasureWidth(line, format); };
        broken = Break(message, box.x, measure);
        if (!fits) break;
        bool oneLineEach = true;
        for (std::size_t start = 0; oneLineEach;) {
            const std::size_t end = broken.find('\n', start);
            oneLineEach = measure(std::string_view(broken).substr(start, end - start)) <= box.x;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        if (oneLineEach && texts.MeasureHeight(broken, format, box.x) <= box.y) break;
    }
    text->SetText(std::move(broken));
}

}  // namespace ladle::ClauseLines
