#include "engine/animation/AnimationSystem.h"
#include "engine/ui/Canvas.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/core/Guard.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

#include <cstring>
#include <typeinfo>

namespace engine {

template <class T>
void AnimationSystem::Registry<T>::Add(T& item) {
    Remove(item);
    added.emplace_back(&item);
}

template <class T>
void AnimationSystem::Registry<T>::Remove(T& item) {
    // Emptied in place: the list may be being walked. Update drops the empty entries.
    for (auto& ref : live)
        if (ref == &item) ref.Reset();
    std::erase_if(added, [&](const Ref<T>& ref) { return ref == &item; });
}

template <class T>
int AnimationSystem::Registry<T>::Count() const {
    int n = 0;
    for (const auto& ref : live)
        n += ref ? 1 : 0;
    for (const auto& ref : added)
        n += ref ? 1 : 0;
    return n;
}

template <class T>
void AnimationSystem::Registry<T>::Merge() {
    std::erase_if(live, [](const Ref<T>& ref) { return !ref; });
    for (auto& ref : added)
        if (ref) live.push_back(ref);
    added.clear();
}

template <class T>
template <class F>
void AnimationSystem::Registry<T>::Each(F&& fn) {
    // Indexes, not iterators: nothing is added to `live` meanwhile, but entries may be emptied.
    for (std::size_t i = 0; i < live.size(); ++i)
        if (T* item = live[i].Get()) fn(*item);
}

void AnimationSystem::Update(float dt) {
    rigs_.Merge();
    particles_.Merge();
    rigs_.Each([dt](Rig& rig) { Guarded(&rig, [&] { rig.Animate(dt); }); });
    particles_.Each([dt](Particles& p) { Guarded(&p, [&] { p.Animate(dt); }); });
}

void AnimationSystem::Add(Rig& rig) {
    rigs_.Add(rig);
}
void AnimationSystem::Remove(Rig& rig) {
    rigs_.Remove(rig);
}
void AnimationSystem::Add(Particles& particles) {
    particles_.Add(particles);
}
void AnimationSystem::Remove(Particles& particles) {
    particles_.Remove(particles);
}
int AnimationSystem::RigCount() const {
    return rigs_.Count();
}
int AnimationSystem::ParticlesCount() const {
    return particles_.Count();
}

float AnimationSystem::LocalUnitsPerPixel(const Node& node) {
    // Under a canvas, local units are canvas pixels already; in the world a rig's pixels are 1/72 unit.
    return node.GetInParent<Canvas>() ? 1 : 1 / Screen::PixelsPerUnit;
}

}  // namespace engine
