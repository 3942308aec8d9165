#pragma once
// Gift-code redemption, opened from the settings: the player types a code, it is checked here and handed to the
// platform's gift-code service, whose answer comes later and ends in a result pop-up (GiftCodeTips).

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class InputField;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class GameGiftCode final : public Popup {
public:
    static constexpr int PlaceholderText = 12203;
    static constexpr int NoWebClockText = 12210;
    static constexpr float TipsLineSize = 4.3f;
    /// The result of a code refused here: empty, or holding a comma, which would break the replies that echo it.
    static constexpr const char* RefusedCode = "1";

    /// The menu's gift-code panel, or null (with an error).
    static GameGiftCode* Instance();
    /// Opens the panel with an empty field.
    void Show();
    /// The code to send for what was typed: trimmed of white space; none when it must be refused.
    static std::optional<std::string> CodeToSend(std::string_view typed);
    /// The next button: checks the code and sends it.
    void OnNextClick();
    void OnCloseClick();

    engine::Ref<engine::InputField> input_GameCode;
    engine::Ref<engine::Text> txt_InputPlaceholder;
    engine::Ref<engine::Button> btn_Next;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Node> trans_Background;

protected:
    engine::Node& PopTarget() override;
    bool TakesBackKey() const override { return false; }

private:
    void OnCreate() override;

    static inline engine::Ref<GameGiftCode> _instance;
};

}  // namespace ladle
