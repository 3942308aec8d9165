#pragma once
// Advances rigs and particle emitters once a frame, in the order they became live. They register themselves
// while they are live (enabled on an active node); one that goes live during an update starts on the next.

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Node;
class Particles;
class Rig;

class AnimationSystem {
public:
    /// Advances everything live by dt seconds of game time.
    void Update(float dt);

    void Add(Rig& rig);
    void Remove(Rig& rig);
    void Add(Particles& particles);
    void Remove(Particles& particles);
    int RigCount() const;
    int ParticlesCount() const;

    /// How many of a node's local units make one canvas pixel: 1 under a canvas, 1/72 in world space.
    static float LocalUnitsPerPixel(const Node& node);

private:
    template <class T>
    struct Registry {
        std::vector<Ref<T>> live;
        std::vector<Ref<T>> added;  // went live during an update
        void Add(T& item);
        void Remove(T& item);
        int Count() const;
        /// Takes in what went live since the last update and drops what left.
        void Merge();
        template <class F>
        void Each(F&& fn);
    };

    Registry<Rig> rigs_;
    Registry<Particles> particles_;
};

}  // namespace engine
