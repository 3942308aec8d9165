#pragma once
// An enumeration as a designer field, written by name ("sliced", "MiddleCenter") or by number.

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Visits `value` as its name from `names` (pairs of value and name). A name (or number) not in the table is
/// reported and leaves the value as it was.
template <class E, class Names>
void EnumField(FieldVisitor& f, std::string_view field, E& value, const Names& names) {
    std::string text = std::to_string(static_cast<int>(value));
    for (const auto& [v, name] : names)
        if (v == value) text = name;
    const std::string before = text;
    f(field, text);
    if (text == before) return;
    for (const auto& [v, name] : names) {
        if (text == name || text == std::to_string(static_cast<int>(v))) {
            value = v;
            return;
        }
    }
    Log::Error("unknown value \"{}\" for field {}", text, field);
}

template <class E>
void EnumField(FieldVisitor& f, std::string_view field, E& value,
               std::initializer_list<std::pair<E, std::string_view>> names) {
    EnumField<E, std::initializer_list<std::pair<E, std::string_view>>>(f, field, value, names);
}

}  // namespace engine
