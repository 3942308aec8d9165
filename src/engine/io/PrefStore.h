#pragma once
// Placeholder until the store lands.
#include <filesystem>
#include <memory>
#include <string>
namespace engine {
class PrefStore {
public:
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path&, std::string&) {
        return std::make_unique<PrefStore>();
    }
    void Commit() {}
};
}  // namespace engine
