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

    /// The event level's target counter and its level row.
    int targetNum = 0;
    const Chapter* chapter = nullptr;
    /// Event player level-ups still to be chosen as skills after the level.
    int IsNextLevel = 0;
};

}  // namespace ladle
