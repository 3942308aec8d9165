#pragma once
// The notice that the next restaurant is still to come: a line of text with an OK and a close button. The map
// opens it for a restaurant this build does not have yet, and the restaurant info panel when a gift box has
// opened the way to one. Both buttons close it with the click sound; the back key closes it with the close
// sound.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ladle {

class PleaseExpectPanel final : public Popup {
public:
    /// The notice of the menu scene, or null (with an error).
    static PleaseExpectPanel* Instance();
    /// Shows the notice over the dimming mask, with the menu bar slid away.
    void InitPleaseExpect();

    void OnFrame(float dt) override;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnClose;

protected:
    bool UsesMask() const override { return false; }

private:
    void OnCreate() override;
    void BindChildren();
    void OnOkClick();
    void OnCloseClick();
    void HideExpectPanel();

    static inline engine::Ref<PleaseExpectPanel> _instance;
};

}  // namespace ladle
