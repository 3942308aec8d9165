/*
 * Deals skill cards and lays out the grid of chosen skills. A deal filters a level's offers with
 * SkillCandidates and then draws from the rest with DealSkills. FillSkillGrid resolves the ids to
 * rows first, then takes the top from SkillGridTop and each cell's place from SkillGridPosition.
 * It does not empty the holder, so ClearCards has to run first where old cells may remain.
 */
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
constexpr float CellHeight = 190;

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
        // The upper bound must be exclusive, since the result is used as an index.
        const int at = rng.Range(0, static_cast<int>(candidates.size()));
        dealt.push_back(candidates[at]);
        // Removing the drawn entry keeps it from being dealt twice.
        candidates.erase(candidates.begin() + at);
    }
    return dealt;
}

void ClearCards(engine::Node& holder) {
    // Runs backwards because moving a child out shifts the indices of those after it.
    for (int i = holder.ChildCount() - 1; i >= 0; --i) {
        engine::Node& child = holder.Child(i);
        // Out of the holder at once, so that a new deal in the same frame starts from an empty one.
        child.SetActive(false);
        child.SetParent(holder.Parent());
        child.Destroy();
    }
}

engine::vec2 SkillGridPosition(int index, int count, float top) {
    const int row = index / GridColumns;
    // With 8 cells, row 1 holds 2, so its indent is (6 - 2) * 162 / 2 = 324 and cell 7 stands at x
    // = 162 + 324 = 486.
    const int inRow = std::clamp(count - row * GridColumns, 1, GridColumns);
    const float indent = static_cast<float>(GridColumns - inRow) * GridColumnStep / 2;
    return {static_cast<float>(index % GridColumns) * GridColumnStep + indent,
            -static_cast<float>(row) * GridRowStep + top};
}

float SkillGridTop(int count, float viewHeight) {
    const int rows = (count + GridColumns - 1) / GridColumns;
    const float used = static_cast<float>(rows - 1) * GridRowStep + CellHeight;
    // Two rows use 227 + 190 = 417. In a view of 600 the top is -91.5; in one of 440 centring
    // would give -11.5, so the margin of -30 wins.
    return rows > 0 && used <= viewHeight ? std::min(GridTop, -(viewHeight - used) / 2) : GridTop;
}

void FillSkillGrid(engine::Node& holder, const std::vector<int>& ids) {
    const GameData& data = GameData::Instance();
    ResourcesManager& res = ResourcesManager::Instance();
    // Ids without a row are dropped before counting, so they leave no gaps and do not upset the
    // centring.
    std::vector<const SkillData*> rows;
    for (int id : ids)
        if (const SkillData* row = data.GetSkillData(id)) rows.push_back(row);
    const int count = static_cast<int>(rows.size());
    const float top = SkillGridTop(count, holder.Parent() ? holder.Parent()->Size().y : 0);
    for (int i = 0; i < count; ++i) {
        const SkillData* row = rows[static_cast<size_t>(i)];
        engine::Node* cell = res.GetObject("SelectSkillItem");
        if (!cell) continue;
        cell->SetParent(&holder);
        cell->SetLocalPosition(SkillGridPosition(i, count, top));
        cell->SetLocalRotation(0);
        cell->SetLocalScale(1);
        if (auto* name = Tools::Find<engine::Text>(cell, "SkillName"))
            name->SetText(data.GetLanguage(row->skillname_id));
        if (auto* icon = Tools::Find<engine::Image>(cell, "SkillImg")) icon->SetSprite(res.GetSprite(row->skillIcon));
    }
}

}  // namespace ladle
