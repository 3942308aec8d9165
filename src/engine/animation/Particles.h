#pragma once
// A particle emitter: sprites thrown out from the node, falling, growing or shrinking and fading as they age.
//
//     <Particles sprite="fx/Steam" rate="6" lifetime="1.2" speed="40" direction="90" spread="30"
//                gravity="0,20" startSize="24" endSize="60" startColor="#ffffffc0" endColor="#ffffff00"/>
//
// Sizes, speeds and gravity are in canvas pixels (see Rig for how they map to world space); the direction is
// in degrees counter-clockwise from +x, with particles spread evenly over `spread` degrees around it.
// Simulated in world space, particles stay where they were thrown when the emitter moves; otherwise they move
// with it. Random choices come from a generator seeded from the App's, so one seed gives one picture.
//
// An emitter on a child node of another one is its companion (sparks under smoke, say): Play, Pause and Stop
// of the parent reach it too, so whoever drives the parent drives the whole effect.

#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine {

class Sprite;

class Particles final : public Graphic {
public:
    /// Starts emitting: the burst at once, then `rate` a second. After Pause it carries on where it stood.
    void Play();
    /// Freezes emission and every particle.
    void Pause();
    /// Stops emitting; particles already out live on, unless `clear` removes them now.
    void Stop(bool clear = false);
    /// Emitting at a rate above 0, or particles of this play still alive; and not paused.
    bool IsPlaying() const;
    int Count() const { return static_cast<int>(particles_.size()); }
    /// Where the particles are: canvas pixels in the node's frame, or world units when simulated in world space.
    std::vector<vec2> Positions() const;

    void Fields(FieldVisitor& f) override;
    void Draw(DrawList& list) override;
    /// Advances by dt seconds of game time. Called by AnimationSystem.
    void Animate(float dt);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        vec2 position{0, 0};  // canvas pixels in the node's frame, or world units when simulated in world space
        vec2 velocity{0, 0};
        float age = 0;
        float unit = 1;  // world units per canvas pixel at birth, for world simulation
    };

    void Emit(int count);
    bool IsPlayingIgnoringPause() const;
    /// Calls `action` on the emitters of the direct child nodes.
    template <class Action>
    void ForCompanions(Action action);

    // designer fields
    std::string sprite_;
    float rate_ = 10;
    int burst_ = 0;
    float lifetime_ = 1;
    float speed_ = 50;
    float speedSpread_ = 0;
    float direction_ = 90;
    float spread_ = 0;
    vec2 gravity_{0, 0};
    float startSize_ = 16;
    float endSize_ = 16;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool worldSpace_ = false;
    int maxParticles_ = 100;

    Random random_;
    std::vector<Particle> particles_;
    float pending_ = 0;  // emission owed, in particles
    bool emitting_ = false;
    bool paused_ = false;
    Ref<Sprite> spriteRef_;
};

}  // namespace engine
