#pragma once
// The privacy notice: a new player must agree to it before the first level starts.

#include "engine/scene/Component.h"

namespace ladle {

class PrivacyPolicyPanel final : public engine::Component {
public:
    /// Shows (true) or hides the notice.
    void Show(bool show);
};

}  // namespace ladle
