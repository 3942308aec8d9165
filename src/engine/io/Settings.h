#pragma once
// Settings of the build (addresses, keys, tokens), read from JSON files: assets/settings.json with the
// development defaults, then the file of --settings over it.
//
// A key names a member of the top-level object; a dotted key ("webTime.token") names one inside nested objects.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Settings final {
public:
    Settings();
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// Reads a file holding a JSON object over what is loaded: its members replace those loaded before, and
    /// nested objects merge member by member. False, with the file and line in `error`, when the file cannot
    /// be read or is not such an object; what was loaded is then unchanged.
    bool Load(const std::filesystem::path& file, std::string& error);

    bool Has(std::string_view key) const;
    /// A key that is absent or holds another type reads as `def`.
    std::string GetString(std::string_view key, std::string_view def = "") const;
    int GetInt(std::string_view key, int def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;

    /// Every setting, one "key = value" a line, with the values of secret keys (a name containing "key",
    /// "token" or "secret", in any case) shown as ***. The only form in which settings may be logged.
    std::string Describe() const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
