/*
 * Takes a typed gift code, trims it and hands it to NimSDK. Show opens the panel with an empty
 * field; the next button then checks the network time, passes the text through CodeToSend and
 * either shows the refusal or sends the query. The service's answer is not awaited here.
 */
#include "store/GameGiftCode.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/GameData.h"
#include "menu/MenuPanels.h"
#include "platform_bridge/NimSDK.h"

namespace ladle {

namespace {
// Only these ASCII blanks are trimmed; a non-breaking space counts as part of the code.
constexpr std::string_view Blanks = " \t\r\n\v\f";
}  // namespace

GameGiftCode* GameGiftCode::Instance() {
    return MenuPanel(_instance, MenuPanels::GameGiftCode);
}

void GameGiftCode::OnCreate() {
    engine::Node& root = GetNode();
    trans_Background = root.Find("Background");
    input_GameCode = Tools::Find<engine::InputField>(&root, "Background/Input_GitfCode");
    txt_InputPlaceholder = Tools::Find<engine::Text>(&root, "Background/Input_GitfCode/Placeholder");
    btn_Next = Tools::Find<engine::Button>(&root, "Background/Btn_Next");
    btn_Close = Tools::Find<engine::Button>(&root, "Background/Btn_Close");
    Bind(btn_Next.Get(), [this] { OnNextClick(); });
    Bind(btn_Close.Get(), [this] { OnCloseClick(); });
}

engine::Node& GameGiftCode::PopTarget() {
    if (engine::Node* box = trans_Background.Get()) return *box;
    return GetNode();
}

void GameGiftCode::Show() {
    Open();
    if (engine::Text* placeholder = txt_InputPlaceholder.Get())
        placeholder->SetText(GameData::Instance().GetLanguage(PlaceholderText));
    if (engine::InputField* input = input_GameCode.Get()) input->SetText("");
}

std::optional<std::string> GameGiftCode::CodeToSend(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return std::nullopt;
    // At least one character that is not blank exists here, so the last position is valid: for "
    // AB12 " first is 1 and last is 4, which gives a length of 4.
    const std::string_view code = typed.substr(first, typed.find_last_not_of(Blanks) - first + 1);
    // The service's replies are the code and other fields joined by commas: a comma in it would shift them.
    if (code.find(',') != std::string_view::npos) return std::nullopt;
    return std::string(code);
}

void GameGiftCode::OnNextClick() {
    SoundManager::Instance().Click();
    // Tested before the field is read, so without network time even an empty code gets this tip
    // and not the refusal.
    if (!NetWorkTime::Instance().CheckWork()) {
        TipsSystem::ShowTips(GetNode(), GameData::Instance().GetLanguage(NoWebClockText), TipsLineSize);
        return;
    }
    const engine::InputField* input = input_GameCode.Get();
    // A missing input field reads as empty text and is refused like it.
    const std::optional<std::string> code = CodeToSend(input ? input->GetText() : std::string());
    if (!code) return TipsSystem::ShowGiftCodeTips(GetNode(), RefusedCode, nullptr);
    NimSDK::Instance().QueryGameCode(*code);
}

void GameGiftCode::OnCloseClick() {
    SoundManager::Instance().Close();
    Close();
}

}  // namespace ladle
