#pragma once
// The customers of an event level. Only what the loss screens call is here so far.

#include "kitchen/GuestManager.h"

namespace ladle {

class ActivityGuestManager : public GuestManager {
public:
    /// The customer manager of the event level, or null.
    static ActivityGuestManager* Instance() { return nullptr; }
};

}  // namespace ladle
