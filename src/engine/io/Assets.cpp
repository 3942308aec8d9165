/*
 * Maps resource paths to files by trying the roots in order, so a file in an earlier root hides
 * its namesake in a later one. Resolve finds one file, ReadText loads what it finds, and Files
 * lists a folder under the same precedence. The sprite, clip and rig caches are owned here and are
 * told together to release what a scene used.
 */
#include "engine/io/Assets.h"

#include "engine/animation/RigCache.h"
#include "engine/audio/ClipCache.h"
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

Assets::Assets(std::vector<std::filesystem::path> roots)
    : roots_(std::move(roots)),
      sprites_(std::make_unique<SpriteCache>()),
      clips_(std::make_unique<ClipCache>()),
      rigs_(std::make_unique<RigCache>()) {}

// Defined here because the header only declares the cache types, and unique_ptr needs their full
// definitions to delete them.
Assets::~Assets() = default;

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) const {
    // A resource path never climbs out of the asset folders.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    for (const auto& root : roots_) {
        if (root.empty()) continue;
        // Extensions are tried within one root before the next root, so a .txt in the first root
        // beats a .json in the second.
        for (std::string_view ext : extensions) {
            std::filesystem::path candidate = root / (std::string(path) + std::string(ext));
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::filesystem::path>> Assets::Files(std::string_view folder,
                                                                         std::string_view extension) const {
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    for (const std::filesystem::path& root : roots_) {
        if (root.empty()) continue;
        std::error_code error;
        const std::filesystem::path base = root / folder;
        // A root without this folder sets error and adds nothing; an error partway ends the walk
        // of that root but keeps the names already found.
        for (auto it = std::filesystem::recursive_directory_iterator(base, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().extension() != extension) continue;
            std::string name = it->path().lexically_relative(base).replace_extension().generic_string();
            // The first root holding a file is the one Resolve finds.
            if (std::none_of(files.begin(), files.end(), [&](const auto& f) { return f.first == name; }))
                files.emplace_back(std::move(name), it->path());
        }
    }
    return files;
}

std::optional<std::string> Assets::ReadText(std::string_view path) const {
    // The empty extension comes last, so a path that already carries its extension still matches
    // as written.
    auto file = Resolve(path, {".json", ".txt", ".xml", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Assets::ReleaseSceneResources() {
    sprites_->Release();
    clips_->Release();
    rigs_->Release();
}

}  // namespace engine
