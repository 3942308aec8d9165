/*
 * Draws one card of the event carousel and reshapes it each frame from its world x. Init picks the
 * open or locked look for a restaurant, and OnFrame hands the card's x to ApplyFace, which moves,
 * turns, scales and fades the Transport child while the card's own node is left alone. ApplyFace
 * also starts the badge tweens, where two flags keep the per-frame calls from restarting a tween.
 */
#include "event_screens/ActivityItem.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ladle {

namespace {

// World x past which a card's face drifts outwards, and past which it drifts less.
constexpr float DriftStart = 4.45f;
constexpr float FarSide = 13;
// Rates multiplied by the distance past DriftStart. Being negative, they give an offset of the
// opposite sign to x.
constexpr float NearDrift = -15.65f;
constexpr float FarDrift = -11.65f;
// Added to the face's y at every distance, on top of the drop that grows with it.
constexpr float Sink = -24.27f;
// Within this world x of the middle the card shows its reward badge.
constexpr float BadgeReach = 1;
constexpr float BadgeGrow = 0.3f;
constexpr float BadgeShrink = 0.1f;

std::string ByLanguage(std::string_view name) {
    const bool english = GameManager::Instance().languageType() == LanguageType::English;
    // Every language but English takes the _CN picture. The format is picked at run time, hence
    // fmt::runtime.
    return fmt::format(fmt::runtime(english ? "{0}_EN" : "{0}_CN"), name);
}

void ShowSprite(engine::Image* image, std::string_view name) {
    if (!image) return;
    // If no sprite is found, the image keeps the one it has.
    if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetSprite(name)) image->SetSprite(sprite);
}

}  // namespace

void ActivityItem::Fields(engine::FieldVisitor& f) {
    Component::Fields(f);
    f("posRate", posRate);
    f("angleRate", angleRate);
    f("scaleCount", scaleCount);
    f("scaleRate", scaleRate);
    f("scaleSize", scaleSize);
    f("alphaRate", alphaRate);
}

void ActivityItem::OnCreate() {
    BindWidgets();
}

void ActivityItem::BindWidgets() {
    engine::Node& root = GetNode();
    transport = root.Find("Transport");
    engine::Node* face = transport.Get();
    shopIcon = Tools::Find<engine::Image>(face, "ShopIcon");
    unlockImg = Tools::Find<engine::Image>(face, "State/Unlocked");
    unlock = face ? face->Find("State/Unlock") : nullptr;
    chapter = Tools::Find<engine::Image>(unlock.Get(), "Chapter");
    score = Tools::Find<engine::Text>(unlock.Get(), "Score");
    maxLevel = Tools::Find<engine::Text>(unlock.Get(), "MaxLevel");
    shopEffectObj = face ? face->Find("ShopEffect") : nullptr;
    trans_Chef = root.Find("Transport/State/Chef");
    img_ChefIcon = Tools::Find<engine::Image>(trans_Chef.Get(), "Icon");
}

void ActivityItem::Init(int id) {
    // Lets Init work on a card whose OnCreate has not run yet.
    if (!transport) BindWidgets();
    shopId = id;
    const ShopActivityData* row = GameData::Instance().GetShopActivityDataById(id);
    if (row) ShowSprite(img_ChefIcon.Get(), row->reward_img);
    if (engine::Node* face = transport.Get()) {
        face->SetLocalPosition(engine::vec3(0, 0, 0));
        face->SetLocalRotation(0);
        face->SetLocalScale(1.0f);
    }
    shopActivityData = row;
    // With an unknown id the card keeps its earlier open or locked look, and FreshProgess does
    // nothing.
    if (!row) return;
    const bool open = Tools::IsUnlockActivityShop(id);
    if (open) {
        ShowSprite(shopIcon.Get(), row->shop_img1);
        if (unlockImg) unlockImg->GetNode().SetActive(false);
        if (unlock) unlock->SetActive(true);
        if (engine::Image* title = chapter.Get()) {
            // Event ids start above 100: id 103 in English gives "Chapter3_img_EN".
            ShowSprite(title, ByLanguage(fmt::format("Chapter{0}_img", id - 100)));
            title->SetNativeSize();
        }
        if (engine::Text* text = maxLevel.Get()) text->SetText(fmt::format("{0}", row->maxLevel));
        FreshProgess();
    } else {
        ShowSprite(shopIcon.Get(), row->shop_img2);
        if (engine::Image* locked = unlockImg.Get()) {
            locked->GetNode().SetActive(true);
            ShowSprite(locked, ByLanguage("ActivityUnlock"));
        }
        if (unlock) unlock->SetActive(false);
    }
    // After both branches, since the open and locked pictures may differ in size.
    if (engine::Image* icon = shopIcon.Get()) icon->SetNativeSize();
}

void ActivityItem::FreshProgess() {
    if (!shopActivityData) return;
    const int progress = PlayerInfo::Instance().GetActivityShopProgess(shopId);
    // Progress is capped for display: 21 saved with a maximum of 20 shows 20.
    if (engine::Text* text = score.Get())
        text->SetText(fmt::format("{0}", std::min(progress, shopActivityData->maxLevel)));
}

void ActivityItem::ChangeEffect(bool isActive) {
    if (engine::Node* glow = shopEffectObj.Get()) glow->SetActive(isActive);
}

void ActivityItem::ShowChefTipsTween() {
    // The shrink is stopped before the early return, so the two tweens never work on the badge
    // together. Clearing its flag lets the next leave start a new one.
    if (engine::Tween* shrink = close.Get()) shrink->Kill();
    close = nullptr;
    closeStarted_ = false;
    if (openStarted_) return;
    engine::Node* badge = trans_Chef.Get();
    if (!badge) return;
    openStarted_ = true;
    // Growth starts from zero even if a shrink was cut short, whereas the shrink starts from the
    // present scale.
    badge->SetLocalScale(0.0f);
    open = &engine::Tw::Scale(*badge, 1.0f, BadgeGrow);
}

void ActivityItem::CloseChefTipsTween() {
    if (engine::Tween* grow = open.Get()) grow->Kill();
    open = nullptr;
    openStarted_ = false;
    if (closeStarted_) return;
    engine::Node* badge = trans_Chef.Get();
    // The flag is still unset here, so a missing badge is tried again next frame.
    if (!badge) return;
    closeStarted_ = true;
    close = &engine::Tw::Scale(*badge, 0.0f, BadgeShrink);
}

void ActivityItem::OnFrame(float) {
    ApplyFace(GetNode().Position().x);
}

void ActivityItem::ApplyFace(float x) {
    engine::Node* face = transport.Get();
    if (!face) return;
    num = std::abs(x);
    engine::vec3 position(0, -(num * angleRate * posRate), 0);
    // With the default rates x = 10 gives a scale of about 0.64, a turn of -13 and a y of about
    // -84.4 before Sink. Past a distance of about 25.2 the difference turns negative and std::abs
    // makes the face grow again, but alpha has reached 0 by 24.3.
    face->SetLocalScale(std::abs(scaleCount - num / scaleRate) * scaleSize);
    if (x > 0)
        face->SetLocalRotation(-(num * angleRate));
    else if (x < 0)
        face->SetLocalRotation(num * angleRate);
    if (x < -DriftStart) {
        posXRate = x < -FarSide ? FarDrift : NearDrift;
        // At x = -10 this is -15.65 * -5.55, about 86.9; at x = 10 the other branch gives about
        // -86.9.
        offsetPos = engine::vec3(posXRate * (x + DriftStart), Sink, 0);
    } else if (x > DriftStart) {
        posXRate = x > FarSide ? FarDrift : NearDrift;
        offsetPos = engine::vec3(posXRate * (x - DriftStart), Sink, 0);
    } else if (x != -DriftStart && x != DriftStart) {
        // At exactly plus or minus DriftStart no branch runs and offsetPos keeps its last value.
        offsetPos = engine::vec3(0, Sink, 0);
    }
    if (x > -BadgeReach && x < BadgeReach)
        ShowChefTipsTween();
    else
        CloseChefTipsTween();
    face->SetLocalPosition(position + offsetPos);
    const float alpha = 1 - num / alphaRate;
    for (engine::Image* image : face->GetAllInChildren<engine::Image>(false)) {
        // Only alpha is replaced, so each image keeps its own tint; texts are not faded here.
        engine::Color colour = image->GetColor();
        colour.a = alpha;
        image->SetColor(colour);
    }
}

}  // namespace ladle
