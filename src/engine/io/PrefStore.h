#pragma once
// Placeholder until the store lands.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
namespace engine {
class PrefStore {
public:
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path&, std::string&) {
        return std::make_unique<PrefStore>();
    }
    bool HasKey(std::string_view key) const { return values_.count(std::string(key)) != 0; }
    std::string GetString(std::string_view key, std::string_view def = "") const {
        auto it = values_.find(std::string(key));
        return it == values_.end() ? std::string(def) : it->second;
    }
    void SetString(std::string_view key, std::string_view value) { values_[std::string(key)] = value; }
    void Commit() {}

private:
    std::map<std::string, std::string> values_;
};
}  // namespace engine
