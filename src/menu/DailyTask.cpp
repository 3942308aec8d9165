#include "menu/DailyTask.h"

namespace ladle {

// The daily-task work draws the next day's tasks.
void DailyTask::ChangeTwoDay() {}
// The daily-task work folds the card and tells when the day's tasks are done.
void DailyTask::HideInfo() {}
bool DailyTask::Finished() const {
    return false;
}

}  // namespace ladle
