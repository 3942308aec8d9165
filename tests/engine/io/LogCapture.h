#pragma once
// Collects the log lines written while it lives (with no App, the process-wide logger's).

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {

class LogCapture final {
public:
    LogCapture() {
        id_ = CurrentLogger().AddListener(
            [this](LogLevel level, const std::string& line) { lines_.emplace_back(level, line); });
    }
    ~LogCapture() { CurrentLogger().RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogLevel level) const {
        return static_cast<int>(
            std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) { return l.first == level; }));
    }
    /// Every line, one after another, for searching.
    std::string Text() const {
        std::string out;
        for (const auto& l : lines_)
            out += l.second + "\n";
        return out;
    }

private:
    int id_ = 0;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine::test
