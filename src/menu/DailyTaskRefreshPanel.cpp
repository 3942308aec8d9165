/*
 * Offers another daily task for gems, with the chef's head popping up beside the offer. A purchase
 * asks DailyTask for a forced draw first and charges only if that succeeds, then closes and opens
 * the task bubble. With too few gems the panel gives way to the gem offers. Both ways of closing
 * share PopDown, but only OnClosePanel takes the mask down and lets the menu carry on.
 */
#include "menu/DailyTaskRefreshPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "menu/DailyTask.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPopUp.h"
#include "menu/MenuUIManager.h"
#include "store/UIBuyGemPanel.h"

namespace ladle {

namespace {
constexpr const char* HeadClip = "animation";
// Local heights of the head: it appears at -360 and, after its clip, sinks 440 units to -800,
// where it is switched off.
constexpr float HeadUpY = -360;
constexpr float HeadDownY = -800;
engine::Ref<DailyTaskRefreshPanel> _instance;
}  // namespace

DailyTaskRefreshPanel* DailyTaskRefreshPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::DailyTaskRefreshPanel);
}

void DailyTaskRefreshPanel::OnCreate() {
    engine::Node& root = GetNode();
    people = Tools::Find<engine::Rig>(&root, "People");
    mBuy = Tools::Find<engine::Button>(&root, "ButtonPanel/GemBtn");
    mClose = Tools::Find<engine::Button>(&root, "Close");
    if (engine::Button* b = mBuy.Get()) window_.Bind(b, *this, [this] { OnClickBuyGem(); });
    if (engine::Button* b = mClose.Get()) window_.Bind(b, *this, [this] { OnClosePanel({}); });
}

void DailyTaskRefreshPanel::OnShowPanel(std::function<void()> onComplete) {
    engine::Node& root = GetNode();
    OpenOverMask(window_, root, GameMaskPanel::StandardAlpha, std::move(onComplete));
    engine::Rig* head = people.Get();
    if (!head) return;
    engine::Node& node = head->GetNode();
    // A slide left over from the last showing would drag the head down again, so it is stopped
    // before the height is reset.
    engine::Tw::Kill(node);
    node.SetActive(true);
    node.SetLocalPosition(engine::vec3(node.LocalPosition().x, HeadUpY, node.LocalPosition().z));
    // Without a current chef or skeleton data the head keeps the skeleton it has. Initialize
    // follows the swap, so that the rig is set up from the new data before the clip plays.
    if (const ChefData* chef = ChefManager::Instance().curChefData())
        if (engine::Ref<engine::RigData> data = ResourcesManager::Instance().GetSkeletonData(chef->Physical_Head))
            head->SetData(data);
    head->Initialize(true);
    // The rig outlives a showing, so old handlers are cleared; otherwise each opening would add
    // another one and start the slide several times.
    head->Complete.Clear();
    head->Complete.Add(*this, [this](const std::string& clip) { AnimationState_Complete(clip); });
    head->SetAnimation(0, HeadClip, false);
}

void DailyTaskRefreshPanel::AnimationState_Complete(const std::string& clip) {
    if (clip != HeadClip) return;
    engine::Rig* head = people.Get();
    if (!head) return;
    // The reference is tested when the slide ends, as the node may no longer exist then.
    engine::Ref<engine::Node> ref = head->GetNode();
    engine::Tw::LocalMoveY(head->GetNode(), HeadDownY, 0.3f).SetOwner(*this).OnComplete([ref] {
        if (engine::Node* n = ref.Get()) n->SetActive(false);
    });
}

void DailyTaskRefreshPanel::OnClickBuyGem() {
    if (window_.Closing()) return;
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.PlayerGem.Get() < mCostGem) {
        UIBuyGemPanel* shop = UIBuyGemPanel::Instance();
        // Without the gem offers in the menu the panel closes as by its close button.
        if (!shop) return OnClosePanel({});
        // Uses the quiet close, which leaves the mask alone and skips CheckHoldPanel, because the
        // gem offers open straight away.
        OnHidePanel({});
        shop->InitBuyGem(UIBuyGemPanel::Caller::DailyTaskRefreshPanel);
        return;
    }
    DailyTask* daily = DailyTask::Instance();
    // No other task to draw from: nothing is charged and the panel stays.
    if (!daily || !daily->Refresh(true)) return;
    // The price is taken only after the draw went through. The bubble opens from the close
    // callback, through a reference in case the widget has gone.
    player.PlayerGem = player.PlayerGem.Get() - mCostGem;
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePlayerGem();
    engine::Ref<DailyTask> widget = *daily;
    OnClosePanel([widget] {
        if (DailyTask* d = widget.Get()) d->ShowInfo();
    });
}

void DailyTaskRefreshPanel::PopDown(std::function<void()> then) {
    window_.Close(GetNode(), std::move(then));
}

void DailyTaskRefreshPanel::OnClosePanel(std::function<void()> action) {
    SoundManager::Instance().Close();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    // CheckHoldPanel runs before the caller's action, both from the window's close callback. An
    // empty action is allowed, as the close button and back key pass one.
    PopDown([action = std::move(action)] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (action) action();
    });
}

void DailyTaskRefreshPanel::OnHidePanel(std::function<void()> onComplete) {
    PopDown(std::move(onComplete));
}

void DailyTaskRefreshPanel::OnFrame(float) {
    if (window_.Closing()) return;
    if (MenuUIManager::BackKeyFor(GetNode())) OnClosePanel({});
}

}  // namespace ladle
