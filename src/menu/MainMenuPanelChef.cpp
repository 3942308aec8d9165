// The chef along the menu bar's top: its figure and cheer, the badge for a chef that can be acquired or advanced,
// and the trial offer's bubble.
#include "menu/MainMenuPanel.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/Shown.h"
#include "menu/RigClips.h"

namespace ladle {

namespace {

constexpr int StartingChef = 100;
constexpr const char* ChefIdle = "idle4";
constexpr const char* ChefCheer = "shoujisuipian";

}  // namespace

// Swaps the figure to the current chef's skeleton; if the figure, chef or skeleton data is
// missing, the old figure stays as it is. The bool argument plays no part.
void MainMenuPanel::ChangeChefGraphic(bool) {
    engine::Rig* figure = chefGraphic.Get();
    const ChefData* chef = ChefManager::Instance().curChefData();
    if (!figure || !chef) return;
    engine::Ref<engine::RigData> data = ResourcesManager::Instance().GetSkeletonData(chef->spine_Pre);
    if (!data) return;
    figure->SetData(data);
    figure->Initialize(true);
    PlayClipOrIdle(figure, ChefIdle, true);
}

void MainMenuPanel::ChangechefGraphicAnmimationState() {
    engine::Rig* figure = chefGraphic.Get();
    const ChefData* chef = ChefManager::Instance().curChefData();
    // The starting chef never cheers, nor does a figure whose skeleton lacks the cheer clip.
    if (!figure || !chef || chef->id == StartingChef || !figure->HasClip(ChefCheer)) return;
    figure->SetAnimation(0, ChefCheer, false);
    // Earlier listeners are dropped first, so repeated cheers don't stack up handlers. The clip
    // name is checked so that only the cheer's end brings the idle back.
    figure->Complete.Clear();
    figure->Complete.Add(*this, [figure](const std::string& clip) {
        if (clip == ChefCheer) PlayClipOrIdle(figure, ChefIdle, true);
    });
}

// The badge starts hidden, and the first chef that is ready turns it on and ends the search.
void MainMenuPanel::ChangeChefHint() {
    SetShown(hint_Chef, false);
    const GameData& data = GameData::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    for (const ChefData* chef : data.GetAllChefData()) {
        const int fragments = player.GetChefDebris(chef->id);
        const int skill = player.GetChefSkill(chef->id);
        bool ready = false;
        if (skill != 0) {
            const SkillData* level = data.GetSkillData(skill);
            // An upgrade of "-1" never counts as ready. Otherwise the second comma-separated field
            // is the fragment cost: with "7,30", 30 fragments are enough and 29 are not.
            if (level && level->skill_upgrade != "-1") {
                const std::vector<std::string> parts = Tools::StringSplitEx(level->skill_upgrade, ",");
                ready = parts.size() > 1 && fragments >= std::atoi(parts[1].c_str());
            }
        } else {
            ready = fragments >= chef->chef_debris_number;
        }
        if (ready) {
            SetShown(hint_Chef, true);
            return;
        }
    }
}

bool MainMenuPanel::ChefTrialTipsShown() const {
    return IsShown(ChefTrialTips);
}

void MainMenuPanel::ShowChefTrialTips(bool show) {
    // A request to show is turned into a hide when there is no trial chef.
    if (!GameData::Instance().HasTrialRanmdoChef()) show = false;
    SetShown(ChefTrialTips, show);
    SetShown(chefTrialTipsLight, show);
    if (show) PlayClipOrIdle(chefTrialTipsLight.Get(), "animation", true);
}

}  // namespace ladle
