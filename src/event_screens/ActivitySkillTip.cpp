/*
 * Shows a skill's icon and blinking name in a HUD slot, then removes itself when its time is up.
 * SetData places and arms the tip, and OnFrame counts the time, strikes BuffId from the HUD's
 * ActivitySkills and destroys the node. A tip for AutomaticSkill is not armed and so does not
 * expire.
 */
#include "event_screens/ActivitySkillTip.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"

#include <algorithm>

namespace ladle {

void ActivitySkillTip::OnCreate() {
    img_SkillIcon = Tools::Find<engine::Image>(&GetNode(), "Tips_Circle/icon_Skill");
    txt_SkillName = Tools::Find<engine::Text>(&GetNode(), "txt_SkillName");
    color_target = engine::Color::Hex(BlinkColor);
}

void ActivitySkillTip::SetData(engine::Node* slot, const SkillData& row) {
    BuffId = row.id;
    if (!slot) return;
    engine::Node& root = GetNode();
    root.SetParent(slot);
    root.SetLocalPosition(engine::vec2{0, 0});
    root.SetLocalScale(0.8f);
    if (engine::Image* icon = img_SkillIcon.Get())
        icon->SetSprite(ResourcesManager::Instance().GetSprite(row.skillIcon));
    if (engine::Text* name = txt_SkillName.Get()) {
        name->SetText(GameData::Instance().GetLanguage(row.skillname_id));
        if (engine::Tween* running = tween_Tips.Get()) running->Kill();
        // Fourteen legs of 0.1 s there and back: a blink of 1.4 s that ends on the name's own colour.
        tween_Tips = engine::Tw::Color(*name, color_target, 0.1f).SetLoops(14, engine::LoopType::Yoyo);
    }
    isAutoDestory = BuffId != ActivityManager::AutomaticSkill;
    Timer = 0;
}

// Holds or resumes the blink alone; the countdown needs no call, as OnFrame checks the pause
// itself.
void ActivitySkillTip::ChangeAnamtionState(bool isPause) {
    engine::Tween* blink = tween_Tips.Get();
    if (!blink) return;
    if (isPause)
        blink->Pause();
    else
        blink->Play();
}

// Time spent in a pause or under a guide node is not counted, so the limit measures time in play.
void ActivitySkillTip::OnFrame(float dt) {
    const ActivityManager* driver = ActivityManager::Instance();
    if ((driver && driver->ActivityGamePause) || GuideManager::Instance().CheckGuideNode() || !isAutoDestory) return;
    Timer += dt;
    if (Timer <= timerLimit) return;
    // Disarmed before the lookups below, so removal is tried once for each SetData.
    isAutoDestory = false;
    Timer = 0;
    ActivityUIManager* hud = ActivityUIManager::Instance();
    if (!hud) return;
    std::vector<int>& shown = hud->ActivitySkills;
    auto listed = std::find(shown.begin(), shown.end(), BuffId);
    if (listed == shown.end()) return;
    shown.erase(listed);
    // Out of its slot at once, so that the slot takes the next tip this frame.
    engine::Node& root = GetNode();
    root.SetParent(&hud->GetNode());
    root.SetActive(false);
    root.Destroy();
}

}  // namespace ladle
