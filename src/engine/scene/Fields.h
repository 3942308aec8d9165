#pragma once
// A component's designer-facing fields, declared once and used for reading templates and for copying.
//
// A component lists its fields in Fields():
//     void Fields(FieldVisitor& f) override { f("color", color_); f("sprite", spriteName_); }
// Templates set them from XML attributes, and a deep copy of a live node copies them (and nothing else,
// so run-time state starts fresh in the copy). A Ref<Node> field is written as a path relative to the
// component's node and resolved once the whole tree is built.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, vec2& value) = 0;
    virtual void Visit(std::string_view name, vec3& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, Ref<Node>& value) = 0;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if constexpr (std::is_enum_v<T>) {
            int v = static_cast<int>(value);
            Visit(name, v);
            value = static_cast<T>(v);
        } else {
            Visit(name, value);
        }
    }
};

/// Field values as text, keyed by field name: what an XML element's attributes give.
using FieldTexts = std::map<std::string, std::string, std::less<>>;

/// Parses texts into fields; a node field is resolved relative to `self` (which must already be in its tree).
/// Malformed values are reported through `onError(field, text)`. The names of the texts that some field took
/// are added to `taken` when given (they view the keys of `texts`).
void ReadFields(class Component& component, const FieldTexts& texts,
                const std::function<void(std::string_view, std::string_view)>& onError,
                std::vector<std::string_view>* taken = nullptr);
/// Writes every field of a component as text (a node field as a path relative to its node).
FieldTexts WriteFields(class Component& component);

}  // namespace engine
