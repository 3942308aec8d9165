// The driver's `break`: puts the game in a state that breaks one invariant, as a fault would, so that a script
// shows the invariant's check catch it (tests/play/invariants-caught.play).
//
//   seat-shared     a seated customer is set at another seated customer's seat
//   seat-taken      a seated customer walks again, to another seated customer's seat
//   bubble          a waiting customer's bubble hides a dish still to serve
//   served-once     the dish target counts one more dish than was served (a level with a dish target)
//   goods-negative  the gems go below zero
//   lives-over      the lives go above the most a player can hold
//   clock-rises     the level clock gains ten seconds while it still runs
//   mask-place      the dim goes to the bottom of the panels while a modal panel shows
//   opened-under    a closed panel opens over the dim but under the top modal panel
//   drawn-above     a hint finger shows above the top modal panel
//   shown-twice     a copy of the top modal panel shows beside it
//   back-key        a press of the back key closes a panel under the top one, which stays
//   save-differs    a saved dictionary changes in memory and is not stored
//   save-json       a saved value is stored as JSON that does not parse

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/progress/SavedStore.h"
#include "foundation/widgets/Popup.h"
#include "foundation/widgets/UIManagerBase.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/KitchenDriver.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Invariants.h"

namespace playtest {

namespace {

std::vector<ladle::GuestCtrl*> Waiting(engine::Scene& scene) {
    std::vector<ladle::GuestCtrl*> out;
    if (auto* manager = scene.FindOfType<ladle::GuestManager>())
        for (const auto& g : manager->mOnlineGuest)
            if (g && g->State() == ladle::GuestState::Wait && !g->isLeaveOut) out.push_back(g.Get());
    return out;
}

/// The top-most shown child of the scene's UI root that opens over the dim, and its root.
engine::Node* TopPanel(engine::Scene& scene, engine::Node*& root) {
    auto* ui = scene.FindOfType<ladle::UIManagerBase>();
    root = ui ? &ui->GetNode() : nullptr;
    if (!root) return nullptr;
    for (int i = root->ChildCount() - 1; i >= 0; --i) {
        engine::Node& child = root->Child(i);
        if (child.ActiveSelf() && child.Get<ladle::Popup>()) return &child;
    }
    return nullptr;
}

}  // namespace

void Driver::Break(const std::string& invariant) {
    engine::Scene& scene = app_->Scenes().Current();
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    auto need = [&](bool ok, const char* what) {
        if (!ok) Fail("break " + invariant + ": " + what);
    };
    if (invariant == "seat-shared" || invariant == "seat-taken") {
        const auto guests = Waiting(scene);
        need(guests.size() >= 2, "needs two seated customers");
        guests[1]->mInTransform = guests[0]->mInTransform;
        if (invariant == "seat-taken") guests[1]->SetState(ladle::GuestState::MoveIn);
    } else if (invariant == "bubble") {
        for (ladle::GuestCtrl* g : Waiting(scene))
            for (int i = 0; i < 3; ++i)
                if (g->mFoodList[i] > 0 && g->FoodPoint(i) && g->BubbleShown()) {
                    g->FoodPoint(i)->SetActive(false);
                    return;
                }
        need(false, "needs a customer waiting for a dish");
    } else if (invariant == "served-once" || invariant == "clock-rises") {
        auto* driver = scene.FindOfType<ladle::KitchenDriver>();
        need(driver && driver->chapter, "needs a level");
        if (invariant == "served-once") {
            need(driver->chapter->Target_1 == 2, "needs a level with a dish target");
            ++driver->targetNum;
        } else {
            need(driver->gameRestTime > 0, "needs a level clock that runs");
            driver->gameRestTime += 10;
        }
    } else if (invariant == "goods-negative") {
        player.PlayerGem.Store(-5);
    } else if (invariant == "lives-over") {
        player.InfiniteStrength = 0;
        player.Life = ladle::PlayerInfo::MaxLife + 1;
    } else if (invariant == "mask-place" || invariant == "opened-under" || invariant == "drawn-above" ||
               invariant == "shown-twice" || invariant == "back-key") {
        engine::Node* root = nullptr;
        engine::Node* top = TopPanel(scene, root);
        need(top, "needs a modal panel");
        if (invariant == "mask-place") {
            engine::Node* mask = root->Find("GameMaskPanel");
            need(mask, "needs the menu's dim");
            mask->SetSiblingIndex(0);
        } else if (invariant == "drawn-above") {
            root->AddChild("TipsHand").SetSize({100, 100});
        } else if (invariant == "shown-twice") {
            root->Adopt(app_->Builder().Clone(*top));
        } else {
            // A closed panel under the top one opens there (and, for the back key, closes on the press).
            engine::Node* under = nullptr;
            for (int i = top->SiblingIndex() - 1; i >= 0 && !under; --i) {
                engine::Node& child = root->Child(i);
                if (child.Get<ladle::Popup>() && (invariant == "back-key") == child.ActiveSelf()) under = &child;
            }
            need(under, invariant == "back-key" ? "needs a panel shown under the top one" : "needs a closed panel");
            if (invariant == "opened-under") {
                // Over the dim, between it and the top panel, where it takes taps.
                under->SetActive(true);
                under->SetSiblingIndex(top->SiblingIndex() - 1);
            } else {
                // The press reaches the panel under the top one, which closes, and the top one stays.
                under->SetActive(false);
                invariants_->BackPressed();
            }
        }
    } else if (invariant == "save-differs") {
        player.FinishOrderDic->Set("999", 1);
    } else if (invariant == "save-json") {
        ladle::StoreSavedText("INVARIANTBREAK", "{\"open\":");
    } else {
        Fail("break: no way to break " + invariant);
    }
}

}  // namespace playtest
