/*
 * Draws one cell of the chef list and passes its taps on to the panel. InitChef binds the child
 * nodes once, stores the row and panel, and then sets picture, name, selection, hint and marks
 * from PlayerInfo and ChefManager. The refresh methods read that stored row again, so they can be
 * called later when the chef in use or the trial changes. A tap lets the panel drop the old
 * selection before this cell takes it.
 */
#include "restaurant_info/ReplacementChefItem.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/Shown.h"
#include "restaurant_info/ChefRules.h"
#include "restaurant_info/ReplacementChefPanel.h"

namespace ladle {

void ReplacementChefItem::BindChildren() {
    // InitChef may run more than once on a cell; a second pass here would add a second click
    // listener and report each tap twice.
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    item = root.Find("Item");
    selectSign = root.Find("Item/SelectState/SelectSign");
    notSelectSign = root.Find("Item/SelectState/NoSelectSign");
    chefHead = Tools::Find<engine::Image>(&root, "Item/ChefHead");
    chefHint = root.Find("Item/ChefHint");
    obj_Used = root.Find("Item/Img_Used");
    obj_Lock = root.Find("Item/Img_Unlock");
    obj_Trail = root.Find("Item/Img_Trial");
    if (engine::Button* button = GetNode().Get<engine::Button>())
        button->onClick.Add(*this, [this] { OnChefItemClick(); });
}

int ReplacementChefItem::ChefId() const {
    // 0 stands for a cell without a row.
    return chefData ? chefData->id : 0;
}

void ReplacementChefItem::InitChef(const ChefData* data, ReplacementChefPanel* panel, bool isSelectTarget) {
    BindChildren();
    chefData = data;
    chefPanel = panel;
    // Hidden before the null check, so a cell given no row does not keep an earlier hint.
    SetShown(chefHint, false);
    if (!data) return;
    // The head in the cell's round frame is the chef's portrait; a chef not met yet is a shadow.
    if (engine::Image* head = chefHead.Get()) {
        const bool unlocked = ChefRules::Unlocked(*data);
        // If no sprite is found, the image keeps the picture and size it had.
        if (engine::Ref<engine::Sprite> found =
                ResourcesManager::Instance().GetSprite(unlocked ? data->chef_UI_icon : data->Locked_icon)) {
            head->SetSprite(found);
            head->SetNativeSize();
        }
        // A chef on trial is shown in full colour even while locked, though its picture is still
        // the locked one.
        const bool lit = unlocked || PlayerInfo::Instance().ChefTrialId == data->id;
        head->SetColor(lit ? engine::Color::White() : engine::Color::Hex(ReplacementChefPanel::ShadowColor));
    }
    // The name under which the chef's page and the store know it, so that the list can be read without a tap.
    if (auto* name = Tools::Find<engine::Text>(&GetNode(), "Item/Name"))
        name->SetText(GameData::Instance().GetLanguage(data->chef_name_id));
    ChangeSelectState(isSelectTarget);
    ChangeChefHindState();
    RefreshItemState();
}

void ReplacementChefItem::ChangeSelectState(bool isSelect) {
    if (engine::Node* moving = item.Get()) {
        // Stops a running grow or shrink first, so that quick taps do not leave two tweens pulling
        // at the same node.
        engine::Tw::Kill(*moving);
        engine::Tw::Scale(*moving, isSelect ? SelectScale : 1.0f, SelectSeconds);
        engine::Tw::AnchorPosX(*moving, isSelect ? SelectShift : 0.0f, SelectSeconds);
    }
    SetShown(selectSign, isSelect);
    SetShown(notSelectSign, !isSelect);
}

void ReplacementChefItem::ChangeChefHindState() {
    SetShown(chefHint, chefData && ChefRules::StepReady(*chefData));
}

void ReplacementChefItem::RefreshItemState() {
    if (!chefData) return;
    const bool trial = PlayerInfo::Instance().ChefTrialId == chefData->id;
    SetShown(obj_Trail, trial);
    // The trial mark excludes the other two: a locked chef on trial shows no lock.
    if (trial) {
        SetShown(obj_Lock, false);
        SetShown(obj_Used, false);
        return;
    }
    const bool unlocked = ChefRules::Unlocked(*chefData);
    const ChefData* current = ChefManager::Instance().curChefData();
    SetShown(obj_Lock, !unlocked);
    SetShown(obj_Used, unlocked && current && current->id == chefData->id);
}

void ReplacementChefItem::OnChefItemClick() {
    SoundManager::Instance().Click();
    ReplacementChefPanel* panel = chefPanel.Get();
    if (!panel) return;
    // The panel deselects its previous cell first. When the same cell is tapped again, that is
    // this one, so selecting it must come last.
    panel->SelectTargetChef(this);
    ChangeSelectState(true);
}

}  // namespace ladle
