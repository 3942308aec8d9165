#pragma once
// The persistent root object "GameManager" that survives scene changes, and the single instances that live
// on it as components. An instance is created on first use and kept in a handle, so that it reads as gone
// once the App that made it has ended.

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace ladle {

/// The root object "GameManager", created in the persistent scene on first use.
engine::Node& PersistentRoot();

/// The single T on the persistent root: created there on first use and remembered in `slot`.
template <class T>
T& PersistentInstance(engine::Ref<T>& slot) {
    if (T* existing = slot.Get()) return *existing;
    engine::Node& root = PersistentRoot();
    T* found = root.Get<T>();
    if (!found) found = &root.Add<T>();
    slot = found;
    return *found;
}

}  // namespace ladle
