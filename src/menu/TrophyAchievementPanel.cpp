/*
 * Rebuilds a scrolling wall of trophy shelves each time Show runs. Saved trophy text becomes
 * signed ids in ShownTrophies, SubList cuts them into groups of PerLine, and one TrophyItemLine
 * per group reads the sign as won or not won. The shelf heights summed on the way let
 * CentreShelves pad the column at the end. GameMaskPanel is shared with the settings panel: Show
 * puts it under this panel, and the close callback puts it back.
 */
#include "menu/TrophyAchievementPanel.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLinearGroup.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "menu/GameMaskPanel.h"
#include "menu/GameSettingPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/RigClips.h"
#include "menu/TrophyItemLine.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

namespace ladle {

namespace {
constexpr const char* ChefClip = "pingjia";
}  // namespace

TrophyAchievementPanel* TrophyAchievementPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::TrophyAchievementPanel);
}

void TrophyAchievementPanel::OnCreate() {
    engine::Node& root = GetNode();
    trans_Content = root.Find("TrophyScroll/Viewport/Content");
    btn_Close = Tools::Find<engine::Button>(&root, "Btn_Close");
    anim_Chef = Tools::Find<engine::Rig>(&root, "Chef");
    Bind(btn_Close.Get(), [this] { OnCloseClick(); });
}

// A piece counts only if all of it is a number: an empty one, "x" or "12a" is skipped, so "3",
// "x", "12" gives 12. The any flag lets the first number replace the starting -1 whatever its
// sign.
int TrophyAchievementPanel::GetMaxValue(const std::vector<std::string>& str) {
    int best = -1;
    bool any = false;
    for (const std::string& text : str) {
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) continue;
        best = any ? std::max(best, value) : value;
        any = true;
    }
    if (!any) engine::Log::Error("奖杯数据错误===>");
    return any ? best : -1;
}

std::vector<int> TrophyAchievementPanel::SubList(std::vector<int>& list, int maxCount) {
    // A negative maxCount becomes 0 before the cast, since as an unsigned size it would turn huge
    // and take the entire list.
    const std::size_t n = std::min<std::size_t>(list.size(), static_cast<std::size_t>(std::max(maxCount, 0)));
    // Copied before any erasing, so the ids to remove stay fixed while list shrinks. With 4, 9, 4,
    // 6 and a maxCount of 3, the result is 4, 9, 4 and list keeps 6.
    std::vector<int> taken(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    // Each taken entry goes by value, its first occurrence.
    for (int id : taken)
        if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
    return taken;
}

std::vector<int> TrophyAchievementPanel::ShownTrophies() {
    const GameData& data = GameData::Instance();
    const PlayerInfo::TextDict& won = PlayerInfo::Instance().GetTrophyReceiveDatas();
    std::vector<int> ids;
    for (int holiday : data.TrophyDataGroupIds()) {
        if (const std::string* claimed = won.Find(std::to_string(holiday))) {
            ids.push_back(GetMaxValue(Tools::StringSplit(*claimed, ",")));
            continue;
        }
        const auto rows = data.GetTrophyDatasByHolidayId(holiday);
        // The minus sign marks a trophy not won: a first row with id 7 is stored as -7. A holiday
        // with neither a saved entry nor rows adds nothing, so it leaves no gap on a shelf.
        if (!rows.empty()) ids.push_back(-rows.front()->id);
    }
    return ids;
}

void TrophyAchievementPanel::Show() {
    Open();
    if (engine::Rig* chef = anim_Chef.Get()) {
        if (const ChefData* current = ChefManager::Instance().curChefData())
            if (engine::Ref<engine::RigData> data = ResourcesManager::Instance().GetSkeletonData(current->spine_Pre)) {
                chef->SetData(data);
                chef->Initialize(true);
            }
    }
    // The settings panel below has the mask shown already; it only moves up to this panel.
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->PlaceBelow(GetNode());

    engine::Node* content = trans_Content.Get();
    if (content) {
        for (const auto& child : content->Children())
            child->Destroy();
    }
    trophyIds = ShownTrophies();
    // Rounds up so that a part-filled last shelf counts: 7 ids give (7 + 2) / 3 = 3 shelves, 6
    // give 2 and none gives 0. It is worked out before the loop because SubList empties trophyIds
    // as shelves are filled.
    const int lines = (static_cast<int>(trophyIds.size()) + PerLine - 1) / PerLine;
    float shelvesHeight = 0;
    for (int i = 0; i < lines && content; ++i) {
        engine::Node* line = ResourcesManager::Instance().GetObject(LineTemplate);
        if (!line) break;
        line->SetParent(content);
        line->SetLocalPosition(engine::vec3(0, 0, 0));
        line->SetLocalScale(1);
        line->SetLocalRotation(0);
        shelvesHeight += line->Size().y;
        if (TrophyItemLine* shelf = line->Get<TrophyItemLine>()) shelf->SetData(SubList(trophyIds, PerLine));
    }
    CentreShelves(content, shelvesHeight, lines);
}

void TrophyAchievementPanel::CentreShelves(engine::Node* content, float shelvesHeight, int count) {
    // Fewer shelves than the wall holds stand in its middle rather than at its top; more scroll from the top.
    auto* column = content ? content->Get<engine::VerticalLayoutGroup>() : nullptr;
    const engine::Node* viewport = content ? content->Parent() : nullptr;
    if (!column || !viewport) return;
    const float used = shelvesHeight + column->Spacing() * static_cast<float>(std::max(0, count - 1));
    // With a viewport 600 high, three shelves of 150 and a spacing of 20, used is 490 and the top
    // margin 55. At a used height of 700 the half difference is -50, so ShelfMargin wins.
    const float margin = std::max(ShelfMargin, (viewport->Size().y - used) / 2);
    engine::Padding padding = column->GetPadding();
    padding.top = margin;
    padding.bottom = ShelfMargin;
    column->SetPadding(padding);
}

void TrophyAchievementPanel::OnPoppedUp() {
    PlayClipOrIdle(anim_Chef.Get(), ChefClip, true);
}

void TrophyAchievementPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    Close([] {
        if (GameMaskPanel* mask = GameMaskPanel::Instance())
            if (GameSettingPanel* settings = GameSettingPanel::Instance()) mask->PlaceBelow(settings->GetNode());
        MainMenuPanel::RecheckHold();
    });
}

}  // namespace ladle
