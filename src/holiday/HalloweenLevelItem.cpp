/*
 * Drives one checkpoint button of the holiday map. Its type decides clip, label and whether it can
 * be tapped; a tap stores its checkpoint in HolidayManager and opens the level info, which reads
 * it from there.
 */
#include "holiday/HalloweenLevelItem.h"

#include "engine/animation/Rig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/Shown.h"
#include "holiday/HalloweenLevelInfoPanel.h"

#include <string>

namespace ladle {

namespace {

constexpr const char* OpenSound = "Common_MapShop_Open";

}  // namespace

void HalloweenLevelItem::OnCreate() {
    btn_Self = Get<engine::Button>();
    txt_NameLock = Find<engine::Text>("txt_Lock");
    txt_NameUnlock = Find<engine::Text>("txt_Unlock");
    skeletonGraphic = Find<engine::Rig>("Skeleton");
    if (engine::Rig* rig = skeletonGraphic.Get()) rig->Initialize(true);
    if (engine::Button* button = btn_Self.Get()) button->onClick.Add(*this, [this] { OnBtnSelfClick(); });
}

// Both labels get the number, as SetItemType later shows just one of them. A null row empties
// them.
void HalloweenLevelItem::SetData(const Holiday_CheckpointData* row) {
    curData = row;
    const std::string number = row ? std::to_string(row->id) : std::string();
    for (engine::Text* label : {txt_NameLock.Get(), txt_NameUnlock.Get()})
        if (label) label->SetText(number);
}

void HalloweenLevelItem::SetItemType(int type) {
    cur_Type = type;
    // Only the current checkpoint can be tapped; finished and locked ones are off.
    if (engine::Button* button = btn_Self.Get()) button->SetInteractable(type == Current);
    const char* clip = type == Done ? "idle2" : type == Current ? "idle3" : type == Locked ? "idle1" : nullptr;
    // A type outside the three known ones turns the button off but leaves animation and labels
    // unchanged.
    if (!clip) return;
    if (engine::Rig* rig = skeletonGraphic.Get(); rig && rig->HasClip(clip)) rig->SetAnimation(0, clip, true);
    SetShown(txt_NameLock, type == Locked);
    SetShown(txt_NameUnlock, type != Locked);
}

void HalloweenLevelItem::OnBtnSelfClick() {
    HolidayManager& holiday = HolidayManager::Instance();
    // A tap does nothing while CheckGuideNode reports true or the manager bars other clicks.
    if (GuideManager::Instance().CheckGuideNode() || !holiday.CanClickOther) return;
    SoundManager& sound = SoundManager::Instance();
    sound.Click();
    // Must precede InitPanel, which takes its checkpoint from here.
    holiday.CurHoliday_CheckpointData = curData;
    sound.PlayInterfaceSound(OpenSound);
    if (HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance()) info->InitPanel();
}

}  // namespace ladle
