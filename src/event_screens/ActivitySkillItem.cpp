/*
 * Shows one skill and carries a tap on it to the panel that dealt the card. Each Init sets one
 * owner and clears the other, and that pair decides the route: a start-skill card reports at once,
 * a checkpoint card when its flight ends. Fill keeps a pointer to the skill's row and not a copy,
 * so the row must outlive the card and its flight.
 */
#include "event_screens/ActivitySkillItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGridGroup.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityShopPanel.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/CheckpointOverPanel.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"

#include <cmath>

namespace ladle {

namespace {

// Flight time for each unit of distance, which makes 12.5 units a second.
constexpr float SecondsPerUnit = 0.08f;

}  // namespace

// The handler is tied to the component and not to Init, so a card that is filled again still has
// just one.
void ActivitySkillItem::OnCreate() {
    if (engine::Button* button = GetNode().Get<engine::Button>()) {
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnSkillItemClick(); });
    }
}

void ActivitySkillItem::Init(const SkillData& row, CheckpointOverPanel* owner) {
    activityWinPanel = owner;
    activityShopPanel = nullptr;
    Fill(row);
}

void ActivitySkillItem::Init(const SkillData& row, ActivityShopPanel* owner) {
    activityShopPanel = owner;
    // OnSkillItemClick asks for this owner first; left over from an earlier use, it would send the
    // card flying instead of reporting to the shop panel.
    activityWinPanel = nullptr;
    Fill(row);
}

void ActivitySkillItem::Fill(const SkillData& row) {
    skillData = &row;
    engine::Node& root = GetNode();
    const GameData& data = GameData::Instance();
    if (auto* name = Tools::Find<engine::Text>(&root, "SkillName")) name->SetText(data.GetLanguage(row.skillname_id));
    if (auto* info = Tools::Find<engine::Text>(&root, "SkillDes")) info->SetText(data.GetLanguage(row.skillInfo_id));
    if (auto* icon = Tools::Find<engine::Image>(&root, "SkillIcon"))
        icon->SetSprite(ResourcesManager::Instance().GetSprite(row.skillIcon));
    if (engine::Button* button = root.Get<engine::Button>()) button->SetInteractable(true);
    // An old pulse would go on driving the same scale beside the new one, so it is killed before
    // the scale is reset.
    if (engine::Tween* running = tips_Tween.Get()) running->Kill();
    root.SetLocalScale(0.95f);
    // Swings between 0.95 and 1.05 without end, 3 s there and back. It has to be killed to stop,
    // hence the kept reference.
    tips_Tween = engine::Tw::Scale(root, 1.05f, 1.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::Flash);
}

// The tween goes first, as a running pulse would overwrite the resting scale.
void ActivitySkillItem::CloseTipsTween() {
    if (engine::Tween* running = tips_Tween.Get()) running->Kill();
    tips_Tween = nullptr;
    GetNode().SetLocalScale(0.9f);
}

// The loop over the parent's children includes this card, so its own pulse stops as well before
// the flight scales it.
void ActivitySkillItem::OnSkillItemClick() {
    SoundManager::Instance().Click();
    if (engine::Node* parent = GetNode().Parent())
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (ActivitySkillItem* card = parent->Child(i).Get<ActivitySkillItem>()) card->CloseTipsTween();
    if (activityWinPanel.Get()) return FlyToPauseButton();
    if (ActivityShopPanel* shop = activityShopPanel.Get(); shop && skillData) shop->OnSkillCallback(skillData);
}

void ActivitySkillItem::FlyToPauseButton() {
    CheckpointOverPanel* panel = activityWinPanel.Get();
    ActivityUIManager* hud = ActivityUIManager::Instance();
    // A local copy of the pointer, so that the landing callback needs nothing from the card
    // itself.
    const SkillData* row = skillData;
    if (!panel || !row) return;
    engine::Node& root = GetNode();
    if (engine::Button* button = root.Get<engine::Button>()) {
        button->SetInteractable(false);
        button->Destroy();
    }
    panel->SetSkillClickState(false);
    // Looked up before the card changes parent. The grid is switched off so that the other cards
    // keep their places when this one leaves, and on again at landing.
    engine::Ref<engine::GridLayoutGroup> grid = root.Parent() ? root.Parent()->Get<engine::GridLayoutGroup>() : nullptr;
    if (engine::GridLayoutGroup* g = grid.Get()) g->SetEnabled(false);
    root.SetParent(&panel->GetNode(), true);

    const engine::Button* pause = hud ? hud->btnGamePause.Get() : nullptr;
    // Without a pause button the target is the card's own place, which makes distance and duration
    // 0; the choice is still reported by the same callback.
    const engine::vec3 target = pause ? pause->GetNode().Position() : root.Position();
    const engine::vec3 from = root.Position();
    // An offset of 3 across and 4 up is 5 units, so 0.4 s of flight.
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    const float duration = distance * SecondsPerUnit;
    engine::Ref<CheckpointOverPanel> owner = *panel;
    engine::Ref<engine::Node> self = root;
    engine::Tw::Scale(root, 0.1f, duration).SetDelay(0.1f).SetEase(engine::Ease::InCubic);
    // Clicks are allowed again before the choice is reported. Each object is asked for through its
    // Ref, the card once more after the report, in case it is gone by then.
    engine::Tw::Move(root, target, duration).SetDelay(0.1f).SetEase(engine::Ease::InCubic).OnComplete([=] {
        if (engine::Node* card = self.Get()) card->SetActive(false);
        if (engine::GridLayoutGroup* g = grid.Get()) g->SetEnabled(true);
        if (CheckpointOverPanel* p = owner.Get()) {
            p->SetSkillClickState(true);
            p->OnSkillCallback(*row);
        }
        if (engine::Node* card = self.Get()) card->Destroy();
    });
}

}  // namespace ladle
