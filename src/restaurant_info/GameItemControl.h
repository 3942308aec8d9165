#pragma once
// The booster row of the restaurant info panel's level info. Only what the info panel calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class GameItemControl final : public engine::Component {
public:
    /// Refreshes the four booster slots for the selected level (the booster work fills it).
    void Init() {}
    /// Hides the four slots when the panel has closed (the booster work fills it).
    void Close() {}
};

}  // namespace ladle
