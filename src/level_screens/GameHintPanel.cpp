#include "level_screens/GameHintPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/tables/GameData.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BuyPropPanel.h"

namespace ladle {

namespace {
constexpr float RingFill = 0.3f;
constexpr int BurntFood = 13, ThrownFood = 14, LostCustomer = 15;

engine::Image* ImageOf(engine::Node* node) {
    return node ? node->Get<engine::Image>() : nullptr;
}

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

GameHintPanel* GameHintPanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "GameHintPanel", "Get GameHint Panel Is Null");
}

void GameHintPanel::OnCreate() {
    FindChildren();
}

void GameHintPanel::FindChildren() {
    engine::Node& self = GetNode();
    imgHint1 = self.Find("imgHint1");
    imgHint2 = self.Find("imgHint2");
    propIcon = self.Find("propIcon");
    txtHint = self.Find("txtHint");
}

void GameHintPanel::ShowGameHintPanel(int failurePercessId, engine::vec3 point1, engine::vec3 point2) {
    lastFailureId = failurePercessId;
    lastPoint1 = point1;
    lastPoint2 = point2;
    // The panel may be shown before it was ever active.
    if (!txtHint) FindChildren();
    if (ShopManager* shop = ShopManager::Instance()) shop->GamePauseRestart(true);
    engine::Node& self = GetNode();
    if (GameUIManager* ui = GameUIManager::Instance()) {
        ui->ShowMask();
        ui->SetSiblingIndex(self.SiblingIndex() - 1);
    }
    self.SetActive(true);

    // The reason sits on the spot, kept inside the right edge of the HUD.
    if (txtHint) {
        engine::Tw::Kill(*txtHint);
        txtHint->SetLocalScale(1);
        txtHint->SetPosition(point1);
        float parentWidth = txtHint->Parent() ? txtHint->Parent()->Size().x : 0;
        float width = txtHint->Size().x;
        engine::vec3 p = txtHint->LocalPosition();
        if (p.x + width / 2 > parentWidth / 2) txtHint->SetLocalPosition(engine::vec3(parentWidth / 2 - width, p.y, 0));
    }
    if (propIcon) {
        engine::Tw::Kill(*propIcon);
        propIcon->SetActive(false);
        propIcon->SetPosition(point1);
        propIcon->SetLocalScale(1);
    }
    engine::Text* text = txtHint ? txtHint->Get<engine::Text>() : nullptr;
    if (text) {
        engine::Tw::Kill(*text);
        text->SetColor(engine::Color::White());
        const FailureProcess* row = GameData::Instance().GetFailureProcessById(failurePercessId);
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
    switch (failurePercessId) {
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
    AnimateText(failurePercessId);
}

void GameHintPanel::AnimateIcon() {
    if (!propIcon) return;
    using engine::Tw::LocalMove;
    propIcon->SetActive(true);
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

void GameHintPanel::AnimateText(int failureId) {
    if (!txtHint) return;
    engine::Node* node = txtHint;
    engine::Text* text = node->Get<engine::Text>();
    engine::vec3 p = node->LocalPosition();
    node->SetLocalPosition(engine::vec3(p.x, p.y + animY, 0));
    engine::Tw::LocalMoveY(*node, p.y, 0.8f).SetEase(engine::Ease::OutBack).OnComplete([this, node, text, failureId] {
        engine::Tw::Scale(*node, 3, 0.3f).SetDelay(2.5f);
        auto finish = [this, failureId] {
            GetNode().SetActive(false);
            if (BuyPropPanel* offer = BuyPropPanel::Instance()) offer->InitBuyProp(failureId, ReferenceType::GameLose);
        };
        if (text)
            engine::Tw::Fade(*text, 0, 0.15f).SetDelay(2.65f).OnComplete(finish);
        else
            engine::Tw::Float(*this, 0, 1, 0.15f, [](float) {}).SetDelay(2.65f).OnComplete(finish);
    });
}

}  // namespace ladle
