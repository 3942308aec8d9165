#include "engine/render/SpriteCache.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

Ref<Sprite> Assets::GetSprite(std::string_view path) {
    return sprites_->Get(*this, path);
}

float Assets::SpriteCache::StepFor(float screenScale) {
    return std::max(ScaleStep, std::ceil(screenScale / ScaleStep - 1e-3f) * ScaleStep);
}

Ref<Sprite> Assets::SpriteCache::Get(const Assets& assets, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) return nullptr;
    const std::string_view sheetName = path.substr(0, slash), cell = path.substr(slash + 1);
    if (SvgSheet* sheet = Sheet(sheetName)) return sheet->Cell(cell);
    if (missing_.contains(sheetName)) return nullptr;

    const auto file = assets.Resolve("art/" + std::string(sheetName), {".svg"});
    if (!file) {
        missing_.emplace(sheetName);
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto sheet = SvgSheet::Parse(text.str(), std::string(sheetName), *file, error);
    if (!error.empty()) Log::Error("{}", error);
    if (!sheet) {
        missing_.emplace(sheetName);
        return nullptr;
    }
    sheet->SetWantedScale(step_);
    sheet->persistent = kept_.contains(sheetName);
    SvgSheet& loaded = *sheets_.emplace(std::string(sheetName), std::move(sheet)).first->second;
    return loaded.Cell(cell);
}

SvgSheet* Assets::SpriteCache::Sheet(std::string_view name) const {
    auto it = sheets_.find(name);
    return it == sheets_.end() ? nullptr : it->second.get();
}

void Assets::SpriteCache::KeepAcrossScenes(std::string_view sheet) {
    kept_.emplace(sheet);
    if (SvgSheet* s = Sheet(sheet)) s->persistent = true;
}

void Assets::SpriteCache::Release() {
    std::erase_if(sheets_, [](const auto& entry) { return !entry.second->persistent; });
}

void Assets::SpriteCache::SetScreenScale(float screenScale) {
    const float step = StepFor(screenScale);
    if (step == step_) return;
    step_ = step;
    for (auto& [name, sheet] : sheets_)
        sheet->SetWantedScale(step_);
}

void Assets::SpriteCache::PrepareForDraw() {
    for (auto& [name, sheet] : sheets_)
        sheet->EnsureRaster();
}

std::vector<Assets::SpriteCache::SheetStats> Assets::SpriteCache::Stats() const {
    std::vector<SheetStats> out;
    for (const auto& [name, sheet] : sheets_) {
        const Texture& t = sheet->ColorTexture();
        out.push_back(
            {name, t.Width(), t.Height(), sheet->RasterScale(), sheet->RasterMilliseconds(), sheet->RasterCount()});
    }
    return out;
}

float Sprite::AlphaAt(vec2 normalized) const {
    if (sheet) sheet->EnsureRaster();
    if (!texture) return 1;
    const float u = uv.x + std::clamp(normalized.x, 0.0f, 1.0f) * uv.w;
    const float v = uv.y + (1 - std::clamp(normalized.y, 0.0f, 1.0f)) * uv.h;
    return texture->AlphaAt(u, v);
}

const Texture* Sprite::GreyTexture() const {
    return sheet ? &sheet->GreyTexture() : texture;
}

const Texture* Sprite::WhiteTexture() const {
    return sheet ? &sheet->WhiteTexture() : texture;
}

}  // namespace engine
