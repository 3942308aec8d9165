#pragma once
// The log. Errors are counted, so that a test can fail on one that it did not expect.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Where log lines go. One per App; lines written with no App running go to standard error.
class Logger {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    Logger();
    ~Logger();

    void Write(LogLevel level, std::string_view line);
    /// Debug lines are dropped unless this is on (the game's debug mode).
    void SetDebugEnabled(bool on) { debug_ = on; }
    bool DebugEnabled() const { return debug_; }
    /// Lines also go to standard error unless this is off (tests keep their output short).
    void SetEcho(bool on) { echo_ = on; }
    /// Called for every line that is kept, after it is written.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    int ErrorCount() const { return errors_; }

private:
    bool debug_ = false;
    bool echo_ = true;
    int errors_ = 0;
    int nextId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
};

/// The logger of the running App, or a process-wide fallback when none runs.
Logger& CurrentLogger();

namespace Log {
template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    Logger& l = CurrentLogger();
    if (l.DebugEnabled()) l.Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    CurrentLogger().Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    CurrentLogger().Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    CurrentLogger().Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}
}  // namespace Log

}  // namespace engine
