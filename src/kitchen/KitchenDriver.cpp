/*
 * Holds the kitchen rules that do not depend on the level driver in play. Burnt or discarded food
 * goes through the constraint check first, and the hint is raised only while that constraint is in
 * force.
 */
#include "kitchen/KitchenDriver.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/LevelRoutines.h"

#include <algorithm>

namespace ladle {

bool KitchenDriver::TutorialRunning() const {
    return GuideManager::Instance().CheckGuideNode();
}

bool KitchenDriver::CanDiscard(int groupId) const {
    return std::find(CanDropLitterUpgradeIds.begin(), CanDropLitterUpgradeIds.end(), groupId) !=
           CanDropLitterUpgradeIds.end();
}

void KitchenDriver::FoodBurnt(engine::Node& where) {
    // Burnt food has one place to point at, so the second point is just the origin.
    if (ConstraintInForce(101)) ConstraintBroken(13, where.Position(), engine::vec3{0, 0, 0});
}

void KitchenDriver::FoodDiscarded(int cost, engine::vec3 position) {
    ReduceGold(cost);
    if (ConstraintInForce(102)) ConstraintBroken(14, position, GetTrashPoint());
}

void KitchenDriver::CreateFood() {
    if (machineTools1) machineTools1->CreateFoodPlate();
}

void KitchenDriver::CheckNext() {
    // Once the first target is met this check does nothing.
    if (!chapter || targetNum >= chapter->Target_1_Num) return;
    if (level_routines::NothingLeftToPlay(*chapter, gameRestTime)) CheckGameWin();
}

engine::vec3 KitchenDriver::GetTrashPoint() const {
    engine::Image* lid = trash.Get();
    return lid ? lid->GetNode().Position() : engine::vec3{0, 0, 0};
}

void KitchenDriver::AutomaticServiceAnim(engine::Node& point) {
    level_routines::ShowAutomaticMark(point);
}

void KitchenDriver::CloseTrashWhenDue(float dt) {
    // A negative Timer means idle. With 0.01 left and a step of 0.016 it drops to -0.006, the lid
    // closes once, and later calls return here.
    if (Timer < 0) return;
    Timer -= dt;
    if (Timer <= 0)
        if (engine::Image* lid = trash.Get()) lid->SetSprite(trashSprites[1]);
}

}  // namespace ladle
