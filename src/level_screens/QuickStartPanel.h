#pragma once
// The quick restart of a level.

#include "engine/scene/Component.h"

namespace ladle {

class QuickStartPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static QuickStartPanel* Instance();
    /// Opens the panel and draws it from the level, the stock and the picks.
    void InitQuickStart();

private:
    static inline engine::Ref<QuickStartPanel> instance_;
};

}  // namespace ladle
