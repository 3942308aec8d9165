#pragma once
// The one skill deal of an event run (the start-skill choice and every checkpoint choice deal with it) and the
// one grid of chosen skills (the pause panel and the checkpoint choice list them).

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "event_screens/ActivitySkillItem.h"
#include "foundation/services/PoolManager.h"
#include "foundation/tables/GameData.h"

#include <vector>

namespace ladle {

/// Cards in a deal: three, four with the run skill that adds one.
int DealSize(bool extraCard);
/// The offers of a level that the run does not own yet, in table order.
std::vector<int> SkillCandidates(const std::vector<int>& offers, const std::vector<int>& owned);
/// Up to `count` candidates, each drawn uniformly from those left; all of them, in drawing order, when there are
/// no more than `count`.
std::vector<int> DealSkills(std::vector<int> candidates, int count, engine::Random& rng);
/// Destroys every child of `holder`.
void ClearCards(engine::Node& holder);
/// Lists `ids` under `holder` as "SelectSkillItem" cells, six to a row, the last row centred, and the rows
/// centred in the height of the holder's parent (the list's viewport) while they fit in it.
void FillSkillGrid(engine::Node& holder, const std::vector<int>& ids);
/// Local position of cell `index` of a grid of `count` cells whose first row's top is at `top`.
engine::vec2 SkillGridPosition(int index, int count, float top);
/// The first row's top for `count` cells in a view `viewHeight` tall: the rows centred while they fit, else the
/// top of the view less a margin.
float SkillGridTop(int count, float viewHeight);

/// Puts a pooled card for each id under `holder`, dealt for `owner`; returns how many were dealt.
template <class Owner>
int DealCards(engine::Node& holder, const std::vector<int>& ids, Owner* owner) {
    int dealt = 0;
    for (int id : ids) {
        const SkillData* row = GameData::Instance().GetSkillData(id);
        engine::Node* card = row ? PoolManager::Instance().GetObject(ActivitySkillItem::PoolName) : nullptr;
        ActivitySkillItem* item = card ? card->Get<ActivitySkillItem>() : nullptr;
        if (!item) continue;
        card->SetParent(&holder, false);
        card->SetLocalScale(1);
        item->Init(*row, owner);
        ++dealt;
    }
    return dealt;
}

}  // namespace ladle
