// The achievements list, its rows and claims, and the hint of a reached achievement, on the real menu scene and
// the shipped table (15 achievements of three tiers each, rows 1 to 45).
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/TaskManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "menu/AchievementHint.h"
#include "menu/AchievementItem.h"
#include "menu/AchievementPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MenuUIManager.h"
#include "tests/app/MenuSceneTest.h"

#include <string>
#include <vector>

using namespace ladle;

namespace {

// Puts a save with chosen achievement records under the real menu and reads the rows back by node
// path. Enter has to come first in a test, because it sets `panel`, which OpenList, Content and
// Rows use unchecked.
class AchievementsTest : public menutest::MenuSceneTest {
protected:
    /// Enters the menu on a save whose achievement records are `records`.
    void Enter(std::vector<AchievementData> records, std::vector<int> reached = {}) {
        LoadMenu([&] {
            Player().SaveAchievementData(std::move(records));
            for (int id : reached)
                Player().SaveAchFinishId(id);
            // Keeps a hint from being due by itself; the hint test turns the flag on when it wants
            // one.
            Player().ShowAchievement = false;
        });
        panel = AchievementPanel::Instance();
        ASSERT_NE(panel, nullptr);
    }
    void OpenList() {
        panel->InitPanel();
        Run(0.6f);
        // CanClose is false while rows are still being built, so this proves the list is complete
        // before a test reads it.
        ASSERT_TRUE(panel->CanClose());
    }
    engine::Node& Content() { return *panel->content.Get(); }
    // Rows in child order, which the tests take as the order of the list. Inactive children are
    // skipped, so rows that were put away do not count.
    std::vector<AchievementItem*> Rows() {
        std::vector<AchievementItem*> rows;
        for (const auto& child : Content().Children())
            if (child->ActiveSelf())
                if (auto* row = child->Get<AchievementItem>()) rows.push_back(row);
        return rows;
    }
    // A missing node, image or sprite gives "(none)", so a wrong path fails the comparison with a
    // readable value instead of crashing.
    static std::string Sprite(const engine::Node& row, const char* path) {
        const auto* image = row.Find(path) ? row.Find(path)->Get<engine::Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->name : "(none)";
    }
    static std::string TextOf(const engine::Node& row, const char* path) {
        const auto* text = row.Find(path) ? row.Find(path)->Get<engine::Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }
    // Looks at the node's own switch, not at its parents'; a missing node counts as not shown.
    static bool Shown(const engine::Node& row, const char* path) {
        return row.Find(path) && row.Find(path)->ActiveSelf();
    }
    // Null when the save holds no record of that id.
    const AchievementData* Record(int id) {
        for (const AchievementData& d : Player().GetAchievementData())
            if (d.Id == id) return &d;
        return nullptr;
    }

    AchievementPanel* panel = nullptr;
};

// Group 1: tier 1 claimed, tier 2 claimable. Group 2: all claimed. Group 3: tier 1 running. The rest never counted.
const std::vector<AchievementData> Mixed = {
    {1, 5, 2}, {2, 30, 1}, {4, 20, 2}, {5, 100, 2}, {6, 500, 2}, {7, 12, 0},
};

// Ids run three to a group: 1 to 3 are group 1, 4 to 6 group 2, 7 to 9 group 3. In Mixed the last
// number is the status: 0 running, 1 claimable, 2 claimed. That gives one claimable group,
// thirteen running ones (3 to 15) and one finished, 15 rows in all.
TEST_F(AchievementsTest, ListsClaimableThenRunningThenClaimedEachInItsLook) {
    Enter(Mixed, {2});
    const std::vector<const Achievement*> listed = AchievementPanel::ListedRows();
    ASSERT_EQ(listed.size(), 15u) << "one row per achievement";
    EXPECT_EQ(listed.front()->num, 2) << "group 1 shows its claimable tier 2 first";
    EXPECT_EQ(listed[1]->num, 7) << "then the running ones in table order, group 3 first";
    EXPECT_EQ(listed.back()->num, 6) << "group 2, claimed to the top, comes last with tier 3";

    OpenList();
    const std::vector<AchievementItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 15u);
    const engine::Node& claimable = rows.front()->GetNode();
    // The icon's number follows the tiers already claimed: 1 here, 0 for the running group 3 and 3
    // for the finished group 2. The hats tell the same tier by tier, so hat 1 is finished while
    // hat 2, claimable but not yet claimed, is still blue.
    EXPECT_EQ(Sprite(claimable, "Icon"), "trophy/AchievementIcon1");
    EXPECT_EQ(Sprite(claimable, "Chefhad/Chefhad1"), "trophy/ChefhadFinish");
    EXPECT_EQ(Sprite(claimable, "Chefhad/Chefhad2"), "trophy/ChefhadUnStart_Blue");
    EXPECT_TRUE(Shown(claimable, "State/Receive"));
    EXPECT_FALSE(Shown(claimable, "State/Progress"));
    EXPECT_TRUE(rows.front()->btnReceive->Interactable());

    const engine::Node& running = rows[1]->GetNode();
    EXPECT_EQ(Sprite(running, "Icon"), "trophy/AchievementIcon0");
    // 12 is the count in record 7 and 50 the target of that tier.
    EXPECT_EQ(TextOf(running, "State/Progress/Text"), "12/50");
    EXPECT_FALSE(rows[1]->btnReceive->Interactable());

    const engine::Node& never = rows[2]->GetNode();
    EXPECT_EQ(TextOf(never, "State/Progress/Text"), "0/30") << "group 4 (thumbs-up) was never counted";
    EXPECT_EQ(Sprite(never, "BgFrom"), "trophy/AchievementItemHave");

    // Each look's colours: title, its outline and the reward count.
    struct Look {
        const AchievementItem* row;
        engine::Color title, outline, count;
    };
    // Three looks are compared: running with a count, running without a record, and claimable. The
    // finished row is left out because its reward is hidden.
    for (const Look& look :
         {Look{rows[1], engine::Color::Hex("#fff66d"), engine::Color::Hex("#ba8a2d"), engine::Color::Hex("#d69770")},
          Look{rows[2], engine::Color::Bytes(253, 244, 103), engine::Color::Bytes(201, 167, 56),
               engine::Color::Bytes(214, 155, 115)},
          Look{rows.front(), engine::Color::White(), engine::Color::Hex("#018fbe"), engine::Color::White()}}) {
        EXPECT_EQ(look.row->titleInfo->GetColor(), look.title);
        EXPECT_EQ(look.row->titleInfo->OutlineColor(), look.outline);
        EXPECT_EQ(look.row->rewardCount->GetColor(), look.count);
    }

    const engine::Node& done = rows.back()->GetNode();
    EXPECT_EQ(Sprite(done, "Icon"), "trophy/AchievementIcon3");
    EXPECT_EQ(Sprite(done, "Chefhad/Chefhad3"), "trophy/ChefhadFinish");
    EXPECT_FALSE(Shown(done, "State"));
    EXPECT_FALSE(Shown(done, "Reward"));
    EXPECT_EQ(Sprite(done, "BgFrom"), "trophy/AchievementItemFinish");

    // Four records in Mixed have status 2 (ids 1, 4, 5 and 6), out of the table's 45 tiers.
    EXPECT_EQ(TextOf(panel->GetNode(), "Text"), GameData::Instance().GetLanguage(10121) + "4/45");
    // The list measures 60 + 15 rows, the first row's middle half a row and 25 below the top.
    const float h = claimable.Size().y;
    // With rows 100 high, the content is 60 + 1500 = 1560, the first row sits at 5 - 80 = -75 and
    // the second at -175.
    EXPECT_FLOAT_EQ(Content().Size().y, 60 + 15 * h);
    EXPECT_FLOAT_EQ(claimable.LocalPosition().y, 5 - (30 + h / 2));
    EXPECT_FLOAT_EQ(rows[1]->GetNode().LocalPosition().y, 5 - (30 + h / 2 + h));
}

// Tiers 1 and 2 are both claimable at a count of 40 while tier 3 still runs, so one row can be
// claimed twice in a row before any rebuild.
TEST_F(AchievementsTest, AClaimPaysOnceShowsTheNextTierAndTheRebuildMovesTheGroup) {
    Enter({{1, 40, 1}, {2, 40, 1}, {3, 40, 0}}, {1, 2});
    OpenList();
    const int gems = Player().PlayerGem;
    AchievementItem* row = Rows().front();
    ASSERT_EQ(row->achievement->num, 1);
    row->btnReceive->onClick.Invoke();
    EXPECT_EQ(Player().PlayerGem, gems + 5) << "tier 1 pays its 5 gems at once";
    EXPECT_EQ(Record(1)->Status, 2);
    // The claim also takes id 1 off the list of reached achievements; id 2 stays until its own
    // claim.
    EXPECT_EQ(Player().GetAchFinishId(), std::vector<int>{2});
    EXPECT_EQ(row->achievement->num, 2) << "the same row shows tier 2, reached already";
    EXPECT_TRUE(row->btnReceive->Interactable());

    // A second tap lands on tier 2 and pays it; the first claim's flight then rebuilds the list.
    row->btnReceive->onClick.Invoke();
    // Tier 2 adds 10 to the 5 of tier 1, which makes 15.
    EXPECT_EQ(Player().PlayerGem, gems + 15);
    EXPECT_EQ(row->achievement->num, 3);
    EXPECT_FALSE(row->btnReceive->Interactable()) << "tier 3 is still running";
    // Long enough for the flights of both claims to end and for the rebuilds they start to finish.
    Run(4);
    ASSERT_TRUE(panel->CanClose());
    const std::vector<AchievementItem*> rows = Rows();
    EXPECT_EQ(rows.size(), 15u) << "two claims' rebuilds made no double rows";
    EXPECT_EQ(rows.front()->achievement->num, 3) << "no claimable group is left; group 1 leads with its tier 3";
    Run(0.5f);
    EXPECT_EQ(Player().PlayerGem, gems + 15) << "nothing is paid twice";
}

TEST_F(AchievementsTest, ARebuildStartedDuringABuildReplacesIt) {
    Enter(Mixed, {2});
    panel->InitPanel();
    Frames(4);
    // Proves that four frames stop in the middle of the build; otherwise the restarts below would
    // test nothing.
    ASSERT_FALSE(panel->CanClose());
    // Two restarts, two frames apart, each hit an unfinished build. If an earlier build went on,
    // its rows would add to the new ones and the count would pass 15.
    panel->ChangeAchProgress();
    Frames(2);
    panel->ChangeAchProgress();
    Run(1);
    EXPECT_TRUE(panel->CanClose());
    EXPECT_EQ(Rows().size(), 15u);

    // Put away in the middle of a build and opened again: the old build does not go on beside the new one.
    panel->InitPanel();
    Frames(4);
    panel->SetActive(false);
    // Switching the panel off ends the build at once, without waiting for its remaining rows.
    EXPECT_TRUE(panel->CanClose());
    Frames(2);
    panel->InitPanel();
    Run(1);
    EXPECT_EQ(Rows().size(), 15u);
}

TEST_F(AchievementsTest, ClosingWaitsForTheBuildAndARowlessBuildStillLetsThePanelClose) {
    Enter(Mixed, {2});
    panel->InitPanel();
    Frames(3);
    // This close comes during the build and is dropped, not kept for later: half a second on, the
    // panel is still open, and it takes a second close to put it away.
    panel->OnCloseClick();
    Run(0.5f);
    EXPECT_TRUE(panel->IsActive()) << "no closing while the rows come in";
    panel->OnCloseClick();
    Run(0.5f);
    EXPECT_FALSE(panel->IsActive());

    // A pool name that does not exist makes the build fail. CanClose must still become true, since
    // a panel that refuses to close during a build would otherwise stay open for good.
    panel->rowPool = "NoSuchRow";
    panel->InitPanel();
    Run(0.6f);
    EXPECT_FALSE(TakeErrors().empty()) << "the missing row is logged";
    EXPECT_TRUE(panel->CanClose());
    EXPECT_TRUE(Rows().empty());
    panel->OnCloseClick();
    Run(0.5f);
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(AchievementsTest, TheHintNamesTheAchievementAndLeadsToTheListOrAway) {
    // A count of 50 reaches the first tier of group 3, the same target that the list test shows as
    // 12/50.
    Enter({{7, 50, 1}}, {7});
    Player().ShowAchievement = true;
    ASSERT_TRUE(TaskManager::Instance().HintFinishAchievement());
    engine::Node* hint = MenuUIManager::Instance()->GetNode().Find("AchievementHint");
    ASSERT_NE(hint, nullptr);
    Run(0.5f);
    // The expected title is read from the table and the language data, so the test does not depend
    // on the wording of one language.
    const std::string group =
        GameData::Instance().GetLanguage(GameData::Instance().GetAchievementById(7)->groupName_Id);
    EXPECT_EQ(TextOf(*hint, "Hint/AchievementTitle"), "【" + group + "】");
    EXPECT_EQ(TextOf(*hint, "Hint/Text"), GameData::Instance().GetLanguage(10110));
    // The first hint used up the request, so asking again shows nothing until ShowAchievement is
    // set once more.
    EXPECT_FALSE(TaskManager::Instance().HintFinishAchievement()) << "one hint per reached achievement";

    // A tap on the dim puts it away.
    GameMaskPanel::Instance()->btnClick->onClick.Invoke();
    Run(0.6f);
    // The hint has to be gone from the tree, and dismissing it must not open the list.
    EXPECT_EQ(MenuUIManager::Instance()->GetNode().Find("AchievementHint"), nullptr);
    EXPECT_FALSE(GameManager::Instance().IsAchievementPanel);
    EXPECT_FALSE(panel->IsActive());

    // A second one, tapped itself, opens the list.
    Player().ShowAchievement = true;
    // With the flag set again, the same id 7 gives a second hint.
    ASSERT_TRUE(TaskManager::Instance().HintFinishAchievement());
    Run(0.5f);
    // Looked up afresh, because the first hint's node no longer exists.
    hint = MenuUIManager::Instance()->GetNode().Find("AchievementHint");
    ASSERT_NE(hint, nullptr);
    // The tap goes to the button on the hint itself, not to the dim, and that is what decides
    // between opening the list and just going away.
    hint->Get<engine::Button>()->onClick.Invoke();
    Run(0.8f);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(MenuUIManager::Instance()->GetNode().Find("AchievementHint"), nullptr);
}

}  // namespace
