#pragma once
// Text ids that the code names itself; every other text id comes from a table cell.

namespace ladle::TextId {

inline constexpr int OwnedCount = 8015;   ///< "Owned: {0}"
inline constexpr int HoursUnit = 8032;    ///< after a number of hours
inline constexpr int MinutesUnit = 8033;  ///< after a number of minutes
inline constexpr int TimeLimit = 10007;   ///< the clock target of a level
inline constexpr int Loading = 10108;     ///< above the loading bar

}  // namespace ladle::TextId
