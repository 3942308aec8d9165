/*
 * Stateless arithmetic: each result follows from the arguments alone, and a null buff pointer
 * means that the buff does not apply.
 */
#include "event_screens/EventHudRules.h"

#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"

#include <cmath>
#include <cstdlib>

namespace ladle {

double BuffValue(const BuffData& buff) {
    return ParseNumber(buff.buffAbility).value_or(0);
}

int NextLevelCondition(int condition, const BuffData* cheaperLevel) {
    if (!cheaperLevel) return condition;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint((1 - BuffValue(*cheaperLevel)) * condition));
}

ExpCount CountExp(int exp, int next) {
    if (next <= 0 || exp < next) return {exp, false};
    // The surplus is kept: 250 against 100 leaves 150 with one level-up.
    return {exp - next, true};
}

float ExpBarY(int exp, int next, float full) {
    if (next <= 0) return full;
    return std::fabs(static_cast<float>(exp) / static_cast<float>(next)) * full;
}

int ComboAward(int coins, const BuffData* comboBonus) {
    if (coins <= 0) return 0;
    // The cast drops any fraction: a buff of 2.9 adds 2 coins.
    return comboBonus ? coins + static_cast<int>(BuffValue(*comboBonus)) : coins;
}

}  // namespace ladle
