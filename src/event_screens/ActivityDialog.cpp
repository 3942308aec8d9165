#include "event_screens/ActivityDialog.h"

namespace ladle {

void ActivityDialog::OnCreate() {}

}  // namespace ladle
