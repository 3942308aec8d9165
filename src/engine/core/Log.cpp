/*
 * Filters, counts and prints log lines, then hands them to the listeners. The logger is looked up
 * at each call, so lines follow whichever App is current.
 */
#include "engine/core/Log.h"

#include "engine/core/App.h"

#include <cstdio>

namespace engine {

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

Logger::Logger() = default;
Logger::~Logger() = default;

void Logger::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Debug && !debug_) return;
    if (level == LogLevel::Error) ++errors_;
    // Turning echo off does not silence errors.
    if (echo_ || level == LogLevel::Error) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
    }
    if (listeners_.empty()) return;
    const std::string copy(line);
    // Listeners are called from a copy, so one may add or remove listeners without upsetting this
    // loop; one removed meanwhile still gets this line.
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot)
        listener(level, copy);
}

int Logger::AddListener(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void Logger::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// The fallback is made on first use.
Logger& CurrentLogger() {
    if (App* app = App::Current()) return app->Log();
    static Logger fallback;
    return fallback;
}

}  // namespace engine
