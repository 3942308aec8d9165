/*
 * Polls the preference store on each frame and turns its state into at most one message at a time.
 * OnFrame compares the store's recovery record and trouble streak with what was last told, then
 * asks MessageParent for a node to show the message on. The news is marked as told only once such
 * a node exists, so it waits through scenes that have none.
 */
#include "foundation/startup/SaveNotice.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"

namespace ladle {

namespace {

constexpr const char* SceneCanvas = "Canvas";
constexpr const char* LevelCanvas = "GameUI";  // the level HUD's canvas, above the kitchen

std::string Text(int id) {
    return GameData::Instance().GetLanguage(id);
}

}  // namespace

SaveNotice& SaveNotice::Instance() {
    return PersistentInstance(instance_);
}

std::string SaveNotice::RecoveryText(const engine::PrefRecovery& recovery) {
    std::string out;
    auto add = [&out](std::string line) {
        if (!out.empty()) out += "\n";
        out += std::move(line);
    };
    if (!recovery.damagedAs.empty()) {
        add(recovery.copyMade ? FillPlaceholder(Text(RestoredText), "{0}", engine::PrefTimeText(*recovery.copyMade))
                              : FillPlaceholder(Text(StartedAfreshText), "{0}", recovery.damagedAs));
    }
    if (recovery.valuesRestored > 0) {
        // A missing time becomes the empty text, so "{1}" is still replaced and never reaches the
        // player as it stands.
        const std::string from = recovery.valuesFrom ? engine::PrefTimeText(*recovery.valuesFrom) : std::string();
        add(FillPlaceholder(FillPlaceholder(Text(ValuesRestoredText), "{0}", std::to_string(recovery.valuesRestored)),
                            "{1}", from));
    }
    if (recovery.valuesReset > 0)
        add(FillPlaceholder(Text(ValuesResetText), "{0}", std::to_string(recovery.valuesReset)));
    return out;
}

std::string SaveNotice::TroubleText(engine::WriteTrouble trouble) {
    const int reason = trouble == engine::WriteTrouble::DiskFull   ? DiskFullText
                       : trouble == engine::WriteTrouble::ReadOnly ? ReadOnlyText
                                                                   : WriteFailedText;
    return FillPlaceholder(Text(CannotSaveText), "{0}", Text(reason));
}

engine::Node* SaveNotice::MessageParent() {
    engine::Scene& scene = engine::app().Scenes().Current();
    if (scene.Name() == SceneName::GameLoading) return nullptr;  // it is left at once: the message would go with it
    // The level HUD is tried first, so its canvas wins when a scene has both.
    if (engine::Node* hud = scene.Find(LevelCanvas)) return hud;
    return scene.Find(SceneCanvas);
}

void SaveNotice::OnFrame(float) {
    engine::PrefStore* store = engine::app().Prefs();
    if (!store) return;
    const bool failing = store->Trouble() != engine::WriteTrouble::None;
    const bool recovered = store->Recovery().Any();
    // Comparing streak counts keeps one lasting streak to a single message: with toldStreak_ at 1,
    // the next is due when the count becomes 2.
    const bool newStreak = failing && store->TroubleStreaks() != toldStreak_;
    // Needs toldTrouble_, so a streak that ended before it could be told brings no "saved again"
    // message either.
    const bool savedAgain = !failing && toldTrouble_;
    if (!recovered && !newStreak && !savedAgain) return;
    engine::Node* parent = MessageParent();
    // Returning before any flag changes keeps the news pending for a later frame.
    if (!parent) return;
    if (recovered) {
        TipsSystem::ShowGameNormalTips(*parent, RecoveryText(store->Recovery()));
        // Emptying the record stops the same recovery from being told again. Trouble that is also
        // pending gets its turn on a following frame.
        store->Recovery() = {};
        return;
    }
    if (newStreak) {
        toldStreak_ = store->TroubleStreaks();
        toldTrouble_ = true;
        TipsSystem::ShowGameNormalTips(*parent, TroubleText(store->Trouble()));
        return;
    }
    toldTrouble_ = false;
    TipsSystem::ShowTips(*parent, Text(SavedAgainText));
}

}  // namespace ladle
