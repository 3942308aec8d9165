#pragma once
// The rules of the event HUD that are plain arithmetic: the experience a level-up needs, how experience counts
// in, where the experience bar stands, and what a finished combo pays with the run's skills.

namespace ladle {

struct BuffData;

/// Buff types the event HUD and its panels apply.
inline constexpr int BuffCheaperLevel = 104;  ///< a level-up needs that share less experience
inline constexpr int BuffLongerCombo = 106;   ///< a combo is held that many seconds longer
inline constexpr int BuffComboBonus = 107;    ///< a combo that pays pays that many coins more
inline constexpr int BuffExtraCard = 115;     ///< a skill deal has one card more

/// The number a buff row carries (0 when its text is none).
double BuffValue(const BuffData& buff);

/// Experience for the next level: the row's condition, less the cheaper-level buff's share, rounded to the
/// nearest whole number with halves to the even one.
int NextLevelCondition(int condition, const BuffData* cheaperLevel);

struct ExpCount {
    int exp = 0;  ///< experience left
    bool levelUp = false;
};
/// Counts `exp` against `next`: one level-up at most, and none when `next` is 0 or less.
ExpCount CountExp(int exp, int next);

/// Local y of the bar's filling for `exp` of `next` (`full` at the top); full when nothing is needed.
float ExpBarY(int exp, int next, float full);

/// Coins a finished combo pays: the table's `coins` (more than 0) plus the combo-bonus buff; 0 or less pays
/// nothing.
int ComboAward(int coins, const BuffData* comboBonus);

}  // namespace ladle
