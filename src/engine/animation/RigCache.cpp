#include "engine/animation/RigCache.h"

#include "engine/animation/RigData.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {

/// "rigs/Guest1" and "Person" give "rigs/Person": a base rig lives in the same folder.
std::string SiblingPath(std::string_view path, std::string_view name) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::string(name);
    return std::string(path.substr(0, slash + 1)) + std::string(name);
}

}  // namespace

Ref<RigData> Assets::GetRig(std::string_view path) {
    if (auto it = rigs_->rigs.find(path); it != rigs_->rigs.end()) return it->second.get();
    const std::string key(path);
    // A rig that extends itself, directly or not, finds no base; its reader reports that.
    if (rigs_->loading.contains(key)) return nullptr;
    const auto file = Resolve(path, {".xml"});
    std::ifstream in(file ? *file : std::filesystem::path(), std::ios::binary);
    if (!file || !in) {
        rigs_->rigs.emplace(key, nullptr);
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rigs_->loading.insert(key);
    auto base = [&](std::string_view name) -> const RigData* { return GetRig(SiblingPath(key, name)).Get(); };
    std::unique_ptr<RigData> data = RigData::Parse(text, key, file->string(), base);
    rigs_->loading.erase(key);
    Ref<RigData> result(data.get());
    rigs_->rigs.insert_or_assign(key, std::move(data));
    return result;
}

}  // namespace engine
