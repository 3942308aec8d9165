/*
 * Plays one tutorial step at a time over the scene, driven by a table row. ShowStep starts
 * InitGuide, which resets the step's state, waits, then places the rectangle, the circle and the
 * bubble. Beside it, Penetrate waits until the step is armed and its highlight placed, then opens
 * the mask over the target and listens for clicks. OnFrame arms the step, keeps the highlight on
 * its target and watches for taps. These routes end in HideGuideItem, whose fade asks GuideManager
 * for the next step. They meet in curGuide, target, isDone and stepShown_, so the order in which
 * these are reset matters.
 */
#include "foundation/tutorial/GuideItem.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutOutImage.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "holiday/HalloweenUIManager.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"
#include "menu/MenuUIManager.h"

#include <algorithm>
#include <cmath>

namespace ladle {

namespace {

/// Code points of a UTF-8 text.
int CharacterCount(const std::string& text) {
    int n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a character counts once
    // however many bytes it takes: a three-byte Chinese character adds 1, not 3.
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Takes the smallest and largest window coordinates over all four corners, so the rectangle keeps
// a positive width and height for a rotated node and also where the window's y axis runs against
// the world's.
engine::Rect WindowRectOf(const engine::Node& node) {
    engine::vec2 corners[4];
    node.WorldCorners(corners);
    const engine::Screen& screen = engine::app().GetScreen();
    engine::vec2 lo = screen.WorldToWindow(corners[0]), hi = lo;
    for (const engine::vec2& corner : corners) {
        const engine::vec2 p = screen.WorldToWindow(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Less than one window pixel in either direction counts as no area; a node 200 wide and 0 high has
// none.
bool HasArea(const engine::Rect& r) {
    return r.w >= 1 && r.h >= 1;
}

/// The middle of what a highlight frames, wherever the node's pivot is. A counter is framed with the pictures it is
/// drawn with: a node that takes no tap with its own pictures that overlap it (a coin icon over its pill's end), a
/// text with the pictures it is written on (its pill and icon). So the frame sits on the whole counter rather than
/// on its figures alone.
engine::vec3 FramedCentre(const engine::Node& node) {
    const engine::Rect own = node.WorldRect();
    engine::vec2 lo = own.Min(), hi = own.Max();
    auto take = [&](const std::vector<std::unique_ptr<engine::Node>>& pictures) {
        for (const auto& picture : pictures) {
            if (picture.get() == &node || !picture->ActiveInHierarchy() || !picture->Get<engine::Image>()) continue;
            const engine::Rect r = picture->WorldRect();
            // Overlap is tested against the node's own rectangle, not the one grown so far, so a
            // row of touching pictures cannot pull the centre along from one to the next.
            if (!own.Overlaps(r)) continue;
            lo = glm::min(lo, r.Min());
            hi = glm::max(hi, r.Max());
        }
    };
    if (!node.Get<engine::Button>()) take(node.Children());
    if (node.Get<engine::Text>() && node.Parent()) take(node.Parent()->Children());
    return engine::vec3((lo + hi) * 0.5f, node.Position().z);
}

}  // namespace

// ------------------------------------------------------------------ EventPenetrate

void EventPenetrate::SetTarget(engine::Node* node, engine::Node* highlight) {
    target = node;
    highlight_ = highlight;
}

// Chosen afresh on each call, so a target that gains or loses its area changes the passage at
// once. Once the target is gone there is no passage, even if the highlight still exists.
engine::Node* EventPenetrate::PassageNode() const {
    engine::Node* node = target.Get();
    if (!node) return nullptr;
    if (HasArea(WindowRectOf(*node))) return node;
    // A target without an area of its own (a point in the kitchen) lets touches through its highlight.
    return highlight_.Get();
}

bool EventPenetrate::HasPassage() const {
    engine::Node* node = PassageNode();
    return node && HasArea(WindowRectOf(*node));
}

engine::Rect EventPenetrate::PassageWindowRect() const {
    engine::Node* node = PassageNode();
    return node ? WindowRectOf(*node) : engine::Rect{};
}

// Without a target the mask takes touches everywhere, which is why clearing the target is enough
// to close the passage between steps.
bool EventPenetrate::IsRaycastLocationValid(engine::vec2 window) const {
    if (!target) return true;
    return !PassageWindowRect().Contains(window);
}

// ------------------------------------------------------------------ EventTriggerListener

EventTriggerListener& EventTriggerListener::GetListener(engine::Node& object) {
    if (EventTriggerListener* existing = object.Get<EventTriggerListener>()) {
        // An existing listener binds again because buttons may have been placed on the object
        // since; a new one binds in its OnCreate.
        existing->Bind();
        return *existing;
    }
    return object.Add<EventTriggerListener>();
}

void EventTriggerListener::Bind() {
    std::vector<engine::Button*> buttons = GetNode().GetAllInChildren<engine::Button>(true);
    // The tap on the object itself goes to the nearest button at or above it.
    if (engine::Button* above = GetNode().GetInParent<engine::Button>();
        above && std::find(buttons.begin(), buttons.end(), above) == buttons.end())
        buttons.push_back(above);
    for (engine::Button* button : buttons) {
        // Removing first keeps a repeated Bind from subscribing twice, which would report one tap
        // as two and so pass for a double tap.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { Raise(); });
    }
    // WatchTapThrough reads this and stays out when a button reports the taps; otherwise one tap
    // would be told twice.
    boundToButton_ = !buttons.empty();
}

// ------------------------------------------------------------------ GuideItem

GuideItem* GuideItem::Instance() {
    // A cached overlay that is already being destroyed is passed over and the scenes are searched
    // again, so a caller does not get the one on its way out.
    if (GuideItem* cached = instance_.Get(); cached && !cached->GetNode().IsDestroying()) return cached;
    instance_ = engine::app().Scenes().FindOfType<GuideItem>(false);
    if (!instance_) engine::Log::Info("Get GuideItem Instance Is NULL");
    return instance_.Get();
}

void GuideItem::OnCreate() {
    // The parts are looked up once by their path under this node. Later code tests for a missing
    // part before using it, so a template without one loses that part of the show but still runs.
    mask = Find("Mask");
    guideAnim = Find<engine::Image>("GuideAnim");
    maskPanel = Find<engine::CutOutImage>("MaskPanel");
    penetrate = Find<EventPenetrate>("MaskPanel");
    guideHand = Find<engine::Rig>("GuideHand");
    guideCricle = Find("MaskCircle");
    circleGradual = Find<engine::Image>("CircleGradual");
    dialogue = Find("Dialogue");
    dialogueBg = Find("Dialogue/DialogueBg");
    guideDialogue = Find<engine::Rig>("Dialogue/GuideDialogue");
    horn = Find("Dialogue/DialogueBg/Horn");
    diaText = Find<engine::Text>("Dialogue/DialogueBg/Text");
    if (guideHand) guideHand->Initialize(true);
    if (maskPanel) {
        const engine::vec2 canvas = engine::app().GetScreen().CanvasSize();
        maskPanel->GetNode().SetSize(canvas + engine::vec2(MaskMargin, MaskMargin));
    }
}

void GuideItem::OnDestroy() {
    // Gone with its scene (a tap that changed the scene): the group must not run on without an overlay.
    if (GuideManager* manager = GuideManager::Existing()) manager->OverlayLost(GetNode());
}

void GuideItem::InitPanelActive() {
    for (const auto& child : GetNode().Children())
        child->SetActive(false);
    // The running fade must stop before the alpha is set below, or its next update would overwrite
    // the resting value.
    if (fade_) fade_->Kill();
    ReleaseListener();
    target.Reset();
    stepShown_ = false;
    isDone = false;
    delayTimer = 0;
    if (maskPanel) {
        maskPanel->GetNode().SetActive(true);
        maskPanel->SetHole(nullptr);
    }
    if (penetrate) penetrate->SetTarget(nullptr, nullptr);
    SetMaskAlpha(RestAlpha);
}

void GuideItem::ShowStep(const GuideData* step) {
    // The earlier routine is stopped first, so two steps cannot place their highlights over each
    // other.
    StopRoutine(stepRoutine_);
    stepRoutine_ = StartRoutine(InitGuide(step));
}

engine::Routine GuideItem::InitGuide(const GuideData* step) {
    // The row is kept by pointer and read until the step ends, by OnFrame and Penetrate too, so it
    // must outlive the step.
    curGuide = step;
    co_await engine::EndOfFrame{};
    const GuideData& row = *step;

    SoundManager::Instance().GuideHit();
    if (!IsNone(row.Firebase)) PlayerInfo::Instance().SetGuideFireBaseEvent(row.Firebase);

    // Arming counts from here, not from the end of WaitTime. With a wait of 2 seconds the step is
    // armed after 0.5, so one without a hand can be tapped away before its highlight appears.
    delayTimer = 0;
    isDone = false;
    stepShown_ = true;
    targetLost_ = false;
    handFollows_ = false;
    highlightPlaced_ = false;
    target.Reset();
    ReleaseListener();
    if (penetrate) penetrate->SetTarget(nullptr, nullptr);
    if (guideAnim) guideAnim->GetNode().SetActive(false);
    if (dialogue) dialogue->SetActive(false);
    if (guideHand) guideHand->GetNode().SetActive(false);
    GetNode().SetActive(true);
    SetChefFigure();
    if (fade_) fade_->Kill();
    SetMaskAlpha(StepAlpha);
    if (maskPanel) maskPanel->GetNode().SetActive(true);

    // A cell that is no number, zero or negative means no wait.
    if (const std::optional<double> wait = ParseNumber(row.WaitTime); wait && *wait > 0)
        co_await engine::Seconds{static_cast<float>(*wait)};

    // The rectangle highlight and its target.
    if (row.guide1 == -1) {
        if (mask) mask->SetActive(false);
        if (guideAnim) guideAnim->GetNode().SetActive(false);
    } else if (engine::Node* found = ResolveTarget(row.guide1); !found) {
        // The mask is hidden before LoseTarget, which then skips its clean-up of a lit target: the
        // dim has not been deepened yet for this step.
        if (mask) mask->SetActive(false);
        if (guideAnim) guideAnim->GetNode().SetActive(false);
        LoseTarget("is not in the scene");
    } else {
        target = found;
        const engine::vec2 size = ParsePosition(row.coordinates1).value_or(engine::vec2(0, 0));
        if (mask) mask->SetSize(size);
        // The frame's margin is added on both sides: a hole of 100 by 60 gets a frame of 130 by
        // 90. A size cell that cannot be parsed gives a hole of 0 by 0.
        if (guideAnim) guideAnim->GetNode().SetSize(size + engine::vec2(2 * FrameOverHole));
        FollowTarget();
        // FollowTarget leaves the hand alone until handFollows_ is set, so it is placed here,
        // still hidden; Penetrate shows it later.
        if (guideHand) guideHand->GetNode().SetPosition(FramedCentre(*found));
        if (row.is_NextStep == 1) StartRoutine(EventPenetration());
        co_await engine::NextFrame{};
        // Tested again because the target may have gone during the frame just waited.
        if (target) {
            // The dim deepens only around something lit: a target that is missing leaves it as it was.
            FadeMask(HighlightAlpha, false);
            if (mask) mask->SetActive(true);
            if (maskPanel) {
                maskPanel->SetHole(mask.Get());
                maskPanel->SetShape(engine::CutOutImage::Shape::Rectangle);
            }
            if (guideAnim) {
                engine::Node& frame = guideAnim->GetNode();
                frame.SetActive(true);
                guideAnim->SetAlpha(0);
                frame.SetLocalScale(1.25f);
                // Tweens left from an earlier step, such as the endless breathing, would fight
                // with the new ones over the same scale and alpha.
                engine::Tw::Kill(frame);
                engine::Tw::Kill(*guideAnim);
                engine::Tw::Fade(*guideAnim, 1, FadeTime);
                // It closes in on the target, then breathes gently to draw the eye.
                engine::Tw::Scale(frame, 1, FadeTime)
                    .SetEase(engine::Ease::OutBack)
                    .OnComplete([ref = engine::Ref(frame)] {
                        // The frame may be destroyed before it has closed in, hence the Ref. The
                        // breathing has no end of its own; it runs until HideGuideItem or the next
                        // highlight kills it.
                        if (engine::Node* node = ref.Get())
                            engine::Tw::Scale(*node, 1.05f, 0.6f)
                                .SetEase(engine::Ease::InOutSine)
                                .SetLoops(-1, engine::LoopType::Yoyo);
                    });
            }
        }
    }

    // Set also when the step has no rectangle or its target is missing, and before the circle and
    // the bubble appear. Penetrate polls this flag, so leaving it unset on one path would keep
    // that routine waiting.
    highlightPlaced_ = true;

    // The circle highlight.
    engine::vec3 point{0, 0, 0};
    if (row.guide2 == -1 || !CirclePoint(row.guide2, point)) {
        if (guideCricle) guideCricle->SetActive(false);
        if (circleGradual) circleGradual->GetNode().SetActive(false);
    } else {
        const engine::vec2 size = ParsePosition(row.coordinates2).value_or(engine::vec2(0, 0));
        // CirclePoint has turned away ids below 1, so the shift applies to ids 1 to 4, the guests'
        // places.
        const engine::vec2 shift = row.guide2 < 5 ? SeatSpotShift : engine::vec2(0, 0);
        if (guideCricle) PlaceAround(*guideCricle, point, size, shift);
        // The ring gets its own pivot from its larger size, so it stays concentric with the hole:
        // for a hole of 200 the ring is 216, and both centres lie the same shift away from the
        // point.
        if (circleGradual) PlaceAround(circleGradual->GetNode(), point, size * RingOverHole, shift);
        co_await engine::NextFrame{};
        // With a rectangle on show the dim was already deepened above; a second fade would restart
        // it.
        if (!(mask && mask->ActiveSelf())) FadeMask(HighlightAlpha, false);
        if (guideCricle) guideCricle->SetActive(true);
        if (circleGradual) circleGradual->GetNode().SetActive(true);
        // The dim mask has one hole: the rectangle's when there is one.
        if (maskPanel && !(mask && mask->ActiveSelf())) {
            maskPanel->SetHole(guideCricle.Get());
            maskPanel->SetShape(engine::CutOutImage::Shape::Ellipse);
        }
    }

    if (row.text != -1 && dialogue) {
        PlaceDialogue();
        co_await engine::NextFrame{};
        dialogue->SetActive(true);
    }

    // Guests and dishes come last, so a step ended before this point brings neither. The spawn
    // runs as a routine of its own and is not stopped with stepRoutine_.
    if (!IsNone(row.customer))
        if (GuestManager* guests = GuestManager::Instance()) StartRoutine(guests->SpawnGuideCustomer(row.customer));
    if (!IsNone(row.initDishes))
        if (ShopManager* shop = ShopManager::Instance()) shop->CreateGuideFood(row.initDishes);
}

void GuideItem::PlaceAround(engine::Node& node, engine::vec3 point, engine::vec2 size, engine::vec2 shift) {
    // The node stands on the point; its picture is drawn `shift` away through its pivot.
    node.SetSize(size);
    const engine::vec2 pixels = shift * engine::Screen::PixelsPerUnit;
    // The pivot moves against the shift. At size 200 and a shift of 30 pixels right it is 0.5 - 30
    // / 200 = 0.35, which puts the centre 0.15 * 200 = 30 pixels right of the point. A size of
    // zero keeps 0.5 and avoids the division.
    node.SetPivot(
        engine::vec2(size.x > 0 ? 0.5f - pixels.x / size.x : 0.5f, size.y > 0 ? 0.5f - pixels.y / size.y : 0.5f));
    node.SetPosition(point);
}

// The id's range picks the manager: below 501 the kitchen, 501 to 699 the menu, from 700 the
// holiday screen. Without that manager the result is null, which callers treat like a missing
// target. The value -1 for "no highlight" would land in the kitchen range, so callers filter it
// out first.
engine::Node* GuideItem::ResolveTarget(int id) const {
    if (id < 501) {
        ShopManager* shop = ShopManager::Instance();
        return shop ? shop->GetUIMapTarget(id) : nullptr;
    }
    if (id < 700) {
        MenuUIManager* menu = MenuUIManager::Instance();
        return menu ? menu->GetUIMapTarget(id) : nullptr;
    }
    HalloweenUIManager* holiday = HalloweenUIManager::Instance();
    return holiday ? holiday->GetUIMapTarget(id) : nullptr;
}

// Ids 1 to 4 ask the guests for a point and 501 to 699 ask the menu; the rest use the position of
// the node that ResolveTarget finds. On false, `point` is left as it was.
bool GuideItem::CirclePoint(int id, engine::vec3& point) const {
    if (id < 5) {
        if (id < 1) return false;
        GuestManager* guests = GuestManager::Instance();
        if (!guests) return false;
        point = guests->GetTargetPoint(id);
        return true;
    }
    if (id >= 501 && id < 700) {
        MenuUIManager* menu = MenuUIManager::Instance();
        if (!menu) return false;
        point = menu->GetTargetPoint(id);
        return true;
    }
    engine::Node* node = ResolveTarget(id);
    if (!node) {
        engine::Log::Error("Tutorial step {}: the circle's target {} is not in the scene", curGuide ? curGuide->id : 0,
                           id);
        return false;
    }
    point = node->Position();
    return true;
}

void GuideItem::SetChefFigure() {
    if (!guideDialogue) return;
    const ResourcesManager& resources = ResourcesManager::Instance();
    const ChefData* chef = ChefManager::Instance().curChefData();
    // The chef's own figure; a chef whose figure is not drawn yet speaks as the chef everyone shares.
    std::string name = "Chef";
    // The names are tried in order: the one in the chef's row, then "Chef" with the id, such as
    // "Chef3" for id 3, then plain "Chef". The first two are taken only if the resource paths
    // contain them.
    if (chef && !IsNone(chef->spine_Pre) && resources.Paths().contains(chef->spine_Pre)) {
        name = chef->spine_Pre;
    } else if (chef && resources.Paths().contains("Chef" + std::to_string(chef->id))) {
        name = "Chef" + std::to_string(chef->id);
    }
    // The skeleton is swapped and initialized only when it differs from the one in use; the idle
    // animation restarts on every step.
    if (engine::Ref<engine::RigData> data = resources.GetSkeletonData(name); data && data != guideDialogue->Data()) {
        guideDialogue->SetData(data);
        guideDialogue->Initialize(true);
    }
    guideDialogue->SetAnimation(0, "idle", true);
}

// Whole lines only, as the division drops the rest: 13 Chinese characters give 0, 14 give 1 and 30
// give 2. The fixed part of the heights below makes room for the unfinished line.
int GuideItem::Lines(int characters, bool chinese) {
    return characters / (chinese ? 14 : 28);
}

float GuideItem::TextHeight(int characters, bool chinese) {
    return static_cast<float>(Lines(characters, chinese) * 50 + 100);
}

// 30 Chinese characters are 2 lines, so 2 * 50 + 150 = 250. Below one full line the sum of 150 is
// raised to 200; from 7 lines on the height stays at 500.
float GuideItem::BubbleHeight(int characters, bool chinese) {
    return std::clamp(static_cast<float>(Lines(characters, chinese) * 50 + 150), 200.0f, 500.0f);
}

// Needs curGuide and dialogue to be set; InitGuide sees to both before calling.
void GuideItem::PlaceDialogue() {
    const GuideData& row = *curGuide;
    const engine::vec2 at = ParsePosition(row.coordinates3).value_or(engine::vec2(0, 0));
    dialogue->SetLocalPosition(engine::vec3(at, 0));
    const std::string text = GameData::Instance().GetLanguage(row.text);
    const bool chinese = GameManager::Instance().languageType() == LanguageType::Chinese;
    const int characters = CharacterCount(text);
    if (diaText) {
        diaText->SetText(text);
        diaText->GetNode().SetHeight(TextHeight(characters, chinese));
    }
    if (dialogueBg) dialogueBg->SetHeight(BubbleHeight(characters, chinese));

    // With another spritetype the figure, the bubble and the tail stay as the last step left them.
    if (row.spritetype != 1 && row.spritetype != 2) return;
    const bool left = row.spritetype == 1;
    const float side = left ? 1.0f : -1.0f;
    if (guideDialogue) {
        // The chef stands on the bottom edge of the screen wherever the bubble is.
        engine::Node& figure = guideDialogue->GetNode();
        // The size is read from y without its sign, because x carries the mirroring of an earlier
        // step.
        const float scale = std::fabs(figure.LocalScale().y);
        const float half = GetNode().Size().y > 0 ? GetNode().Size().y / 2 : engine::Screen::CanvasHeight / 2;
        figure.SetLocalScale(engine::vec3(side * scale, scale, 1));
        // The figure is a child of the dialogue, so at.y is taken off again. With half = 540 and
        // the bubble at 100, the local y is -640, and -640 + 100 = -540 is the bottom edge.
        figure.SetLocalPosition(engine::vec2(-275 * side, -half - at.y));
    }
    if (dialogueBg) dialogueBg->SetLocalPosition(engine::vec2(119 * side, -56));
    if (horn && dialogueBg) {
        // The tail sits on the bubble's side that faces the chef, as near his face as the bubble's corners let it.
        const engine::vec2 bubble = dialogueBg->Size();
        const float face = guideDialogue ? guideDialogue->GetNode().LocalPosition().y +
                                               FaceHeight * std::fabs(guideDialogue->GetNode().LocalScale().y)
                                         : 0;
        // A bubble 200 high lets the tail move 100 - 56 = 44 up or down from its middle. The floor
        // of zero keeps the bounds of std::clamp in order for a very low bubble.
        const float reach = std::max(0.0f, bubble.y / 2 - 56);
        horn->SetLocalScale(engine::vec3(side, 1, 1));
        // Taking off the bubble's own y turns the face's height into the bubble's coordinates, so
        // the bubble must have its height and place before this.
        horn->SetLocalPosition(
            engine::vec2(-side * bubble.x / 2, std::clamp(face - dialogueBg->LocalPosition().y, -reach, reach)));
    }
    if (diaText) diaText->GetNode().SetLocalPosition(engine::vec2(0, 0));
}

// The value is kept in `alpha` so that the next fade starts from what is on screen, even if the
// last one was cut short. The ring is coloured along with the mask only when the step has a
// circle.
void GuideItem::SetMaskAlpha(float a) {
    alpha = a;
    if (maskPanel) maskPanel->SetColor(engine::Color{0, 0, 0, a});
    if (circleGradual && curGuide && curGuide->guide2 != -1) circleGradual->SetColor(engine::Color{0, 0, 0, a});
}

// With `andNext` the next step is asked for when the fade completes, FadeTime after the call, not
// at once.
void GuideItem::FadeMask(float to, bool andNext) {
    if (fade_) fade_->Kill();
    engine::Tween& tween = engine::Tw::Float(*this, alpha, to, FadeTime, [this](float a) { SetMaskAlpha(a); });
    if (andNext) tween.OnComplete([] { GuideManager::Instance().NextStepGuide(); });
    fade_ = &tween;
}

void GuideItem::FollowTarget() {
    engine::Node* node = target.Get();
    if (!node) return;
    const engine::vec3 at = FramedCentre(*node);
    if (mask) mask->SetPosition(at);
    if (guideAnim) guideAnim->GetNode().SetPosition(at);
    if (handFollows_ && guideHand) guideHand->GetNode().SetPosition(at);
}

void GuideItem::LoseTarget(const char* why) {
    engine::Log::Error("Tutorial step {}: the highlight's target {} {}; a tap anywhere ends the step",
                       curGuide ? curGuide->id : 0, curGuide ? curGuide->guide1 : 0, why);
    // This makes TapAnywhere true, so the step can still be ended, and keeps OnFrame from
    // reporting the same loss again.
    targetLost_ = true;
    target.Reset();
    ReleaseListener();
    if (penetrate) penetrate->SetTarget(nullptr, nullptr);
    if (guideHand) guideHand->GetNode().SetActive(false);
    // Nothing is left to light where the target was: its hole and frame go, and the dim lightens again unless the
    // circle still lights something.
    if (mask && mask->ActiveSelf()) {
        mask->SetActive(false);
        if (guideAnim) guideAnim->GetNode().SetActive(false);
        const bool circleShown = guideCricle && guideCricle->ActiveSelf();
        if (maskPanel) {
            maskPanel->SetHole(circleShown ? guideCricle.Get() : nullptr);
            maskPanel->SetShape(engine::CutOutImage::Shape::Ellipse);
        }
        if (!circleShown) FadeMask(StepAlpha, false);
    }
}

bool GuideItem::TapAnywhere() const {
    return !curGuide || curGuide->is_finger == -1 || targetLost_;
}

void GuideItem::OnFrame(float dt) {
    if (stepShown_ && curGuide) {
        // An empty target counts as lost only while the rectangle is on show; during the step's
        // wait it is empty as a matter of course.
        if (curGuide->guide1 != -1 && !targetLost_ && target.Get() == nullptr && mask && mask->ActiveSelf())
            LoseTarget("went away");
        // A menu panel that the highlight points into has closed (a reward claimed before the step came): the
        // step has nothing left to ask for and ends as if done, instead of holding the menu over a hidden button.
        if (const engine::Node* shown = target.Get();
            shown && !shown->ActiveInHierarchy() && GameManager::Instance().CheckMainScene()) {
            // HideGuideItem does nothing before the step is armed, so it is armed here. The return
            // keeps the rest of the frame from working on a step that has ended.
            isDone = true;
            HideGuideItem();
            return;
        }
        FollowTarget();
        WatchTapThrough();
        // Checked before the timer below, so a press in the very frame that arms the step does not
        // end it.
        if (isDone && TapAnywhere() && engine::app().Events().PointerPressedThisFrame()) {
            SoundManager::Instance().Click();
            HideGuideItem();
        }
    }
    if (!isDone && stepShown_) {
        delayTimer += dt;
        if (delayTimer >= delayTime) {
            isDone = true;
            delayTimer = 0;
        }
    }
}

void GuideItem::WatchTapThrough() {
    const engine::EventSystem& events = engine::app().Events();
    EventTriggerListener* listener = listener_.Get();
    // The remembered press is dropped while there is nothing to watch, so a press from before
    // cannot pair with a later release.
    if (!listener || listener->BoundToButton() || !penetrate) {
        pressInPassage_ = false;
        return;
    }
    const engine::Rect passage = penetrate->PassageWindowRect();
    if (events.PointerPressedThisFrame()) pressInPassage_ = passage.Contains(events.PointerPosition());
    if (events.PointerReleasedThisFrame()) {
        // A tap needs both press and release inside the passage; sliding on or off the target does
        // not count.
        const bool tapped = pressInPassage_ && passage.Contains(events.PointerPosition());
        pressInPassage_ = false;
        // The click can lead to ReleaseListener, which destroys this listener, so it must not be
        // used after the call.
        if (tapped) listener->ClickedThrough();
    }
}

engine::Routine GuideItem::EventPenetration() {
    // The routine holds a Ref instead of `this`, because the component that runs it may outlive
    // the overlay; it tests the Ref after each wait.
    return Penetrate(engine::Ref<GuideItem>(this));
}

engine::Routine GuideItem::Penetrate(engine::Ref<GuideItem> self) {
    // Armed, and past its wait: a dish may be ready before the step has placed its highlight.
    while (self && (!self->isDone || !self->highlightPlaced_))
        co_await engine::Seconds{0.1f};
    if (!self) co_return;
    co_await engine::EndOfFrame{};
    if (!self || !self->curGuide) co_return;
    GuideItem& item = *self;
    const GuideData& row = *item.curGuide;
    engine::Node* node = item.target.Get();
    if (row.is_finger == -1 || !node) {
        if (item.guideHand) item.guideHand->GetNode().SetActive(false);
    } else if (item.guideHand) {
        // The hand goes to the target and keeps to it from now on, also when it moves.
        item.handFollows_ = true;
        item.FollowTarget();
        engine::Rig& hand = *item.guideHand;
        hand.GetNode().SetActive(true);
        // A finger_Type other than 1 or 3 leaves the hand in the animation it had.
        if (row.is_finger == 1) {
            if (row.finger_Type == 1) hand.SetAnimation(0, "zuoshang", true);
            if (row.finger_Type == 3) hand.SetAnimation(0, "youshang", true);
        } else if (row.is_finger == 2) {
            hand.SetAnimation(0, "shuangji", true);
        }
    }
    // A step without a hand but with a target goes on from here too, so its target also gets the
    // touch.
    if (!node || !item.maskPanel || !item.penetrate) co_return;
    item.penetrate->SetTarget(node, item.mask.Get());
    if (!item.penetrate->HasPassage()) {
        item.LoseTarget("has no area to tap");
        co_return;
    }
    // The click handler is already on this listener. Adding it again would run CancelHightLight
    // twice for one tap, and a double-tap step would end on a single one.
    if (item.listener_ && &item.listener_->GetNode() == node) {
        EventTriggerListener::GetListener(*node);  // listens to what was placed on it since
        co_return;
    }
    item.ReleaseListener();
    EventTriggerListener& listener = EventTriggerListener::GetListener(*node);
    listener.onPointerClick.Add(item, [ref = self](engine::Node* object) {
        if (GuideItem* overlay = ref.Get()) overlay->CancelHightLight(object);
    });
    item.listener_ = &listener;
}

void GuideItem::CancelHightLight(engine::Node* object) {
    // Clicks from an object that is no longer the target are ignored.
    if (!curGuide || !object || object != target.Get()) return;
    if (curGuide->is_finger == 2 && !DoubleTouchClick(object)) return;
    ReleaseListener();
    HideGuideItem();
}

// Taps at 10.0 and 10.2 seconds are 0.2 apart, under 0.3, and count as a double tap. At 10.0 and
// 10.4 the second fails but becomes the first of a new pair, so one at 10.6 succeeds. After a
// success the object is forgotten, so a third quick tap starts over.
bool GuideItem::DoubleTouchClick(engine::Node* object) {
    t2 = engine::app().GetTime().realtime;
    if (object && oldObj.Get() == object && t2 - t1 < doubleClickTimer) {
        oldObj.Reset();
        return true;
    }
    t1 = t2;
    oldObj = object;
    return false;
}

void GuideItem::ReleaseListener() {
    // The whole component goes, with every handler on it, not just the overlay's own.
    if (EventTriggerListener* listener = listener_.Get()) listener->Destroy();
    listener_.Reset();
}

void GuideItem::HideGuideItem() {
    // isDone is cleared below, so a second call for the same step returns here and cannot skip a
    // step.
    if (!isDone) return;
    // A step tapped away during its wait shows nothing more of itself.
    StopRoutine(stepRoutine_);
    isDone = false;
    stepShown_ = false;
    handFollows_ = false;
    if (mask) mask->SetActive(false);
    if (guideAnim) {
        engine::Tw::Kill(guideAnim->GetNode());
        guideAnim->GetNode().SetActive(false);
    }
    if (guideHand) guideHand->GetNode().SetActive(false);
    if (dialogue) dialogue->SetActive(false);
    // The passage closes before the fade, so the mask takes all touches until the next step opens
    // it again.
    if (penetrate) penetrate->SetTarget(nullptr, nullptr);
    ReleaseListener();
    target.Reset();
    FadeMask(RestAlpha, true);
}

}  // namespace ladle
