#pragma once
// Placeholder with the store's interface until the real one lands: values kept in memory only.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>
namespace engine {
class PrefStore {
public:
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path&, std::string&) {
        return std::make_unique<PrefStore>();
    }
    bool HasKey(std::string_view key) const { return values_.count(std::string(key)) != 0; }
    int GetInt(std::string_view key, int def = 0) const {
        auto it = values_.find(std::string(key));
        return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : def;
    }
    float GetFloat(std::string_view key, float def = 0) const {
        auto it = values_.find(std::string(key));
        return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : def;
    }
    std::string GetString(std::string_view key, std::string_view def = "") const {
        auto it = values_.find(std::string(key));
        return it != values_.end() && std::holds_alternative<std::string>(it->second)
                   ? std::get<std::string>(it->second)
                   : std::string(def);
    }
    void SetInt(std::string_view key, int v) { values_[std::string(key)] = v; }
    void SetFloat(std::string_view key, float v) { values_[std::string(key)] = v; }
    void SetString(std::string_view key, std::string_view v) { values_[std::string(key)] = std::string(v); }
    void DeleteKey(std::string_view key) { values_.erase(std::string(key)); }
    void DeleteAll() { values_.clear(); }
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (auto& [k, v] : values_)
            out.push_back(k);
        return out;
    }
    void Commit() {}

private:
    std::map<std::string, std::variant<int, float, std::string>> values_;
};
}  // namespace engine
