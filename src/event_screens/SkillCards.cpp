#include "event_screens/SkillCards.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_screens/EventHudRules.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"

#include <algorithm>

namespace ladle {

namespace {

constexpr int GridColumns = 6;
constexpr float GridColumnStep = 162;
constexpr float GridRowStep = 227;
constexpr float GridTop = -30;

}  // namespace

int DealSize(bool extraCard) {
    return extraCard ? 4 : 3;
}

std::vector<int> SkillCandidates(const std::vector<int>& offers, const std::vector<int>& owned) {
    std::vector<int> candidates;
    for (int id : offers)
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) candidates.push_back(id);
    return candidates;
}

std::vector<int> DealSkills(std::vector<int> candidates, int count, engine::Random& rng) {
    std::vector<int> dealt;
    // Fewer candidates than cards: the deal has those there are.
    while (static_cast<int>(dealt.size()) < count && !candidates.empty()) {
        const int at = rng.Range(0, static_cast<int>(candidates.size()));
        dealt.push_back(candidates[at]);
        candidates.erase(candidates.begin() + at);
    }
    return dealt;
}

void ClearCards(engine::Node& holder) {
    for (int i = holder.ChildCount() - 1; i >= 0; --i) {
        engine::Node& child = holder.Child(i);
        // Out of the holder at once, so that a new deal in the same frame starts from an empty one.
        child.SetActive(false);
        child.SetParent(holder.Parent());
        child.Destroy();
    }
}

engine::vec2 SkillGridPosition(int index) {
    return {static_cast<float>(index % GridColumns) * GridColumnStep,
            -static_cast<float>(index / GridColumns) * GridRowStep + GridTop};
}

void FillSkillGrid(engine::Node& holder, const std::vector<int>& ids) {
    const GameData& data = GameData::Instance();
    ResourcesManager& res = ResourcesManager::Instance();
    for (size_t i = 0; i < ids.size(); ++i) {
        const SkillData* row = data.GetSkillData(ids[i]);
        engine::Node* cell = row ? res.GetObject("SelectSkillItem") : nullptr;
        if (!cell) continue;
        cell->SetParent(&holder);
        cell->SetLocalPosition(SkillGridPosition(static_cast<int>(i)));
        cell->SetLocalRotation(0);
        cell->SetLocalScale(1);
        if (auto* name = Tools::Find<engine::Text>(cell, "SkillName"))
            name->SetText(data.GetLanguage(row->skillname_id));
        if (auto* icon = Tools::Find<engine::Image>(cell, "SkillImg")) icon->SetSprite(res.GetSprite(row->skillIcon));
    }
}

}  // namespace ladle
