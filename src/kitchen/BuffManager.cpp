/*
 * Decides whether a chef buff can act and carries it out, choosing the path by the row's buffType,
 * not by the buff id. The two customer buffs are handled here on the guests present; the others go
 * to ShopManager with their seconds. ReleaseBuff first stores the count and icon in members, which
 * ImproveGuestPatience and DoubleSellingPrice then read. Both sort their candidates by need and
 * hand each chosen one a new figure from CreateBuffObj.
 */
#include "kitchen/BuffManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"

#include <algorithm>
#include <charconv>

namespace ladle {

namespace {

/// A buff row's number of seconds; -1 for "-1" and, logged, for a text that is not a number.
float Ability(const BuffData& row) {
    const std::string& text = row.buffAbility;
    if (text == "-1") return -1;
    int seconds = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a whole number: "12" gives 12, while "12s" or "12.5" stops the parse
    // before the end and is logged as -1.
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("BuffData {}: buffAbility \"{}\" is not a number of seconds", row.id, text);
        return -1;
    }
    return static_cast<float>(seconds);
}

constexpr int GuestWait = 2;  // GuestState::Wait
constexpr int PatienceUp = 1;
constexpr int DoublePrice = 2;

float PatienceLeft(const GuestCtrl& guest) {
    // A share from 0 to 1 rather than seconds; a customer with no maximum counts as 0, which also
    // keeps the division from running on zero.
    return guest.mWaitMaxTime > 0 ? guest.mWaitTime / guest.mWaitMaxTime : 0;
}

/// A dish of the order that the double-price buff has not doubled yet.
bool HasUndoubledDish(const GuestCtrl& guest) {
    for (size_t i = 0; i < guest.mFoodList.size(); ++i) {
        if (guest.mFoodList[i] <= 0) continue;
        // The doubled list may be shorter than the order, and a dish past its end counts as not
        // doubled. With foods {5, 0, 7} and doubled {1}, the first is done, the second is an empty
        // slot and the third makes the result true.
        if (i >= guest.mFoodDoubleList.size() || guest.mFoodDoubleList[i] == 0) return true;
    }
    return false;
}

bool CanImprovePatience(const GuestCtrl& g) {
    // The half is included: 15 left of 30 qualifies, 16 does not.
    return g.mState == GuestWait && !g.isPatienceBuff && PatienceLeft(g) <= 0.5f;
}

/// Whether buff 1 or 2 can act now: the customers' own buffs.
bool JudgeCustomerBuff(int buffType) {
    GuestManager* guests = GuestManager::InScene();
    if (!guests) return false;
    if (buffType == PatienceUp) {
        const std::vector<GuestCtrl*> present = guests->PresentGuests();
        return std::any_of(present.begin(), present.end(), [](GuestCtrl* g) { return CanImprovePatience(*g); });
    }
    for (GuestCtrl* g : guests->PresentGuests()) {
        if (g->mState != GuestWait || g->isEated) continue;
        if (!g->isFoodTweenPlay) return false;
        if (HasUndoubledDish(*g)) return true;
    }
    return false;
}

}  // namespace

BuffManager* BuffManager::Instance() {
    // Looked up again on each call while there is a HUD, so the manager of a new HUD replaces the
    // stored one.
    if (GameUIManager* hud = GameUIManager::Instance()) instance_ = hud->Get<BuffManager>();
    return instance_.Get();
}

bool BuffManager::JudgeBuff(int buffId) {
    const BuffData* row = GameData::Instance().GetBuffData(buffId);
    if (!row) return false;
    if (row->buffType == PatienceUp || row->buffType == DoublePrice) return JudgeCustomerBuff(row->buffType);
    ShopManager* shop = ShopManager::Instance();
    return shop && shop->CheckBuff(row->buffType);
}

void BuffManager::ReleaseBuff(int buffId, int count, const std::string& icon) {
    if (GameUIManager* hud = GameUIManager::Instance()) hud->PlayChefSkillAnim();
    const BuffData* row = GameData::Instance().GetBuffData(buffId);
    // Set before the dispatch because the two customer buffs take no arguments and read these
    // members.
    targetCount = count;
    skillIcon = icon;
    if (!row) return;
    if (row->buffType == PatienceUp) return ImproveGuestPatience();
    if (row->buffType == DoublePrice) return DoubleSellingPrice();
    if (ShopManager* shop = ShopManager::Instance()) shop->ReleaseBuff(row->buffType, icon, count, Ability(*row));
}

void BuffManager::ImproveGuestPatience() {
    GuestManager* guests = GuestManager::InScene();
    if (!guests) return;
    std::vector<GuestCtrl*> candidates;
    for (GuestCtrl* g : guests->PresentGuests())
        if (CanImprovePatience(*g) && g->IsShowNeed && !g->isEated) candidates.push_back(g);
    // Sorted by share, not by seconds: 10 of 40 (0.25) comes before 8 of 20 (0.4). Equal shares
    // keep the order of the guest list.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](GuestCtrl* a, GuestCtrl* b) { return PatienceLeft(*a) < PatienceLeft(*b); });
    for (int i = 0; i < targetCount && i < static_cast<int>(candidates.size()); ++i)
        candidates[i]->ImprovePatience(CreateBuffObj(skillIcon));
}

void BuffManager::DoubleSellingPrice() {
    GuestManager* guests = GuestManager::InScene();
    if (!guests) return;
    std::vector<GuestCtrl*> candidates;
    for (GuestCtrl* g : guests->PresentGuests())
        if (g->mState == GuestWait && !g->isEated && HasUndoubledDish(*g)) candidates.push_back(g);
    // The random pick below needs at least one candidate to index.
    if (candidates.empty()) return;
    // Here the raw wait time decides, unlike the patience buff: 8 of 20 comes before 10 of 40.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](GuestCtrl* a, GuestCtrl* b) { return a->mWaitTime < b->mWaitTime; });
    if (targetCount == 1) {
        // The pick is used as an index, so this relies on Range leaving out its upper bound.
        const int pick = engine::app().Rand().Range(0, static_cast<int>(candidates.size()));
        candidates[pick]->DoubleSelling(CreateBuffObj(skillIcon));
        return;
    }
    // The dishes are laid out in one list in customer order. If the sorted customers have 2, 1 and
    // 2 points and the count is 3, the first two customers use up all the figures.
    std::vector<engine::Node*> points;
    for (GuestCtrl* g : candidates)
        for (engine::Node* p : g->GetFoodAllDoublePoint())
            points.push_back(p);
    // The flat list no longer tells whose dish a point is, so the owner is searched for again
    // before a figure is made; a point without an owner makes none but still uses up one of the
    // count.
    for (int i = 0; i < targetCount && i < static_cast<int>(points.size()); ++i)
        if (GuestCtrl* owner = ContentPointGuset(candidates, points[i]))
            owner->DoubleSelling(CreateBuffObj(skillIcon), points[i]);
}

BuffAnim* BuffManager::CreateBuffObj(const std::string& icon) {
    engine::Node* node = ResourcesManager::Instance().GetObject(icon);
    // Callers pass this null on unchecked to the customer, so ImprovePatience and DoubleSelling
    // can receive no figure.
    if (!node) return nullptr;
    BuffAnim& anim = node->Add<BuffAnim>();
    // Init has to come before PlayAnim, which does nothing until Init has stored the rig. "touch2"
    // then loops until another clip is set, as OnAnimComplete has no follow-up for it.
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
