/*
 * Fills one target tile of the level info and runs its hint bubble. Both setters look the children
 * up afresh, write picture and hint, then shrink the bubble to scale zero, so a newly filled tile
 * starts closed. A tap reads the bubble's active flag and scale to choose between opening and
 * closing, and tells the ShopInfoPanel above it, if there is one, which bubble is concerned. A
 * missing child skips its own step and leaves the rest working.
 */
#include "restaurant_info/TargetItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "restaurant_info/InfoText.h"
#include "restaurant_info/ShopInfoPanel.h"

#include <string>

namespace ladle {

namespace {

/// The hint of each main target kind: coins, dishes, thumbs-up.
constexpr int TargetHints[] = {10001, 10002, 10003};
/// The side of a second target's picture on its tile.
constexpr float Target2IconSize = 72;

}  // namespace

// Runs again on each fill of the tile, so the click handler is removed before it is added;
// otherwise a tile filled twice would answer one tap with two OnBtnClick calls.
void TargetItem::FindChildren() {
    engine::Node& root = GetNode();
    trans_HintInfo = root.Find("HintInfo");
    engine::Node* info = root.Find("HintInfo/Info");
    txt_Hint = info ? info->Get<engine::Text>() : nullptr;
    btn_Self = root.Get<engine::Button>();
    if (engine::Button* button = btn_Self.Get()) {
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnBtnClick(); });
    }
}

void TargetItem::SetTarget1(int targetId, int targetCount) {
    GetNode().SetActive(true);
    FindChildren();
    if (engine::Node* icon = GetNode().Find("Icon"))
        if (engine::Image* image = icon->Get<engine::Image>())
            if (engine::Ref<engine::Sprite> sprite =
                    ResourcesManager::Instance().GetTargetChapterInSprite(targetId, 1)) {
                // The sprite goes in first because the native size comes from it. With no sprite
                // found, the picture and size stay as they were.
                image->SetSprite(sprite);
                image->SetNativeSize();
            }
    if (engine::Node* num = GetNode().Find("Num"))
        if (engine::Text* text = num->Get<engine::Text>()) text->SetText(std::to_string(targetCount));
    std::string hint;
    // Kinds outside 1 to 3 have no entry in the table and get an empty hint. Kind 2 with an amount
    // of 30 reads index 1, text 10002, and puts "30" in place of "{0}".
    if (targetId >= 1 && targetId <= 3)
        hint = info_text::Fill(GameData::Instance().GetLanguage(TargetHints[targetId - 1]), "{0}",
                               std::to_string(targetCount));
    if (engine::Text* text = txt_Hint.Get()) text->SetText(hint);
    // The scale alone closes the bubble here; its active flag is left as it was, which is why
    // OnBtnClick tests both.
    if (engine::Node* bubble = trans_HintInfo.Get()) bubble->SetLocalScale(0.0f);
}

void TargetItem::SetTarget2(int hintInfoId, const std::string& iconName) {
    // An active tile under an inactive parent would still not show. Only the direct parent is
    // switched on.
    if (engine::Node* parent = GetNode().Parent(); parent && !parent->ActiveSelf()) parent->SetActive(true);
    GetNode().SetActive(true);
    FindChildren();
    // The picture sits on the tile as the main target's does; these targets have no amount, so it fills the
    // tile's middle.
    if (engine::Node* icon = GetNode().Find("Icon"))
        if (engine::Image* image = icon->Get<engine::Image>())
            if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetSprite(iconName)) {
                image->SetSprite(sprite);
                icon->SetLocalPosition(engine::vec3(0.0f, 0.0f, 0.0f));
                icon->SetSize(engine::vec2(Target2IconSize, Target2IconSize));
            }
    if (engine::Node* num = GetNode().Find("Num")) num->SetActive(false);
    if (engine::Text* text = txt_Hint.Get()) text->SetText(GameData::Instance().GetLanguage(hintInfoId));
    if (engine::Node* bubble = trans_HintInfo.Get()) bubble->SetLocalScale(0.0f);
}

void TargetItem::OnBtnClick() {
    SoundManager::Instance().Click();
    engine::Node* bubble = trans_HintInfo.Get();
    if (!bubble) return;
    ShopInfoPanel* panel = GetNode().GetInParent<ShopInfoPanel>();
    // Open means active at a scale of exactly 1. A bubble caught in mid-animation, say at 0.6,
    // counts as closed, so the tap starts the pop-up again.
    if (bubble->ActiveSelf() && bubble->LocalScale().x == 1.0f) {
        CloseHint(true);
        if (panel) panel->OnTargetItemClick(nullptr);
        return;
    }
    // The panel gets this bubble before it is shown; the closing path passes null instead.
    if (panel) panel->OnTargetItemClick(bubble);
    bubble->SetActive(true);
    AnimTween::WindowPopUp(*bubble);
}

void TargetItem::CloseHint(bool deactivate) {
    engine::Node* bubble = trans_HintInfo.Get();
    if (!bubble) return;
    // The callback runs later, when the bubble may be gone, so it keeps a Ref and checks it again
    // rather than using the raw pointer.
    AnimTween::WindowPopDown(*bubble, [hint = engine::Ref<engine::Node>(bubble), deactivate] {
        if (engine::Node* node = hint.Get(); node && deactivate) node->SetActive(false);
    });
}

}  // namespace ladle
