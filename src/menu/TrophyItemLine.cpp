/*
 * Turns up to three signed trophy ids into pictures and names, finding each place node by name and
 * keeping it for later calls.
 */
#include "menu/TrophyItemLine.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"

#include <fmt/format.h>

#include <cstdlib>

namespace ladle {

void TrophyItemLine::OnCreate() {
    Bind();
}

// Runs from OnCreate and again from SetData, so a shelf can be filled whichever comes first;
// places already found are skipped. Names count from one: index 0 is Trophy1.
void TrophyItemLine::Bind() {
    for (std::size_t k = 0; k < trophyItems.size(); ++k)
        if (!trophyItems[k].Get()) trophyItems[k] = GetNode().Find(fmt::format("Trophy{}", k + 1));
}

void TrophyItemLine::SetData(const std::vector<int>& trophyIds) {
    Bind();
    const GameData& data = GameData::Instance();
    for (std::size_t k = 0; k < trophyItems.size(); ++k) {
        engine::Node* place = trophyItems[k].Get();
        if (!place) continue;
        if (k >= trophyIds.size()) {
            place->SetActive(false);
            continue;
        }
        place->SetActive(true);
        const int id = trophyIds[k];
        // The sign carries only the won state: -7 and 7 both read row 7, but -7 takes img_2 and
        // trophyname_id.
        const TrophyData* row = data.GetTrophyDataById(std::abs(id));
        if (!row) continue;
        const bool won = id > 0;
        if (auto* icon = Tools::Find<engine::Image>(place, "Icon"))
            icon->SetSprite(ResourcesManager::Instance().GetSprite(won ? row->img_1 : row->img_2));
        if (auto* name = Tools::Find<engine::Text>(place, "txt_TrophyName"))
            name->SetText(data.GetLanguage(won ? row->trophyname : row->trophyname_id));
    }
}

}  // namespace ladle
