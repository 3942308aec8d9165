#pragma once
// An enumeration as a designer field written by name ("MiddleCenter", "Elastic") rather than by number.

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Visits `value` as its name from `names`; a name not in the table is reported and leaves the value as it was.
template <class E, std::size_t N>
void EnumField(FieldVisitor& f, std::string_view field, E& value,
               const std::array<std::pair<E, std::string_view>, N>& names) {
    std::string text;
    for (const auto& [v, name] : names)
        if (v == value) text = name;
    const std::string before = text;
    f(field, text);
    if (text == before) return;
    for (const auto& [v, name] : names) {
        if (name == text) {
            value = v;
            return;
        }
    }
    Log::Error("unknown value \"{}\" for field {}", text, field);
}

}  // namespace engine
