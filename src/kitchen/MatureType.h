#pragma once
// The cooking state of a plate, or of a machine that cooks by itself.

namespace ladle {

/// None: nothing on it (or a finished dish being built); Production: cooking; Mature: done and waiting;
/// Pasty: burnt; Used: handed to a customer.
enum class MatureType { None = 0, Production = 1, Mature = 2, Pasty = 3, Used = 4 };

}  // namespace ladle
