#pragma once
// The level driver of an event restaurant. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

struct Chapter;

class ActivityManager final : public engine::Component {
public:
    /// The driver of the event level being played, or null.
    static ActivityManager* Instance();
    /// Pauses (true) or resumes the event level.
    void GamePauseRestart(bool pause);
    /// Settles the event level: a missed target gets its second chance or continue offer, a reached one the
    /// win panel.
    void CheckGameWin();

    /// Sets or clears the settled flag.
    void ChangeGameStatus(bool gameSettlement) { ActivityGameSettlement = gameSettlement; }
    /// The end check after a continue that left nothing to play.
    void CheckNext() {}
    /// More time: the clock gains `timer` seconds and the level plays on.
    void AddGameRestTime(float) {}
    /// Burnt food reset, burning food starts its countdown again.
    void RetryBurnUp() {}
    bool ActivityGameSettlement = false;
    bool ActivityGamePause = false;
    float gameRestTime = 0;

    /// The event level's target counter and its level row.
    int targetNum = 0;
    const Chapter* chapter = nullptr;
    /// Event player level-ups still to be chosen as skills after the level.
    int IsNextLevel = 0;
};

}  // namespace ladle
