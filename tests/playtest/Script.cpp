/*
 * Turns a script into a flat list of lines already split into words. LoadScript passes each line
 * it reads through SplitWords and replaces an include line with the other file's lines by calling
 * itself, so order is kept. The first error ends the load, leaving in out what was appended before
 * it.
 */
#include "tests/playtest/Script.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace playtest {

std::vector<std::string> SplitWords(const std::string& text, std::string& error) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A backslash before other characters stays as text, so "a\n" gives three characters.
            if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                word += text[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        // Reached only outside quotes; it cuts even inside a word, so a#b gives a.
        if (c == '#') break;
        if (c == '"') {
            quoted = true;
            // Set at the quote itself, so "" still yields an empty word, and a"b c"d yields the
            // single word ab cd.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) error = "unclosed quote";
    if (inWord) words.push_back(word);
    return words;
}

bool LoadScript(const std::filesystem::path& path, std::vector<Line>& out, std::string& error, int depth) {
    // Ends the recursion when files include each other in a circle.
    if (depth > 16) {
        error = path.string() + ": includes nest too deep";
        return false;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != "-") {
        file.open(path);
        if (!file) {
            error = "can not read " + path.string();
            return false;
        }
        in = &file;
    }
    std::string text;
    int number = 0;
    while (std::getline(*in, text)) {
        ++number;
        std::string lineError;
        Line line{path.string(), number, SplitWords(text, lineError)};
        if (!lineError.empty()) {
            error = line.Where() + ": " + lineError;
            return false;
        }
        if (line.words.empty()) continue;
        if (line.words[0] == "include") {
            if (line.words.size() != 2) {
                error = line.Where() + ": include wants one file";
                return false;
            }
            // An include is relative to the file that names it; standard input has no folder, so
            // the working directory serves.
            const auto base = path == "-" ? std::filesystem::current_path() : path.parent_path();
            if (!LoadScript(base / line.words[1], out, error, depth + 1)) return false;
            continue;
        }
        out.push_back(std::move(line));
    }
    return true;
}

}  // namespace playtest
