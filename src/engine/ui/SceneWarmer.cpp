/*
 * Looks up sprites in batches so the work spreads over several steps. The first step only collects
 * images and resets the position; later steps continue from there until the share reaches 1.
 */
#include "engine/ui/SceneWarmer.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

// A batch of zero would never advance, so at least one image is taken.
SceneWarmer::SceneWarmer(std::size_t imagesPerStep) : imagesPerStep_(std::max<std::size_t>(1, imagesPerStep)) {}

float SceneWarmer::Step(const std::vector<std::unique_ptr<Node>>& roots, bool first) {
    if (first) {
        // Only what will show: an inactive panel's images wait for its first opening, as they would anyway.
        images_.clear();
        next_ = 0;
        for (const auto& root : roots)
            if (root && root->ActiveSelf())
                for (Image* image : root->GetAllInChildren<Image>())
                    if (!image->SpriteName().empty()) images_.emplace_back(*image);
        return images_.empty() ? 1 : 0;
    }
    const std::size_t end = std::min(images_.size(), next_ + imagesPerStep_);
    // An image destroyed since collection is skipped but still counted, so progress reaches 1.
    for (; next_ < end; ++next_)
        if (const Image* image = images_[next_].Get()) image->GetSprite();
    return images_.empty() ? 1 : static_cast<float>(next_) / static_cast<float>(images_.size());
}

}  // namespace engine
