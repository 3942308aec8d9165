#pragma once
// The piggy-bank panel. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class PiggyPanel final : public engine::Component {
public:
    /// The piggy-bank panel of the menu, or null.
    static PiggyPanel* Instance();
    /// The time left of the piggy bank's window.
    void ChangeHasTimer(const std::string& text);
    /// Opens the piggy bank; isPopView when the pop-up queue opens it.
    void Show(bool isPopView);
};

}  // namespace ladle
