// The trophy wall on the real menu scene: one place per holiday with trophies, the best won trophy or the
// holiday's first one not won, three to a shelf.
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tables/EventRecords.h"
#include "menu/GameSettingPanel.h"
#include "menu/MenuUIManager.h"
#include "menu/TrophyAchievementPanel.h"
#include "tests/app/MenuSceneTest.h"

#include <string>
#include <vector>

using namespace ladle;

namespace {

class TrophyWallTest : public menutest::MenuSceneTest {
protected:
    void Enter() {
        LoadMenu();
        wall = TrophyAchievementPanel::Instance();
        ASSERT_NE(wall, nullptr);
    }
    /// The shown lines, each as its places' sprites ("-" for a hidden place).
    std::vector<std::vector<std::string>> Lines() {
        std::vector<std::vector<std::string>> lines;
        for (const auto& line : wall->trans_Content->Children()) {
            if (line->IsDestroying()) continue;
            std::vector<std::string> places;
            for (int k = 1; k <= 3; ++k) {
                const engine::Node* place = line->Find("Trophy" + std::to_string(k));
                const auto* icon = place ? place->Find("Icon")->Get<engine::Image>() : nullptr;
                places.push_back(!place || !place->ActiveSelf() ? "-" : icon->GetSprite()->name);
            }
            lines.push_back(places);
        }
        return lines;
    }

    TrophyAchievementPanel* wall = nullptr;
};

TEST_F(TrophyWallTest, TheBestClaimedTrophyOfAHolidayIsTheLargestId) {
    struct Case {
        std::vector<std::string> ids;
        int best;
        bool error;
    };
    const Case cases[] = {{{"3", "5", "4"}, 5, false}, {{"7"}, 7, false}, {{}, -1, true}, {{""}, -1, true}};
    Enter();
    for (const Case& c : cases) {
        EXPECT_EQ(TrophyAchievementPanel::GetMaxValue(c.ids), c.best);
        EXPECT_EQ(!TakeErrors().empty(), c.error);
    }
}

TEST_F(TrophyWallTest, SubListTakesTheFirstEntriesOut) {
    std::vector<int> ids{-1, 2, -1, 3};
    EXPECT_EQ(TrophyAchievementPanel::SubList(ids, 3), (std::vector<int>{-1, 2, -1}));
    EXPECT_EQ(ids, std::vector<int>{3});
    EXPECT_EQ(TrophyAchievementPanel::SubList(ids, 3), std::vector<int>{3});
    EXPECT_TRUE(ids.empty());
}

TEST_F(TrophyWallTest, OnePlacePerHolidayThreeToAShelf) {
    Enter();
    // The shipped Halloween trophies, none won: the first one in its grey look.
    wall->Show();
    Run(0.5f);
    EXPECT_EQ(Lines(), (std::vector<std::vector<std::string>>{{"trophy/TrophyPumpkinOff", "-", "-"}}));
    const engine::Node* name = wall->trans_Content->Child(0).Find("Trophy1/txt_TrophyName");
    EXPECT_EQ(name->Get<engine::Text>()->GetText(), GameData::Instance().GetLanguage(49283));

    // Won trophies 1 and 3: the gold one shows.
    Player().SetHolidayTrophy(1, 1);
    Player().SetHolidayTrophy(1, 3);
    wall->Show();
    Run(0.5f);
    EXPECT_EQ(Lines(), (std::vector<std::vector<std::string>>{{"trophy/TrophyPumpkinGold", "-", "-"}}));

    // Four holidays make two shelves, the second with one place; none makes none.
    GameData::Instance().SetTrophyDataGroupIds({1, 1, 1, 1});
    wall->Show();
    Run(0.5f);
    const std::vector<std::vector<std::string>> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (std::vector<std::string>{"trophy/TrophyPumpkinGold", "-", "-"}));
    GameData::Instance().SetTrophyDataGroupIds({});
    wall->Show();
    Run(0.5f);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
