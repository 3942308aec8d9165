/*
 * Fills a tooltip from an award text, places it over the tapped gift and pops it up or down. Show
 * and Close share currentTween: each kills the tween still running before it starts its own, so an
 * opening and a closing never compete. The fixed step watches for presses and decides whether the
 * tip stays.
 */
#include "menu/SprinAwardTips.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace ladle {

namespace {
constexpr const char* GiftTag = "SpintGift";
constexpr int UnlimitedLivesProp = 31;
constexpr int MinutesText = 10102;
/// Room kept between the tip and its window's edge.
constexpr float EdgeMargin = 40;  // the dialog frame's width and a little air

/// The world x for the tip over a gift at `worldX`, moved in so that a tip of `width` stays inside its parent's
/// rectangle; the arrow still points at the gift.
float InsideParent(const engine::Node& tip, float worldX, float width) {
    const engine::Node* parent = tip.Parent();
    if (!parent || parent->Size().x <= 0) return worldX;
    const engine::Rect area = parent->WorldRect();
    const float scale = area.w / parent->Size().x;
    const float half = (width / 2 + EdgeMargin) * scale;
    // A tip too wide for the parent is centred; std::clamp needs its lower bound not above its
    // upper one.
    if (area.w <= 2 * half) return area.Center().x;
    return std::clamp(worldX, area.x + half, area.x + area.w - half);
}
}  // namespace

// Both OnCreate and Show call this, so whichever comes first does the work. initSize has to be
// read before Show first resizes the root, as Show takes the tip's height from it.
void SprinAwardTips::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    rect_Full = root;
    for (int i = 0; i < 3; ++i)
        AwardItem[static_cast<std::size_t>(i)] =
            Tools::Find<engine::Image>(&root, fmt::format("Items/AwardItem{}", i + 1));
    trans_JianTou = root.Find("Jiantou");
    initPos_1 = root.Position();
    if (engine::Node* arrow = trans_JianTou.Get()) initPos_2 = arrow->Position();
    initSize = root.Size();
}

void SprinAwardTips::OnCreate() {
    Bind();
}

void SprinAwardTips::Show(const std::string& award, engine::Node* target) {
    Bind();
    engine::Node& root = GetNode();
    // A pop-down still under way would end by deactivating the node, so it is stopped before the
    // tip is shown again.
    if (engine::Tween* running = currentTween.Get()) running->Kill();
    engine::Tw::Kill(root);
    root.SetActive(true);
    // Entries are split by ";" and their fields by ",", id first and count second. "31,30;5,2"
    // gives two entries and a width of 260: the first slot reads 30 plus the minutes text, the
    // second reads 2, and the third is hidden.
    const std::vector<std::string> entries = Tools::StringSplit(award, ";");
    const float width = EntryWidth * static_cast<float>(entries.size());
    root.SetSize(engine::vec2(width, initSize.y));
    if (target)
        root.SetPosition(
            engine::vec3(InsideParent(root, target->Position().x, width), root.Position().y, root.Position().z));
    for (std::size_t k = 0; k < AwardItem.size(); ++k) {
        engine::Image* slot = AwardItem[k].Get();
        if (!slot) continue;
        if (k >= entries.size()) {
            slot->GetNode().SetActive(false);
            continue;
        }
        slot->GetNode().SetActive(true);
        const std::vector<std::string> fields = Tools::StringSplit(entries[k], ",");
        // A missing or non-numeric id reads as 0, and a missing count leaves the text empty.
        const int id = fields.empty() ? 0 : std::atoi(fields[0].c_str());
        const std::string count = fields.size() > 1 ? fields[1] : std::string();
        propData = GameData::Instance().GetProp(id);
        if (propData) slot->SetSprite(ResourcesManager::Instance().GetSprite(propData->icon_1));
        if (engine::Text* text = Tools::Find<engine::Text>(&slot->GetNode(), "Text"))
            text->SetText(id == UnlimitedLivesProp ? count + GameData::Instance().GetLanguage(MinutesText) : count);
    }
    // The arrow is aimed only once the pop-up has finished, since a child's world x shifts while
    // its parent is scaling. The refs let the callback skip a node that has gone by then.
    engine::Ref<engine::Node> arrow = trans_JianTou;
    engine::Ref<engine::Node> aim = target ? engine::Ref<engine::Node>(*target) : engine::Ref<engine::Node>();
    currentTween = &AnimTween::WindowPopUp(root, [arrow, aim] {
        engine::Node* a = arrow.Get();
        engine::Node* t = aim.Get();
        if (a && t) a->SetPosition(engine::vec3(t->Position().x, a->Position().y, a->Position().z));
    });
}

void SprinAwardTips::Close() {
    engine::Node& root = GetNode();
    if (engine::Tween* running = currentTween.Get()) running->Kill();
    engine::Ref<engine::Node> self = root;
    currentTween = &AnimTween::WindowPopDown(root, [self] {
        if (engine::Node* n = self.Get()) n->SetActive(false);
    });
}

void SprinAwardTips::OnFixedStep(float) {
    engine::EventSystem& input = engine::app().Events();
    if (!input.PointerPressedThisFrame()) return;
    engine::Node* selected = input.Selected();
    cur_Btn = selected;
    // A non-null button implies a non-null selection, so the test below can read the tag. A gift
    // already received has its button switched off by LaySprintGift, so pressing it closes the
    // tip.
    const engine::Button* button = selected ? selected->Get<engine::Button>() : nullptr;
    // A press on another gift leaves the tip open for that gift's rewards; any other press closes it.
    if (button && selected->Tag() == GiftTag && button->IsInteractable()) return;
    Close();
}

}  // namespace ladle
