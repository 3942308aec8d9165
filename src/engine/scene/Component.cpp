/*
 * Runs the life cycle of a component and passes its routines and timed calls to the App's
 * scheduler with the component as their owner. The Engine methods guard each hook with a flag, so
 * a repeated call from the engine does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::~Component() = default;

std::string Component::LogName() const {
    // typeid on the object gives the derived class, not Component.
    const std::string type = DemangledName(typeid(*this).name());
    return node_ ? node_->Path() + " (" + type + ")" : type;
}

void Component::LogMissingBinding(std::string_view path, std::string_view type) const {
    Log::Error("Missing binding in {}: no {} at \"{}\"", LogName(), type, path);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored even when no hook can run yet; EngineEnable and EngineDisable are called
    // only for a created component on an active node.
    if (!node_ || !node_->ActiveInHierarchy() || !created_) return;
    if (enabled) {
        EngineEnable();
    } else {
        EngineDisable();
    }
}

void Component::Destroy() {
    if (App* a = App::Current()) a->Scenes().QueueDestroy(*this);
}

void Component::EngineCreate() {
    if (created_ || destroyed_) return;
    // Set before the hook, here and in the methods below, so a hook that leads back here does not
    // run twice, and one that throws is not tried again.
    created_ = true;
    Guarded(this, [this] { OnCreate(); });
}

void Component::EngineEnable() {
    if (enabledHooked_ || !created_ || destroyed_) return;
    enabledHooked_ = true;
    Guarded(this, [this] { OnEnable(); });
}

void Component::EngineDisable() {
    // OnDisable runs only to match an earlier OnEnable.
    if (!enabledHooked_) return;
    enabledHooked_ = false;
    Guarded(this, [this] { OnDisable(); });
}

void Component::EngineStart() {
    if (started_) return;
    started_ = true;
    Guarded(this, [this] { OnStart(); });
}

void Component::EngineDestroy() {
    if (destroyed_) return;
    // OnDisable comes before OnDestroy. The destroyed flag then keeps the component from being
    // created or enabled again.
    EngineDisable();
    destroyed_ = true;
    if (created_) Guarded(this, [this] { OnDestroy(); });
    if (App* a = App::Current()) {
        // Stopped after OnDestroy, so that whatever the hook itself started ends too.
        a->Routines().StopAll(*this);
        a->Routines().CancelInvokes(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_ || !node_->ActiveInHierarchy()) {
        Log::Error("Can not start a routine on the inactive node {}", LogName());
        return {};
    }
    return app().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) app().Routines().Stop(handle.id);
    handle = {};
}

void Component::StopAllRoutines() {
    app().Routines().StopAll(*this);
}

bool Component::IsRunning(RoutineHandle handle) const {
    return handle && app().Routines().IsRunning(handle.id);
}

InvokeHandle Component::Invoke(std::function<void()> fn, float delay) {
    return app().Routines().Invoke(*this, std::move(fn), delay, 0);
}

InvokeHandle Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    // A rate of 0 is what Invoke passes for a single call, so a rate of zero or less becomes one
    // fixed step here.
    return app().Routines().Invoke(*this, std::move(fn), delay, rate > 0 ? rate : Time::FixedStep);
}

void Component::CancelInvoke(InvokeHandle& handle) {
    if (handle) app().Routines().CancelInvoke(handle.id);
    handle = {};
}

void Component::CancelInvokes() {
    app().Routines().CancelInvokes(*this);
}

}  // namespace engine
