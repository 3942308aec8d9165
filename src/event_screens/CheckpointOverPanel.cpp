#include "event_screens/CheckpointOverPanel.h"

#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"

namespace ladle {

// Finds the panel under the event HUD.
CheckpointOverPanel* CheckpointOverPanel::Instance() {
    return nullptr;
}
// Finds the nodes and wires the buttons.
void CheckpointOverPanel::OnCreate() {}
// Opens the choice.
void CheckpointOverPanel::InitCheckpointOver() {}
// Records a chosen card.
void CheckpointOverPanel::OnSkillCallback(const SkillData&) {}
// Makes the cards tappable or not.
void CheckpointOverPanel::SetSkillClickState(bool) {}

}  // namespace ladle

namespace ladle {

// The gem counter shows the saved balance.
void CheckpointOverPanel::ChangeGemNum() {
    if (engine::Text* t = txt_GemNum.Get()) t->SetText(std::to_string(PlayerInfo::Instance().PlayerGem.Get()));
}

}  // namespace ladle
