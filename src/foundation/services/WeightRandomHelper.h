#pragma once
// Weighted random picks. Every entry gets its weight plus a uniform draw below the sum of the weights, and the
// best scores win: weight shifts the odds, yet even an entry of weight 0 can be picked.

#include "foundation/tables/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ladle {

struct GamblingData;
struct GlableData;

class WeightRandomHelper final {
public:
    WeightRandomHelper() = delete;

    /// `count` lucky-box contents, weighed by `note`; nothing when count is negative or above the list's size.
    static std::optional<std::vector<const GamblingData*>> RandomTurntableWithRotate(
        const std::vector<const GamblingData*>& list, int count);
    /// `count` settings weighed by the fourth field of their weighted condition; nothing as above, or when a
    /// value has no weight.
    static std::optional<std::vector<const GlableData*>> RandomGlobeDataByWeight(
        const std::vector<const GlableData*>& list, int count);
    /// The keys of `count` entries weighed by their values.
    static std::optional<std::vector<std::string>> RandomAdVideoWithRotate(const OrderedMap<std::string, int>& map,
                                                                           int count);

    /// The seed of one pick: drawn from the App's random source, so one seed gives one run.
    static std::int32_t GetRandomSpeed();
};

}  // namespace ladle
