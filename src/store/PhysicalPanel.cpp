#include "store/PhysicalPanel.h"

namespace ladle {

void PhysicalPanel::InitPhysicalPanel() {}  // Built with the lose flow.

}  // namespace ladle
