/*
 * Emits, moves and draws sprite particles for one node. While enabled, the emitter is registered
 * with the AnimationSystem, whose Animate call ages the particles and turns the rate into new
 * ones; Draw only reads the result. Emit fixes each particle's starting state in either node or
 * world coordinates, and Animate and Draw must both follow that choice.
 */
#include "engine/animation/Particles.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

namespace {
constexpr float DegreesToRadians = 3.14159265358979f / 180;
}

void Particles::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("sprite", sprite_);
    f("rate", rate_);
    f("burst", burst_);
    f("lifetime", lifetime_);
    f("speed", speed_);
    f("speedSpread", speedSpread_);
    f("direction", direction_);
    f("spread", spread_);
    f("gravity", gravity_);
    f("startSize", startSize_);
    f("endSize", endSize_);
    f("startColor", startColor_);
    f("endColor", endColor_);
    f("worldSpace", worldSpace_);
    f("maxParticles", maxParticles_);
}

void Particles::OnCreate() {
    random_.Seed(app().LookRand().Next());
}

void Particles::OnEnable() {
    app().Animation().Add(*this);
}

void Particles::OnDisable() {
    // Unlike OnEnable, this allows for there being no current App, in which case there is nothing
    // to leave.
    if (App* a = App::Current()) a->Animation().Remove(*this);
}

// Goes one level down, but Play, Pause and Stop call it again on each companion, so a chain of
// emitters is reached until a node without one breaks it. The action must not add or remove child
// nodes during the walk.
template <class Action>
void Particles::ForCompanions(Action action) {
    for (const std::unique_ptr<Node>& child : GetNode().Children())
        if (Particles* companion = child->Get<Particles>()) action(*companion);
}

void Particles::Play() {
    ForCompanions([](Particles& p) { p.Play(); });
    // Resuming needs something to resume: when a paused emitter has no particles and no rate, Play
    // starts afresh with a new burst.
    const bool resuming = paused_ && IsPlayingIgnoringPause();
    paused_ = false;
    if (resuming) return;
    emitting_ = true;
    // Playing again without a pause keeps the particles already out and adds another burst.
    pending_ = 0;
    Emit(burst_);
}

void Particles::Pause() {
    ForCompanions([](Particles& p) { p.Pause(); });
    paused_ = true;
}

void Particles::Stop(bool clear) {
    ForCompanions([clear](Particles& p) { p.Stop(clear); });
    emitting_ = false;
    paused_ = false;
    pending_ = 0;
    if (clear) particles_.clear();
}

bool Particles::IsPlaying() const {
    return !paused_ && IsPlayingIgnoringPause();
}

bool Particles::IsPlayingIgnoringPause() const {
    return (emitting_ && rate_ > 0) || !particles_.empty();
}

std::vector<vec2> Particles::Positions() const {
    std::vector<vec2> out;
    out.reserve(particles_.size());
    for (const Particle& p : particles_)
        out.push_back(p.position);
    return out;
}

void Particles::Emit(int count) {
    const Affine toWorld = GetNode().LocalToWorld();
    const float k = AnimationSystem::LocalUnitsPerPixel(GetNode());
    // Particles over the cap are dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        // `spread` is the full width, so direction 90 with spread 30 gives 75 to 105 degrees,
        // while speedSpread applies in full to each side: 50 with 10 gives 40 to 60.
        const float angle =
            (direction_ + (spread_ > 0 ? random_.Range(-spread_ / 2, spread_ / 2) : 0)) * DegreesToRadians;
        const float speed = speed_ + (speedSpread_ > 0 ? random_.Range(-speedSpread_, speedSpread_) : 0);
        const vec2 velocity = vec2(std::cos(angle), std::sin(angle)) * speed;
        Particle p;
        if (worldSpace_) {
            p.position = toWorld.Apply({0, 0});
            p.velocity = toWorld.ApplyVector(velocity * k);
            // The determinant is the area scale, so its root is the mean length scale: a node
            // scaled by 2 both ways has determinant 4 and doubles the unit.
            p.unit = k * std::sqrt(std::abs(toWorld.Determinant()));
        } else {
            p.velocity = velocity;
        }
        particles_.push_back(p);
    }
}

void Particles::Animate(float dt) {
    if (paused_) return;
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age >= lifetime_) return true;
        // Gravity is converted by the unit taken at birth, so rescaling the emitter later does not
        // affect particles already out. In node space the unit stays 1.
        p.velocity += gravity_ * p.unit * dt;
        p.position += p.velocity * dt;
        return false;
    });
    if (!emitting_ || rate_ <= 0) return;
    // Carries the fraction between frames: at rate 10 and 0.016 s a frame, 0.16 is added each
    // time, and the seventh frame emits one particle and keeps 0.12.
    pending_ += rate_ * dt;
    const int count = static_cast<int>(pending_);
    pending_ -= static_cast<float>(count);
    // Comes after the ageing pass, so new particles are first drawn at age 0 in their starting
    // place.
    Emit(count);
}

void Particles::Draw(DrawList& list) {
    if (particles_.empty() || sprite_.empty()) return;
    if (!spriteRef_) spriteRef_ = app().GetAssets().GetSprite(sprite_);
    const Sprite* sprite = spriteRef_.Get();
    // A width of 0 would break the aspect division below.
    if (!sprite || sprite->size.x <= 0) return;
    const float k = AnimationSystem::LocalUnitsPerPixel(GetNode());
    // Node-space particles are in canvas pixels, so k turns them into local units before the
    // node's transform; world-space ones skip both.
    const Affine local = list.WorldToWindow() * GetNode().LocalToWorld() * Affine::Trs({0, 0}, 0, {k, k});
    const Affine& world = list.WorldToWindow();
    const float aspect = sprite->size.y / sprite->size.x;
    const Color tint = DrawColor().WithAlpha(DrawColor().a * list.GroupAlpha());
    const Rect& uv = sprite->uv;  // y down
    // Same corner order as `corners` below; changing one alone would turn or mirror the sprite.
    const vec2 uvs[4] = {{uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}};
    for (const Particle& p : particles_) {
        const float t = lifetime_ > 0 ? std::clamp(p.age / lifetime_, 0.0f, 1.0f) : 1;
        // Size is the width; height follows the aspect. At age 0.3 of 1.2, t is 0.25, so 24 to 60
        // gives 33.
        const float size = (startSize_ + (endSize_ - startSize_) * t) * (worldSpace_ ? p.unit : 1);
        const vec2 half = vec2(size, size * aspect) / 2.0f;
        const Affine& m = worldSpace_ ? world : local;
        const vec2 corners[4] = {m.Apply(p.position - half), m.Apply(p.position + vec2(-half.x, half.y)),
                                 m.Apply(p.position + half), m.Apply(p.position + vec2(half.x, -half.y))};
        list.Quad(sprite->texture, corners, uvs, Lerp(startColor_, endColor_, t) * tint);
    }
}

}  // namespace engine
