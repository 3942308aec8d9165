/*
 * Holds the page handling that sprint panels share: binding the nodes, showing the goal and
 * countdown, switching the button under the bar and swapping the main and help pages. BindPages
 * has to run before the rest, since the other methods skip any node whose ref is still empty and
 * so would show nothing.
 */
#include "menu/SprintWindow.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/SprinAwardTips.h"

#include <fmt/format.h>

namespace ladle {

namespace {

void SetTarget(engine::Image* image, engine::Text* text, const std::string& icon, int textId) {
    if (image) {
        image->SetSprite(ResourcesManager::Instance().GetSprite(icon));
        // Icons can differ in size, so the image takes the new sprite's own size rather than
        // stretching it into the old rectangle.
        image->SetNativeSize();
    }
    if (text) text->SetText(GameData::Instance().GetLanguage(textId));
}

}  // namespace

// Each part is padded to two digits, and hours run past 24: 50 hours, 3 minutes and 7 seconds give
// 50:03:07, which then replaces {0} in the translated text.
std::string SprintWindow::SprintCountdown(int hour, int min, int seconds) {
    return FillPlaceholder(GameData::Instance().GetLanguage(TimeBackText), "{0}",
                           fmt::format("{:02}:{:02}:{:02}", hour, min, seconds));
}

void SprintWindow::BindPages() {
    if (pagesBound_) return;
    pagesBound_ = true;
    engine::Node& root = GetNode();
    trans_SprintHelp = root.Find("SprintHelp");
    trans_SprintPanel = root.Find("SprintPanel");
    txt_TimeBack = Tools::Find<engine::Text>(&root, "SprintPanel/TimeBackBg/txt_TimeBack");
    SprintTarget = Tools::Find<engine::Image>(&root, "SprintPanel/SprintTarget");
    txt_TargetInfo = Tools::Find<engine::Text>(&root, "SprintPanel/txt_TargetInfo");
    btn_Help = Tools::Find<engine::Button>(&root, "SprintPanel/btnHelp");
    btn_Start = Tools::Find<engine::Button>(&root, "SprintPanel/Btn_Start");
    btn_Receive = Tools::Find<engine::Button>(&root, "SprintPanel/Btn_Receive");
    btn_HelpClose = Tools::Find<engine::Button>(&root, "SprintHelp/btnContinue");
    img_HelpTaget = Tools::Find<engine::Image>(&root, "SprintHelp/Help2");
    txt_HelpTargetDes = Tools::Find<engine::Text>(&root, "SprintHelp/Help2/Text");
    btn_Close = Tools::Find<engine::Button>(&root, "SprintPanel/btnClose");
    obj_DisPlay = root.Find("SprintPanel/Btn_DisStart");
    sprinAwardTips = Tools::Find<SprinAwardTips>(&root, "SprintPanel/CurAwardTips");
}

void SprintWindow::SetBtn_Type(int type) {
    // Without this check an unknown type would match none of the three tests below and hide all
    // the buttons.
    if (type < ShowStart || type > ShowDisplay) return;
    if (engine::Button* b = btn_Start.Get()) b->GetNode().SetActive(type == ShowStart);
    if (engine::Button* b = btn_Receive.Get()) b->GetNode().SetActive(type == ShowReceive);
    if (engine::Node* n = obj_DisPlay.Get()) n->SetActive(type == ShowDisplay);
}

void SprintWindow::ChangeSprintBackTime(int hour, int min, int seconds) {
    if (engine::Text* text = txt_TimeBack.Get()) text->SetText(SprintCountdown(hour, min, seconds));
}

void SprintWindow::ShowTarget(const Sprint& step) {
    SetTarget(SprintTarget.Get(), txt_TargetInfo.Get(), step.icon, step.itemName_Id);
}

// Both pages get the same icon but different texts: the main page takes itemName_Id, the help page
// helpDes.
void SprintWindow::ShowGoal(const Sprint& step) {
    ShowTarget(step);
    SetTarget(img_HelpTaget.Get(), txt_HelpTargetDes.Get(), step.icon, step.helpDes);
}

void SprintWindow::OnGiftItemClick(const std::string& award, engine::Node* item) {
    if (SprinAwardTips* tips = sprinAwardTips.Get()) tips->Show(award, item);
}

// Deactivates the tip at once, whereas SprinAwardTips::Close lets it pop down first.
void SprintWindow::HideGiftTip() {
    if (SprinAwardTips* tips = sprinAwardTips.Get()) tips->GetNode().SetActive(false);
}

// Both animations start together, and either page may be null, in which case only the other one
// moves.
void SprintWindow::SwapPages(engine::Node* from, engine::Node* to) {
    if (from) {
        // The ref lets the callback find out whether the page still exists when the pop-down ends.
        engine::Ref<engine::Node> ref = *from;
        AnimTween::WindowPopDown(*from, [ref] {
            if (engine::Node* n = ref.Get()) n->SetActive(false);
        });
    }
    if (to) {
        // On a quick switch back, `to` may still be popping down from the previous swap, and the
        // end of that animation would deactivate it. Its tweens are therefore killed before the
        // page is activated and popped up.
        engine::Tw::Kill(*to);
        to->SetActive(true);
        AnimTween::WindowPopUp(*to);
    }
}

}  // namespace ladle
