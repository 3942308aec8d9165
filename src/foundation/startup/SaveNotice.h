#pragma once
// Tells the player what happened to the save, in the game's language and in the game's own message box: what a
// damaged save got back and from when, and, once a streak, that progress cannot be saved and why. It lives on the
// persistent root and waits for a scene with a canvas (not the loading scene) to show its message on.

#include "engine/io/PrefStore.h"
#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class SaveNotice final : public engine::Component {
public:
    static SaveNotice& Instance();

    /// What the player is told of a recovery; empty when nothing was taken back.
    static std::string RecoveryText(const engine::PrefRecovery& recovery);
    /// What the player is told when writes fail.
    static std::string TroubleText(engine::WriteTrouble trouble);

    static constexpr int RestoredText = 60500;        // "... restored from the copy made on {0}."
    static constexpr int StartedAfreshText = 60501;   // "... the game starts afresh. The damaged file is kept as {0}."
    static constexpr int ValuesRestoredText = 60502;  // "{0} damaged saved values were restored from ... {1}."
    static constexpr int ValuesResetText = 60503;     // "{0} damaged saved values had no good copy ..."
    static constexpr int CannotSaveText = 60504;      // "Your progress cannot be saved: {0}. ..."
    static constexpr int DiskFullText = 60505;
    static constexpr int ReadOnlyText = 60506;
    static constexpr int WriteFailedText = 60507;
    static constexpr int SavedAgainText = 60508;

private:
    void OnFrame(float dt) override;
    /// Where a message goes in the current scene: its canvas, or the level's HUD; null while none serves.
    static engine::Node* MessageParent();

    int toldStreak_ = 0;
    bool toldTrouble_ = false;

    static inline engine::Ref<SaveNotice> instance_;
};

}  // namespace ladle
