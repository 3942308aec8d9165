#pragma once
// Warms a scene that is being loaded behind a loading screen, a batch each frame while the load is held back, so
// that its first frame finds its sprite sheets read and, in a window, drawn: the sprites of the images that will
// show are looked up, which reads their sheets (in a window a sheet starts drawing on other threads once it is
// read, and goes on drawing while the loading screen finishes).

#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Image;
class Node;
struct Assets;

class SceneWarmer {
public:
    explicit SceneWarmer(std::size_t imagesPerStep = 160);
    /// One step over a built scene's roots (`first` on the first call of a load): the share done, 0 to 1.
    float Step(const std::vector<std::unique_ptr<Node>>& roots, bool first);

private:
    std::size_t imagesPerStep_;
    std::vector<Ref<Image>> images_;
    std::size_t next_ = 0;
};

}  // namespace engine
