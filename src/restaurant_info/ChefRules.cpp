/*
 * Answers the chef screens' questions about prices and unlocking, and starts and ends trials.
 * NextPrice picks the hiring price or, through AdvancePrice, the price in the owned level's row,
 * and StepReady compares it with the fragments held. StartTrial and Choose write the same state,
 * spread over PlayerInfo, GameManager and ChefManager, so a change to one has to be matched in the
 * other.
 */
#include "restaurant_info/ChefRules.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/NimSDK.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace ladle::ChefRules {

namespace {

// A chef missing here sends no events, since EventName then answers the empty text and SendEvent
// stops.
constexpr std::array<std::pair<int, const char*>, 9> NameParts{{{100, "Steve"},
                                                                {101, "Amy"},
                                                                {102, "Peter"},
                                                                {103, "Justin"},
                                                                {104, "Anthony"},
                                                                {105, "Green"},
                                                                {200, "Charlotte"},
                                                                {201, "Jojo"},
                                                                {202, "Robot"}}};

}  // namespace

std::string EventName(int chefId, std::string_view action) {
    for (const auto& [id, part] : NameParts)
        if (id == chefId) return std::string("Chef_") + part + "_" + std::string(action);
    return {};
}

void SendEvent(int chefId, std::string_view action) {
    const std::string name = EventName(chefId, action);
    if (!name.empty()) NimSDK::Instance().FireBaseEvent(name, "");
}

// The price is the second comma-separated field: a cell "5,40" gives 40. A null level, a single
// field or a second field that is no number gives none.
std::optional<int> AdvancePrice(const SkillData* level) {
    if (!level || IsNone(level->skill_upgrade)) return std::nullopt;
    const std::vector<std::string> fields = SplitCell(level->skill_upgrade, ",");
    return fields.size() >= 2 ? ParseInt(fields[1]) : std::nullopt;
}

// A saved skill of 0 means the chef is not owned; any other value is the id of the row for the
// level reached.
std::optional<int> NextPrice(const ChefData& chef) {
    const int owned = PlayerInfo::Instance().GetChefSkill(chef.id);
    if (owned == 0) return chef.chef_debris_number;
    return AdvancePrice(GameData::Instance().GetSkillData(owned));
}

// Holding exactly the price is enough: 40 fragments meet a price of 40, 39 do not. Without a price
// the step is never ready.
bool StepReady(const ChefData& chef) {
    const std::optional<int> price = NextPrice(chef);
    return price && PlayerInfo::Instance().GetChefDebris(chef.id) >= *price;
}

// The test belongs to the menu, so without a menu the chef counts as locked.
bool Unlocked(const ChefData& chef) {
    const MenuUIManager* menu = MenuUIManager::Instance();
    return menu && menu->CheckUnlockIcon(chef.unlock_type, chef.target_Arg);
}

// The names are tried in this order and the first clip present loops on track 0; a figure with
// none of them is left as it is.
void PlayIdle(engine::Rig* rig) {
    if (!rig || !rig->Data()) return;
    for (const char* clip : {"idle", "idle3", "idle4"})
        if (rig->HasClip(clip)) {
            rig->SetAnimation(0, clip, true);
            return;
        }
}

std::string FillIn(std::string text, const std::string& value) {
    const std::string mark = "{0}";
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

void StartTrial(int chefId) {
    PlayerInfo& player = PlayerInfo::Instance();
    GameManager& game = GameManager::Instance();
    ChefManager& chefs = ChefManager::Instance();
    // The whole length from now: the start is this moment.
    player.ChefTrialTime = engine::app().DeviceNow();
    // The length is in seconds; ChefTrialPanel divides the same setting by 60 to show minutes.
    game.ChefTrialTimer = std::atoi(GameData::Instance().GetGlableDateValue(GlableKey::ChefTrialTimer).c_str());
    // During a running trial the current chef is the lent one, which the player may not own: the chef to
    // restore stays the one chosen before the first trial.
    const bool running = player.ChefTrialId != 0;
    // Written only after `running` was read; the other way round, every trial would look like a
    // second one and the chef to restore would never be stored.
    player.ChefTrialId = chefId;
    if (!running) {
        // Read before ChangeChefDate below puts the lent chef in this place.
        const ChefData* current = chefs.curChefData();
        player.LastChooseChefId = current ? current->id : ChefManager::FallbackChefId;
    }
    chefs.ChangeChefDate(chefId);
    player.UsedChefTrialCount = player.UsedChefTrialCount + 1;
    game.CheckCanDownChefTrialShowTime();
}

// With the trial id back at 0, the next StartTrial stores the chef current at that time as the one
// to restore. Ownership is not checked here, so the caller has to pass an owned chef.
void Choose(int chefId) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.ChefTrialId = 0;
    GameManager::Instance().ChefTrialTimer = 0;
    player.LastChooseChefId = 0;
    ChefManager::Instance().ChangeChefDate(chefId);
}

}  // namespace ladle::ChefRules
