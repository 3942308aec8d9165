/*
 * Keeps the current chef's row and skill in step with the player's saved choice, and fires a
 * pending skill during play. Init and Repair call each other: a missing row sends Init to Repair,
 * which resets the saved choice and runs Init again on the fallback chef. OnFrame waits for the
 * pending flag, checks that the level can take a release, then uses the normal or the holiday
 * skill.
 */
#include "foundation/services/ChefManager.h"

#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"

namespace ladle {

namespace {
constexpr const char* ReleaseSound = "Common_ReleaseSkill";
}

ChefManager& ChefManager::Instance() {
    return PersistentInstance(_instance);
}

void ChefManager::Init() {
    PlayerInfo& player = PlayerInfo::Instance();
    IChefData = GameData::Instance().GetChefData(player.ChefId);
    IChefSkill_.reset();
    const ChefData* chef = curChefData();
    if (!chef) return;
    // Read only after curChefData, since a repair in there clears the trial. With trial 103 and
    // chef 103 the row's own skill is used; with trial 103 and chef 100, the owned one.
    const int trial = player.ChefTrialId;
    const int skill = trial != 0 && chef->id == trial ? chef->chefSkill : player.GetChefSkill(chef->id);
    IChefSkill_ = std::make_unique<IChefSkill>(skill);
}

void ChefManager::Repair(bool chefMissing) {
    PlayerInfo& player = PlayerInfo::Instance();
    const int lastChosen = player.LastChooseChefId;
    const int trial = player.ChefTrialId;
    if (chefMissing)
        engine::Log::Info("获得当前厨师数据时，厨师数据为空  ====> {0}    ===>  {1}", lastChosen, trial);
    else
        engine::Log::Info("获得当前厨师技能时，技能为空  ====> {0}    ===>  {1}", lastChosen, trial);
    // The saved ids change before Init runs, because Init reads them again. The null check below
    // ends the recursion when even the fallback row is absent; the getters then return null.
    player.ChefId = FallbackChefId;
    player.LastChooseChefId = 0;
    player.ChefTrialId = 0;
    IChefData = GameData::Instance().GetChefData(FallbackChefId);
    if (!IChefData) return;  // tables without the fallback chef: nothing more to try
    Init();
}

const ChefData* ChefManager::curChefData() {
    if (!IChefData) Repair(true);
    return IChefData;
}

IChefSkill* ChefManager::curChefSkill() {
    if (!IChefSkill_) Repair(false);
    return IChefSkill_.get();
}

void ChefManager::SetHolidayChefSkill() {
    const ChefData* chef = HolidayManager::Instance().Cur_ChefData;
    holidayChefSkill_ = std::make_unique<IChefSkill>(chef ? chef->chefSkill_holiday : 0);
}

void ChefManager::ChangeChefDate(int chefId) {
    if (chefId == 0) {
        engine::Log::Info("更换厨师Id不能未 0 ===> ");
        return;
    }
    PlayerInfo::Instance().ChefId = chefId;
    Init();
}

void ChefManager::OnFrame(float) {
    // Each early return below leaves the flag set, so the release is tried again on the next
    // frame.
    if (!isReleaseSkill) return;
    GameManager& game = GameManager::Instance();
    if (!game.CheckPlayGame() || GuideManager::Instance().CheckGuideNode()) return;
    ShopManager* shop = ShopManager::Instance();
    if (!shop || shop->GameSettlement || shop->GamePause) return;

    IChefSkill* skill = nullptr;
    if (game.GameType == GameType::NormalGame) {
        skill = curChefSkill();
        if (!skill || !skill->JudgeSkillRelease()) return;
        const ChefData* chef = curChefData();
        const int skillId = chef ? chef->chefSkill : 0;
        if (GuideManager::Instance().CheckGuideData(GuideEventType::ChefSkillReady, 0, 0, 0, 0, skillId)) return;
    } else if (game.GameType == GameType::Holiday) {
        skill = holidayChefSkill_.get();
        if (!skill || !skill->JudgeSkillRelease()) return;
    } else {
        return;
    }
    SoundManager::Instance().PlayEffectSound(ReleaseSound);
    // Cleared before the skill acts, so a release requested while it runs is not wiped out.
    isReleaseSkill = false;
    skill->ReleaseSkill();
    if (GameUIManager* hud = GameUIManager::Instance()) hud->RefreshEnergyState();
}

}  // namespace ladle
