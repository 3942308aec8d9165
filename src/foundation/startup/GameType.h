#pragma once

namespace ladle {

/// The kind of play in progress, set before a level is loaded.
enum class GameType { None = 0, NormalGame = 1, ActivityGame = 2, Holiday = 3 };

}  // namespace ladle
