#include "engine/ui/SceneWarmer.h"

#include "engine/io/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SvgSheet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

SceneWarmer::SceneWarmer(Assets& assets, std::size_t imagesPerStep, int mostSteps)
    : assets_(assets), imagesPerStep_(std::max<std::size_t>(1, imagesPerStep)), mostSteps_(mostSteps) {}

float SceneWarmer::Step(const std::vector<std::unique_ptr<Node>>& roots, bool first) {
    if (first) {
        // Only what will show: an inactive panel's images wait for its first opening, as they would anyway.
        images_.clear();
        sheets_.clear();
        next_ = 0;
        steps_ = 0;
        for (const auto& root : roots)
            if (root && root->ActiveSelf())
                for (Image* image : root->GetAllInChildren<Image>())
                    if (!image->SpriteName().empty()) images_.emplace_back(*image);
        return 0;
    }
    if (++steps_ >= mostSteps_) return 1;
    const std::size_t end = std::min(images_.size(), next_ + imagesPerStep_);
    for (; next_ < end; ++next_) {
        const Image* image = images_[next_].Get();
        const Sprite* sprite = image ? image->GetSprite() : nullptr;
        if (sprite && sprite->sheet && std::find(sheets_.begin(), sheets_.end(), sprite->sheet) == sheets_.end())
            sheets_.push_back(sprite->sheet);
    }
    const float looked = images_.empty() ? 1 : static_cast<float>(next_) / static_cast<float>(images_.size());
    Assets::SpriteCache& cache = assets_.Sprites();
    if (!cache.PaintAhead() || sheets_.empty()) return looked;
    // Drawn ahead (a window): each frame takes the drawings that are done; a sheet counts once it is drawn at the
    // screen's scale.
    const auto drawn = std::count_if(sheets_.begin(), sheets_.end(), [&](const SvgSheet* sheet) {
        return sheet->Rasterised() && sheet->RasterScale() == cache.Step() && !sheet->BeingPainted();
    });
    return (looked + static_cast<float>(drawn) / static_cast<float>(sheets_.size())) / 2;
}

}  // namespace engine
