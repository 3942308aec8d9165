#include "menu/DailyTask.h"

namespace ladle {

// The daily-task work draws the next day's tasks.
void DailyTask::ChangeTwoDay() {}

}  // namespace ladle
