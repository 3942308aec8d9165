/*
 * Picks distinct entries at random, favouring heavier ones. Each public pick refuses an impossible
 * count, gathers the weights in the order of its input and lets BestScores rank the indices, which
 * are then turned back into rows or keys. Results come in order of score, best first. The pick of
 * ad videos bounds its draw by the plain sum of weights, the other two by a sum with one added per
 * entry.
 */
#include "foundation/services/WeightRandomHelper.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"

#include <algorithm>
#include <random>

namespace ladle {

namespace {

/// The indices of the `count` best scores, scores being weight + a draw from 0 to bound - 1 + 1.
std::vector<std::size_t> BestScores(const std::vector<int>& weights, long long bound, int count) {
    // A fresh generator per pick takes one value from the App's source, however many entries are
    // scored.
    std::mt19937 generator(static_cast<std::uint32_t>(WeightRandomHelper::GetRandomSpeed()));
    std::vector<std::pair<std::size_t, long long>> scored;
    scored.reserve(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // A bound of 0 would make the distribution's range invalid; without a draw the weights
        // alone decide.
        const long long draw = bound <= 0 ? 0 : std::uniform_int_distribution<long long>(0, bound - 1)(generator);
        scored.emplace_back(i, weights[i] + draw + 1);
    }
    // Stable, so equal scores keep the order of the input.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::size_t> best;
    best.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Needs count to be at most the number of weights, which the callers ensure through Refused.
    for (int k = 0; k < count; ++k)
        best.push_back(scored[static_cast<std::size_t>(k)].first);
    return best;
}

/// The sum of every weight plus one, so that the draw spans more than the weights alone.
long long SumPlusOne(const std::vector<int>& weights) {
    // Weights 5, 0, 3 give 6 + 1 + 4 = 11, so draws run from 0 to 10. With weights all 0 the bound
    // is still the number of entries, and the pick stays random.
    long long sum = 0;
    for (int w : weights)
        sum += static_cast<long long>(w) + 1;
    return sum;
}

// A count of 0 is accepted and gives an empty list; a count equal to the size gives all entries,
// ranked.
bool Refused(std::size_t size, int count) {
    return count < 0 || static_cast<std::size_t>(count) > size;
}

template <class T>
std::vector<const T*> Pick(const std::vector<const T*>& list, const std::vector<std::size_t>& indices) {
    std::vector<const T*> out;
    out.reserve(indices.size());
    for (std::size_t i : indices)
        out.push_back(list[i]);
    return out;
}

}  // namespace

std::optional<std::vector<const GamblingData*>> WeightRandomHelper::RandomTurntableWithRotate(
    const std::vector<const GamblingData*>& list, int count) {
    if (Refused(list.size(), count)) return std::nullopt;
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const GamblingData* row : list)
        weights.push_back(row->note);
    return Pick(list, BestScores(weights, SumPlusOne(weights), count));
}

std::optional<std::vector<const GlableData*>> WeightRandomHelper::RandomGlobeDataByWeight(
    const std::vector<const GlableData*>& list, int count) {
    if (Refused(list.size(), count)) return std::nullopt;
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const GlableData* row : list) {
        std::optional<int> weight = ParseConditionWeight(row->value);
        if (!weight) {
            engine::Log::Error("{} \"{}\" has no weight (a fourth field)", row->key, row->value);
            // One unreadable weight cancels the whole pick. Merely skipping the row would shift
            // the later weights against the indices of the list.
            return std::nullopt;
        }
        weights.push_back(*weight);
    }
    return Pick(list, BestScores(weights, SumPlusOne(weights), count));
}

std::optional<std::vector<std::string>> WeightRandomHelper::RandomAdVideoWithRotate(
    const OrderedMap<std::string, int>& map, int count) {
    if (Refused(map.Size(), count)) return std::nullopt;
    std::vector<int> weights;
    long long sum = 0;
    for (const auto& [key, weight] : map) {
        weights.push_back(weight);
        sum += weight;
    }
    std::vector<std::string> keys;
    for (std::size_t i : BestScores(weights, sum, count))
        keys.push_back((map.begin() + static_cast<std::ptrdiff_t>(i))->first);
    return keys;
}

std::int32_t WeightRandomHelper::GetRandomSpeed() {
    // Keeps the low 32 bits; BestScores casts back to unsigned, so a negative seed loses nothing.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::app().Rand().Next()));
}

}  // namespace ladle
