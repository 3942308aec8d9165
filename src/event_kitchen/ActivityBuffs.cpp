// The run's skills as buffs, and the automatic service that serves waiting customers by itself at a cadence.
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "event_kitchen/ActivityGuestManager.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/LevelRoutines.h"

namespace ladle {

namespace {

constexpr int ProductionTime = 201;

}  // namespace

// Keeps the order of the skills and of the entries in each skill's list, which decides the buff
// GetActivityBuff finds first. Skills without a row, empty entries and buff ids without a row are
// skipped, so the result can be shorter than the input.
std::vector<const BuffData*> ActivityManager::BuffsOf(const std::vector<int>& skills) {
    GameData& data = GameData::Instance();
    std::vector<const BuffData*> buffs;
    for (int id : skills) {
        const SkillData* skill = data.GetSkillData(id);
        if (!skill) continue;
        for (const std::string& entry : Tools::StringSplit(skill->casterAddBuff, ",")) {
            if (entry.empty()) continue;
            if (const BuffData* buff = data.GetBuffData(ParseInt(entry).value_or(0))) buffs.push_back(buff);
        }
    }
    return buffs;
}

// The first match wins, so a second buff of the same type is not seen here. Null means the run
// lacks the buff, and many callers use the result as a plain yes or no.
const BuffData* ActivityManager::GetActivityBuff(int buffType) const {
    for (const BuffData* buff : CurSelectBuffs)
        if (buff && buff->buffType == buffType) return buff;
    return nullptr;
}

// Adds up every matching buff instead of stopping at the first. With abilities "3,2" and "3,1",
// grade 3 gets 2 + 1 = 3 seconds and grade 4 gets 0. An ability with fewer than two parts is
// passed over.
int ActivityManager::ReduceProductionTime(int gradeId) const {
    int seconds = 0;
    for (const BuffData* buff : CurSelectBuffs) {
        if (!buff || buff->buffType != ProductionTime) continue;
        const std::vector<std::string> parts = Tools::StringSplit(buff->buffAbility, ",");
        if (parts.size() < 2 || ParseInt(parts[0]).value_or(-1) != gradeId) continue;
        seconds += ParseInt(parts[1]).value_or(0);
    }
    return seconds;
}

void ActivityManager::ShowSkillTip(int buffType) const {
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->ShowSkillTips(buffType);
}

// AutomaticSkill is used both as a buff type and as a skill id: the skill row gives the seconds
// between two starts, the buff's ability the seconds one service lasts. The running timers live in
// GameManager and are set only on the first entry, so a later call goes on from the values they
// hold.
void ActivityManager::SetUpAutomatic() {
    const BuffData* buff = GetActivityBuff(AutomaticSkill);
    if (!buff) return;
    const SkillData* skill = GameData::Instance().GetSkillData(AutomaticSkill);
    delayTime = skill ? skill->SkillCD : 0;
    automaticTime = ParseInt(buff->buffAbility).value_or(0);
    isAutomatic = true;
    GameManager& game = GameManager::Instance();
    if (game.isFirstEnterautomaticSkill) {
        // The first start comes as soon as the cadence runs.
        game.automaticCDTimer = static_cast<float>(delayTime);
        game.skillStartDownTimer = false;
        game.automaticSkillTimer = 0;
        game.isFirstEnterautomaticSkill = false;
    }
}

// Two timers run side by side, and the cadence keeps counting while a service is on. With
// delayTime 30 and automaticTime 10, a service that starts at second 30 ends at about 40, and the
// next starts at about 60.
void ActivityManager::AutomaticStep(float dt) {
    if (!isAutomatic || !StartAutomatic) return;
    GameManager& game = GameManager::Instance();
    game.automaticCDTimer += dt;
    if (game.automaticCDTimer >= static_cast<float>(delayTime)) {
        game.automaticCDTimer = 0;
        game.skillStartDownTimer = true;
        ShowSkillTip(AutomaticSkill);
        PropAutomaticService(true);
    }
    if (game.skillStartDownTimer) {
        game.automaticSkillTimer += dt;
        if (game.automaticSkillTimer >= static_cast<float>(automaticTime)) {
            game.automaticSkillTimer = 0;
            game.skillStartDownTimer = false;
            if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->DestroyActivitySkill(AutomaticSkill);
            automaticService = false;
        }
    }
}

void ActivityManager::PropAutomaticService(bool on) {
    automaticService = on;
    if (!on) return;
    // The points have to be collected before the service starts, because it is handed
    // automaticPoints.
    GetAutomaticPoints();
    level_routines::StartAutomaticService(
        automaticPoints, [this](engine::Node& point) { AutomaticServiceAnim(point); },
        [this](const std::vector<int>& order) { MatchingFood(order); });
}

void ActivityManager::MatchingFood(const std::vector<int>& wantFoods) {
    // Rebuilt for each order, so the match works on the plates listed now and not on those of an
    // earlier order.
    GetAllFoodDatas();
    level_routines::MatchPlates(allFoodDatas, wantFoods,
                                [](BaseFoodPlate& plate) { return Tools::IsActivityFoodProducts(plate.groupList); });
}

}  // namespace ladle
