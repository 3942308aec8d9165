/*
 * Shows messages by having Create copy a template under the caller's parent, then filling in the
 * widget component found on the copy. Create answers null after logging a missing template, so the
 * Show methods test the node before asking for its widget. Gift-code results also share a static
 * flag that admits one at a time.
 */
#include "foundation/services/TipsSystem.h"

#include "engine/core/Log.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/widgets/GameNormalTips.h"
#include "foundation/widgets/GameTips.h"
#include "foundation/widgets/Layers.h"
#include "store/GiftCodeTips.h"

namespace ladle {

engine::Node* TipsSystem::Create(engine::Node& parent, const char* templateName) {
    std::unique_ptr<engine::Node> copy = ResourcesManager::InstantiatePath(templateName);
    if (!copy) {
        engine::Log::Error("ResourcesManager GetObject Is Null:{}", templateName);
        return nullptr;
    }
    // The parent takes ownership here; the reference stays usable because the node itself is not
    // copied.
    engine::Node& node = parent.Adopt(std::move(copy));
    Layers::Put(node, Layer::Toast);
    // Set after adoption, since local position and scale are relative to the new parent.
    node.SetLocalPosition(engine::vec3(0, 0, 0));
    node.SetLocalScale(1);
    node.SetRotation(0);
    return &node;
}

void TipsSystem::ShowTips(engine::Node& parent, const std::string& message, float lineSize) {
    engine::Node* node = Create(parent, TipsTemplate);
    if (GameTips* tips = node ? node->Get<GameTips>() : nullptr) tips->ShowMessage(message, lineSize);
}

void TipsSystem::ShowGameNormalTips(engine::Node& parent, const std::string& message) {
    engine::Node* node = Create(parent, NormalTipsTemplate);
    if (GameNormalTips* tips = node ? node->Get<GameNormalTips>() : nullptr) tips->SetData(message);
}

void TipsSystem::ShowGiftCodeTips(engine::Node& parent, const std::string& errcode, const InAppPurchase* purchase) {
    if (isShowGiftCodeTip) return;
    isShowGiftCodeTip = true;
    engine::Node* node = Create(parent, GiftCodeTemplate);
    if (GiftCodeTips* tips = node ? node->Get<GiftCodeTips>() : nullptr) tips->SetData(errcode, purchase);
}

}  // namespace ladle
