#pragma once
// Where the menu bar's edge groups are.

namespace ladle {

enum class HoldIsOn : int {
    /// In place.
    Shrinkage = 0,
    /// Slid out while a pop-up is open.
    Expansion = 1,
};

}  // namespace ladle
