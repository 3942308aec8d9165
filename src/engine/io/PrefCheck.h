#pragma once
// What the preference store asks of the program that owns its values: the engine stores texts and numbers, the
// program knows which keys it reads and in what form. With a check the store refuses a file that this build may
// not use, mends values it cannot read from the copies it keeps, and copies only what reads whole.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// A damaged value's replacement: nothing drops the key, so that its default is read; `fromCopy` is the place in
/// the copies (newest first) of the copy it came from, -1 when none gave anything.
struct PrefMend {
    std::optional<PrefValue> value;
    int fromCopy = -1;
};

class PrefCheck {
public:
    virtual ~PrefCheck() = default;
    /// Why this build may not use a store holding `values` (it was written with another key); empty when it may.
    /// Asked before anything is written.
    virtual std::string Refusal(const PrefValues& values) = 0;
    /// What an admitted store must gain (such as a check value an older store lacks).
    virtual PrefValues Stamps(const PrefValues& values) = 0;
    /// Whether the value of `key` reads as its type; null is a row the store cannot hold (a blob, a null). Keys
    /// the program does not know are good.
    virtual bool IsGood(std::string_view key, const PrefValue* value) = 0;
    /// What to keep in the place of a damaged value, from what of it still reads and from `copies`, newest first
    /// (null where a copy lacks the key).
    virtual PrefMend Mend(std::string_view key, const PrefValue* damaged, std::span<const PrefValue* const> copies) = 0;
};

}  // namespace engine
