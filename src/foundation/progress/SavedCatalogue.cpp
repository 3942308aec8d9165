#include "foundation/progress/SavedCatalogue.h"

#include <map>

namespace ladle {

namespace {

/// Filled as saved values are made; the same for every App, so it is kept for the process.
std::map<std::string, const SavedKind*, std::less<>>& Kinds() {
    static std::map<std::string, const SavedKind*, std::less<>> kinds;
    return kinds;
}

}  // namespace

void NoteSavedKind(std::string_view key, const SavedKind* kind) {
    auto& kinds = Kinds();
    if (kinds.find(key) == kinds.end()) kinds.emplace(std::string(key), kind);
}

const SavedKind* SavedKindOf(std::string_view key) {
    const auto& kinds = Kinds();
    const auto it = kinds.find(key);
    return it == kinds.end() ? nullptr : it->second;
}

}  // namespace ladle
