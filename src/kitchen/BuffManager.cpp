#include "kitchen/BuffManager.h"

#include "engine/core/Log.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/ShopManager.h"

#include <charconv>

namespace ladle {

namespace {

/// A buff row's number of seconds; -1 for "-1" and, logged, for a text that is not a number.
float Ability(const BuffData& row) {
    const std::string& text = row.buffAbility;
    if (text == "-1") return -1;
    int seconds = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("BuffData {}: buffAbility \"{}\" is not a number of seconds", row.id, text);
        return -1;
    }
    return static_cast<float>(seconds);
}

}  // namespace

BuffManager* BuffManager::Instance() {
    if (GameUIManager* hud = GameUIManager::Instance()) instance_ = hud->Get<BuffManager>();
    return instance_.Get();
}

bool BuffManager::JudgeBuff(int buffId) {
    const BuffData* row = GameData::Instance().GetBuffData(buffId);
    ShopManager* shop = ShopManager::Instance();
    if (!row || !shop) return false;
    return shop->CheckBuff(row->buffType);
}

void BuffManager::ReleaseBuff(int buffId, int count, const std::string& icon) {
    if (GameUIManager* hud = GameUIManager::Instance()) hud->PlayChefSkillAnim();
    const BuffData* row = GameData::Instance().GetBuffData(buffId);
    targetCount = count;
    skillIcon = icon;
    ShopManager* shop = ShopManager::Instance();
    if (!row || !shop) return;
    shop->ReleaseBuff(row->buffType, icon, count, Ability(*row));
}

BuffAnim* BuffManager::CreateBuffObj(const std::string& icon) {
    engine::Node* node = ResourcesManager::Instance().GetObject(icon);
    if (!node) return nullptr;
    BuffAnim& anim = node->Add<BuffAnim>();
    anim.Init(icon);
    anim.PlayAnim("touch2", true);
    return &anim;
}

GuestCtrl* BuffManager::ContentPointGuset(const std::vector<GuestCtrl*>& guests, engine::Node* point) {
    for (GuestCtrl* guest : guests)
        if (guest && guest->ContentPoint(point)) return guest;
    return nullptr;
}

BuffAnim* NewBuffFigure(const std::string& skillIcon) {
    BuffManager* buffs = BuffManager::Instance();
    return buffs ? buffs->CreateBuffObj(skillIcon) : nullptr;
}

}  // namespace ladle
