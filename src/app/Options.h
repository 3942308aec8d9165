#pragma once
// The command line of the game (and of the test driver, which takes the same options).

#include "engine/core/App.h"

#include <optional>
#include <string>
#include <vector>

namespace ladle {

enum class PlatformChoice { None, Android, Ios };

struct Options {
    engine::AppConfig app;
    std::string settingsFile;
    PlatformChoice platform = PlatformChoice::None;
};

/// Parses the options. On --help, or on a bad option, the text to print is in `message` and `exitCode`
/// is what the process should return (0 for help).
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& message, int& exitCode);

/// Where saves go when --data-dir is not given: the user's data folder.
std::string DefaultDataDir();

}  // namespace ladle
