#pragma once
// The check of the saved progress that the preference store runs at start and before each copy: the store must
// have been written with this build's key, and every key the game reads must hold a value of its type, within
// what the game can hold (no negative gems, no lives beyond the most there can be).

#include "engine/io/PrefCheck.h"

#include <memory>

namespace ladle {

class SaveCheck final : public engine::PrefCheck {
public:
    /// The plain key under which a store keeps the check value of its key.
    static constexpr const char* KeyCheckKey = "SAVEKEYCHECK";

    SaveCheck();

    std::string Refusal(const engine::PrefValues& values) override;
    engine::PrefValues Stamps(const engine::PrefValues& values) override;
    bool IsGood(std::string_view key, const engine::PrefValue* value) override;
    engine::PrefMend Mend(std::string_view key, const engine::PrefValue* damaged,
                          std::span<const engine::PrefValue* const> copies) override;
};

}  // namespace ladle
