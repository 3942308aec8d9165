#pragma once
// How a saved value is written as text before it is encrypted, and read back. Every form is independent of the
// device's locale: integers in decimal, flags as "True"/"False" (read in any case), floats with a decimal point,
// dates as MM/dd/yyyy HH:mm:ss. A text that does not parse reads as nothing, and the caller uses its default.

#include "engine/core/CivilTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

template <class T>
struct SavedCodec;

template <>
struct SavedCodec<int> {
    static std::string Format(int value);
    static std::optional<int> Parse(std::string_view text);
};

template <>
struct SavedCodec<bool> {
    static std::string Format(bool value);
    static std::optional<bool> Parse(std::string_view text);
};

template <>
struct SavedCodec<float> {
    static std::string Format(float value);
    static std::optional<float> Parse(std::string_view text);
};

template <>
struct SavedCodec<engine::CivilTime> {
    static std::string Format(engine::CivilTime value);
    static std::optional<engine::CivilTime> Parse(std::string_view text);
};

template <>
struct SavedCodec<std::string> {
    static std::string Format(std::string value) { return value; }
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

/// A list of ids written as each id followed by ",", read by splitting at "," and skipping empty items.
template <>
struct SavedCodec<std::vector<int>> {
    static std::string Format(const std::vector<int>& value);
    static std::optional<std::vector<int>> Parse(std::string_view text);
};

/// a + b, held at the ends of int instead of wrapping round.
int SaturatingAdd(int a, int b);

}  // namespace ladle
