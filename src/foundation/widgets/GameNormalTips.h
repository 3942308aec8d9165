#pragma once
// A message pop-up with an OK button. OK pops the box down and hides the pop-up; it is not destroyed.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <string>

namespace engine {
class Text;
}

namespace ladle {

class GameNormalTips final : public Popup {
public:
    void SetData(const std::string& msg);

protected:
    engine::Node& PopTarget() override;
    bool UsesMask() const override { return false; }
    void OnBack() override { OnOk(); }

private:
    void OnCreate() override;
    void OnOk();

    engine::Ref<engine::Button> btn_Ok;
    engine::Ref<engine::Text> txt_Info;
    engine::Ref<engine::Node> trans_Background;
};

}  // namespace ladle
