#pragma once
// Play scripts: one command a line, '#' for comments, "quoted words" for texts with spaces.

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> words;  // the command first

    std::string Where() const { return file + ":" + std::to_string(number); }
};

/// Splits one line into words; quotes group words and are removed; a '#' outside quotes starts a comment.
std::vector<std::string> SplitWords(const std::string& text, std::string& error);

/// Reads a script (or standard input for "-"), with its `include`s inlined. False with a message on error.
bool LoadScript(const std::filesystem::path& path, std::vector<Line>& out, std::string& error, int depth = 0);

}  // namespace playtest
