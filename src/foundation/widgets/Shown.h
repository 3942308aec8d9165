#pragma once
// Showing, hiding and writing the objects of a panel that a template may lack: a missing object is left alone.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace ladle {

inline void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

inline void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetNode().SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    SetShown(ref.Get(), shown);
}

/// The object is there and shown itself (its parents aside).
inline bool IsShown(const engine::Node* node) {
    return node && node->ActiveSelf();
}

inline bool IsShown(const engine::Component* component) {
    return component && component->GetNode().ActiveSelf();
}

template <class T>
bool IsShown(const engine::Ref<T>& ref) {
    return IsShown(ref.Get());
}

/// Shows or hides the object at `path` under `root`.
inline void SetShownAt(const engine::Node* root, std::string_view path, bool shown) {
    if (root) SetShown(root->Find(path), shown);
}

/// Writes `value` into a text (any component with SetText) that may be missing.
template <class T>
void SetText(const engine::Ref<T>& ref, const std::string& value) {
    if (T* t = ref.Get()) t->SetText(value);
}

}  // namespace ladle
