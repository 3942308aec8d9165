/*
 * Plays the hint of a failed target as tweens on parts found by name. Show binds the parts if
 * needed, switches the panel on and wraps the caller's action; Play then resets the parts, places
 * them at the world points, adjusts them for the failure and starts the icon's and the reason's
 * animations side by side. The reason's chain alone carries the caller's action, so the panel's
 * closing and whatever follows hang on its last step.
 */
#include "level_screens/TargetHint.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"

namespace ladle {

namespace {
constexpr float RingFill = 0.3f;
constexpr int BurntFood = 13, ThrownFood = 14, LostCustomer = 15;

engine::Image* ImageOf(engine::Node* node) {
    return node ? node->Get<engine::Image>() : nullptr;
}

// Starts the ring's fill over from empty; an earlier fill tween is killed first, or two would
// drive the same amount when the hint is played again.
void Ring(engine::Node* ring, engine::vec3 at) {
    if (!ring) return;
    ring->SetPosition(at);
    if (engine::Image* image = ImageOf(ring)) {
        engine::Tw::Kill(*image);
        image->SetFillAmount(0);
        engine::Tw::Fill(*image, 1, RingFill);
    }
}

void MoveLocal(engine::Node* node, float dx, float dy) {
    if (!node) return;
    engine::vec3 p = node->LocalPosition();
    node->SetLocalPosition(engine::vec3(p.x + dx, p.y + dy, p.z));
}
}  // namespace

void TargetHint::Bind(engine::Node& root) {
    imgHint1 = root.Find("imgHint1");
    imgHint2 = root.Find("imgHint2");
    propIcon = root.Find("propIcon");
    txtHint = root.Find("txtHint");
}

void TargetHint::Show(engine::Node& panel, const engine::Object& owner, int failureId, engine::vec3 point1,
                      engine::vec3 point2, std::function<void()> done) {
    // The panel may be shown before it was ever active.
    if (!txtHint) Bind(panel);
    panel.SetActive(true);
    // The action runs seconds later, when the panel may be gone, so it holds a Ref and tests it;
    // the caller's own action runs either way.
    engine::Ref<engine::Node> self = panel;
    Play(owner, failureId, point1, point2, [self, done = std::move(done)] {
        if (engine::Node* node = self.Get()) node->SetActive(false);
        if (done) done();
    });
}

void TargetHint::Play(const engine::Object& owner, int failureId, engine::vec3 point1, engine::vec3 point2,
                      std::function<void()> done) {
    // The reason sits on the spot. Past the right edge of the HUD it is pulled well inside; near the left edge
    // (a customer at the first seat) it is moved just inside, so that no word runs off the screen there either.
    if (txtHint) {
        engine::Tw::Kill(*txtHint);
        txtHint->SetLocalScale(1);
        txtHint->SetPosition(point1);
        // Local x is taken from the parent's middle, so the edges lie at plus and minus half. With
        // half 960 and width 400, a reason at 800 would reach 1000 and goes to 560, ending 200
        // short of the right edge; one at -900 would begin at -1100 and goes to -736, beginning 24
        // inside the left edge.
        const float half = txtHint->Parent() ? txtHint->Parent()->Size().x / 2 : 0;
        const float width = txtHint->Size().x;
        const engine::vec3 p = txtHint->LocalPosition();
        if (p.x + width / 2 > half)
            txtHint->SetLocalPosition(engine::vec3(half - width, p.y, 0));
        else if (p.x - width / 2 < -half + EdgeMargin)
            txtHint->SetLocalPosition(engine::vec3(-half + width / 2 + EdgeMargin, p.y, 0));
    }
    if (propIcon) {
        engine::Tw::Kill(*propIcon);
        propIcon->SetActive(false);
        propIcon->SetPosition(point1);
        propIcon->SetLocalScale(1);
    }
    engine::Text* text = txtHint ? txtHint->Get<engine::Text>() : nullptr;
    if (text) {
        // An earlier play ends with the text faded to alpha 0, so its fade is stopped and the full
        // colour put back.
        engine::Tw::Kill(*text);
        text->SetColor(engine::Color::White());
        const FailureProcess* row = GameData::Instance().GetFailureProcessById(failureId);
        text->SetText(row ? GameData::Instance().GetLanguage(row->note_Hint) : std::string());
    }
    Ring(imgHint1, point1);
    bool second = point2 != engine::vec3{};
    if (imgHint2) {
        imgHint2->SetActive(second);
        if (second) Ring(imgHint2, point2);
    }

    engine::Image* icon = ImageOf(propIcon);
    const ResourcesManager& res = ResourcesManager::Instance();
    // The shifts below must follow the world positions set above, which would overwrite them, and
    // precede the animations, which read the local positions as the spots to end at.
    switch (failureId) {
        case BurntFood:
            if (icon) icon->SetSprite(res.GetTargetChapterInSprite(1, 2));
            MoveLocal(txtHint, 0, 150);
            if (imgHint1) imgHint1->SetSize({256, 256});
            break;
        case ThrownFood:
            if (icon) icon->SetSprite(res.GetTargetChapterInSprite(2, 2));
            MoveLocal(txtHint, 0, 150);
            if (imgHint1) imgHint1->SetSize({300, 300});
            if (imgHint2) {
                imgHint2->SetSize({250, 250});
                MoveLocal(imgHint2, -15, 30);
            }
            break;
        case LostCustomer:
            if (icon) icon->SetSprite(res.GetTargetChapterInSprite(3, 2));
            if (imgHint1) {
                imgHint1->SetSize({350, 350});
                MoveLocal(imgHint1, 0, 200);
            }
            break;
        default:
            break;
    }
    AnimateIcon();
    AnimateText(owner, std::move(done));
}

void TargetHint::AnimateIcon() {
    if (!propIcon) return;
    using engine::Tw::LocalMove;
    propIcon->SetActive(true);
    // The icon starts 60 left of its spot, rises 60 while fading in, pulses, then moves 60 right
    // and 60 down, back onto it: for a spot at (100, 50) the path is (40, 50), (40, 110), (100,
    // 50).
    engine::vec3 spot = propIcon->LocalPosition();
    engine::vec3 start(spot.x - 60, spot.y, 0);
    propIcon->SetLocalPosition(start);
    engine::Image* icon = ImageOf(propIcon);
    if (icon) {
        icon->SetColor(engine::Color{1, 1, 1, 0});
        engine::Tw::Fade(*icon, 1, 0.5f).SetDelay(0.4f);
    }
    LocalMove(*propIcon, engine::vec3(start.x, start.y + 60, 0), 0.3f).SetDelay(0.4f);
    engine::Node* node = propIcon;
    engine::Tw::Scale(*propIcon, engine::vec3(1.1f, 1.1f, 0), 0.6f)
        .SetLoops(3, engine::LoopType::Yoyo)
        .SetDelay(0.8f)
        .OnComplete([node, icon] {
            engine::vec3 p = node->LocalPosition();
            LocalMove(*node, engine::vec3(p.x + 60, p.y - 60, p.z), 0.35f);
            if (icon) engine::Tw::Fade(*icon, 0, 0.15f);
        });
}

void TargetHint::AnimateText(const engine::Object& owner, std::function<void()> done) {
    if (!txtHint) return;
    engine::Node* node = txtHint;
    engine::Text* text = node->Get<engine::Text>();
    engine::vec3 p = node->LocalPosition();
    node->SetLocalPosition(engine::vec3(p.x, p.y + animY, 0));
    const engine::Object* life = &owner;
    engine::Tw::LocalMoveY(*node, p.y, 0.8f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([life, node, text, done = std::move(done)] {
            // Growth and fade end together 2.8 s after landing (2.5 + 0.3 and 2.65 + 0.15), which
            // with the drop's 0.8 s makes 3.6 s.
            engine::Tw::Scale(*node, 3, 0.3f).SetDelay(2.5f);
            if (text)
                engine::Tw::Fade(*text, 0, 0.15f).SetDelay(2.65f).OnComplete(done);
            else
                engine::Tw::Float(*life, 0, 1, 0.15f, [](float) {}).SetDelay(2.65f).OnComplete(done);
        });
}

}  // namespace ladle
