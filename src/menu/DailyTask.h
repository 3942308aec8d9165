#pragma once
// The daily tasks of the menu bar. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class DailyTask final : public engine::Component {
public:
    /// Switches the daily tasks to the next day.
    void ChangeTwoDay();
    /// Folds the task card away.
    void HideInfo();
    /// Every task of the day is done and its finished mark shows.
    bool Finished() const;
};

}  // namespace ladle
