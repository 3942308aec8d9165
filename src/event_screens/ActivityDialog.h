#pragma once
// The one-button message box of an event level: a text and Confirm; after it has closed it runs the caller's
// action, which decides where the mask goes. It has no back-key handling.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ladle {

class ActivityDialog final : public engine::Component {
public:
    /// The dialog under the event HUD, or null (logged).
    static ActivityDialog* Instance();
    /// Shows `msg`; `finishAction` (may be empty) runs once the dialog has closed.
    void ShowDialog(const std::string& msg, std::function<void()> finishAction);
    void CloseDialog();
    void OnCloseClick();
    void OnConfirmClick();

    engine::Ref<engine::Button> mClose;
    engine::Ref<engine::Button> mConfirmBtn;
    engine::Ref<engine::Text> mMessage;
    std::function<void()> finishAction;

private:
    void OnCreate() override;

    PopWindow window_;
    static inline engine::Ref<ActivityDialog> instance_;
};

}  // namespace ladle
