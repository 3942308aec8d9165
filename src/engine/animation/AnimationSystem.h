#pragma once
// Advances rigs and particles once a frame.

namespace engine {

class AnimationSystem {
public:
    void Update(float) {}
};

}  // namespace engine
