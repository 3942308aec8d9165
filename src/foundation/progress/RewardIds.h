#pragma once
// The ids of a reward string's entries; any id not named here is a chef's fragments (that chef's id).

namespace ladle::Reward {

inline constexpr int Coins = 1;
inline constexpr int Gems = 2;
// The level boosters.
inline constexpr int Thermostat = 11;
inline constexpr int DoubleScore = 12;
inline constexpr int FastCooker = 13;
inline constexpr int AutomaticService = 14;
// The continue items.
inline constexpr int MoreTime = 21;
inline constexpr int MoreCustomers = 22;
inline constexpr int SecondChance = 23;
/// Minutes of unlimited lives.
inline constexpr int UnlimitedLivesMinutes = 31;
// The holiday tickets and points are HolidayManager::Halloween_Ticket and Halloween_Integral.

/// The boosters and continue items a new player starts with, 3 of each.
inline constexpr int StartingItems[] = {Thermostat, DoubleScore,   FastCooker,  AutomaticService,
                                        MoreTime,   MoreCustomers, SecondChance};
inline constexpr int StartingItemCount = 3;

}  // namespace ladle::Reward
