/*
 * Layers JSON files into one tree and answers typed lookups by dotted key. Load parses into a tree
 * of its own and overlays it on the shared root only once its checks have passed, so a failed load
 * leaves the root as it was. The getters and Has walk that root through Tree::Find, and Describe
 * flattens it to text.
 */
#include "engine/io/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view SecretWords[] = {"key", "token", "secret"};
constexpr std::string_view Redacted = "***";

/// Members of `over` replace those of `base`; where both hold an object, they merge.
void Overlay(Json& base, const Json& over) {
    for (const auto& [name, value] : over.items()) {
        auto it = base.find(name);
        // Any other pairing replaces the whole value: {"a":{"x":1,"y":2}} under {"a":{"y":3}}
        // keeps x, while under {"a":5} it loses both. A null replaces too; it does not remove the
        // member.
        if (it != base.end() && it->is_object() && value.is_object()) {
            Overlay(*it, value);
        } else {
            base[name] = value;
        }
    }
}

/// The parser's message without its own prefix and position, which the caller states as file and line.
std::string ParseReason(const char* what) {
    const std::string text(what);
    const auto column = text.find(", column ");
    // Searched from the column on, so that an earlier colon cannot cut the message in the wrong
    // place.
    const auto colon = column == std::string::npos ? std::string::npos : text.find(": ", column);
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

int LineOfByte(const std::string& text, std::size_t byte) {
    // `byte` counts from 1 and points at the last character read.
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

bool IsSecret(std::string_view key) {
    std::string lower(key);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(SecretWords), std::end(SecretWords),
                       [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

void DescribeInto(const Json& node, const std::string& prefix, std::string& out) {
    for (const auto& [name, value] : node.items()) {
        std::string key = prefix;
        if (!key.empty()) key += '.';
        key += name;
        // An empty object has no members to descend into and would vanish from the text, so it is
        // written as a leaf.
        if (value.is_object() && !value.empty()) {
            DescribeInto(value, key, out);
            continue;
        }
        // A secret's path may name it anywhere: under "secrets" every member is one.
        out += fmt::format("{} = {}\n", key, IsSecret(key) ? std::string(Redacted) : value.dump());
    }
}

}  // namespace

struct Settings::Tree {
    Json root = Json::object();

    // Takes one name per dot: "webTime.token" finds webTime, then token in it, so a member whose
    // own name holds a dot is out of reach. The pointer leads into the tree, and a later Load may
    // invalidate it.
    const Json* Find(std::string_view key) const {
        const Json* node = &root;
        while (true) {
            const auto dot = key.find('.');
            const std::string name(key.substr(0, dot));
            if (!node->is_object()) return nullptr;
            const auto it = node->find(name);
            if (it == node->end()) return nullptr;
            node = &*it;
            if (dot == std::string_view::npos) return node;
            key.remove_prefix(dot + 1);
        }
    }
};

Settings::Settings() : tree_(std::make_unique<Tree>()) {}
// Defined here because unique_ptr needs the complete Tree to delete it.
Settings::~Settings() = default;

bool Settings::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be read", file.string());
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    Json parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::parse_error& e) {
        error = fmt::format("{}:{}: {}", file.string(), LineOfByte(text, e.byte), ParseReason(e.what()));
        return false;
    }
    if (!parsed.is_object()) {
        error = fmt::format("{}:1: the settings must be one JSON object", file.string());
        return false;
    }
    Overlay(tree_->root, parsed);
    return true;
}

bool Settings::Has(std::string_view key) const {
    // A member holding null is present too, though the getters read it as `def`.
    return tree_->Find(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view def) const {
    const Json* value = tree_->Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(def);
}

int Settings::GetInt(std::string_view key, int def) const {
    const Json* value = tree_->Find(key);
    // 5.0 is stored as a float, so it reads as `def`.
    return value && value->is_number_integer() ? value->get<int>() : def;
}

bool Settings::GetBool(std::string_view key, bool def) const {
    const Json* value = tree_->Find(key);
    return value && value->is_boolean() ? value->get<bool>() : def;
}

std::string Settings::Describe() const {
    std::string out;
    DescribeInto(tree_->root, "", out);
    return out;
}

}  // namespace engine
