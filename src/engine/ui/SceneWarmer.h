#pragma once
// Warms a scene that is being loaded behind a loading screen, a share each frame, so that its first frame finds
// its sprite sheets read and, in a window, drawn: the sprites of the images that will show are looked up a batch
// at a time (which reads their sheets), and where sheets are drawn ahead on other threads the warmer then waits,
// frame by frame, for those drawings. The share it answers is what a loading bar can follow.

#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Image;
class Node;
class SvgSheet;
struct Assets;

class SceneWarmer {
public:
    /// `imagesPerStep` sprites are looked up each step; after `mostSteps` steps the scene counts as warm whatever
    /// is still drawing, so that a load never waits on it for long.
    SceneWarmer(Assets& assets, std::size_t imagesPerStep = 48, int mostSteps = 150);
    /// One step over a built scene's roots (`first` on the first call of a load): the share done, 0 to 1.
    float Step(const std::vector<std::unique_ptr<Node>>& roots, bool first);

private:
    Assets& assets_;
    std::size_t imagesPerStep_;
    int mostSteps_;
    int steps_ = 0;
    std::vector<Ref<Image>> images_;
    std::size_t next_ = 0;
    std::vector<SvgSheet*> sheets_;
};

}  // namespace engine
