// The event selection's carousel and its start from the info page, on the real menu scene: which challenge each
// card shows, how the strip recycles its cards, which card a release picks, and what the start saves.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "event_screens/ActivityItem.h"
#include "event_screens/ActivityShopInfo.h"
#include "event_screens/ActivityShopPanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "store/UIBuyGemPanel.h"
#include "tests/app/MenuSceneTest.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace ladle;

namespace {

// Fixture for the carousel tests. Open loads the menu scene and sets the selection up on a chosen
// challenge, Cards reads the strip back as a list of ids, and MoveStrip stands in for a drag. The
// tests then call the panel's own methods directly, so a check made before the next Run sees the
// state before any frame has passed.
class EventSelectionTest : public menutest::MenuSceneTest {
protected:
    // The saved challenge is set through the callback handed to LoadMenu, and InitActivityShop
    // then builds the cards round it. The 0.6 s run lets the opening pop-up end, because the
    // middle card is not selected before that.
    ActivityShopPanel& Open(int selected) {
        LoadMenu([selected] { PlayerInfo::Instance().ActivityShop = selected; });
        ActivityShopPanel* panel = ActivityShopPanel::Instance();
        EXPECT_NE(panel, nullptr);
        panel->InitActivityShop(false, false);
        Run(0.6f);
        return *panel;
    }
    // Returns the ids in child order, which is the order of the cards on the strip from left to
    // right. Children without an ActivityItem are skipped, so the list can be shorter than the
    // child count.
    static std::vector<int> Cards(const ActivityShopPanel& panel) {
        std::vector<int> ids;
        const engine::Node& strip = *panel.viewContent;
        for (int i = 0; i < strip.ChildCount(); ++i)
            if (const ActivityItem* card = strip.Child(i).Get<ActivityItem>()) ids.push_back(card->shopId);
        return ids;
    }
    // Shifts the strip without telling the panel. Nothing is recycled or selected until the test
    // calls MoveContent or SelectShopItem itself.
    static void MoveStrip(ActivityShopPanel& panel, float dx) {
        engine::Node& strip = *panel.viewContent;
        const engine::vec3 at = strip.LocalPosition();
        strip.SetLocalPosition(engine::vec3(at.x + dx, at.y, 0));
    }
};

// With nine cards and five challenges the ids repeat, and the saved one stands at index 4. For 101
// the four cards to its left run 102, 103, 104, 105, and the four to its right repeat the same
// ids.
TEST_F(EventSelectionTest, NineCardsWrapRoundTheChallengesWithTheSavedOneInTheMiddle) {
    const struct {
        int selected;
        std::vector<int> cards;
    } cases[] = {
        {101, {102, 103, 104, 105, 101, 102, 103, 104, 105}},
        {103, {104, 105, 101, 102, 103, 104, 105, 101, 102}},
        {105, {101, 102, 103, 104, 105, 101, 102, 103, 104}},
    };
    ActivityShopPanel& panel = Open(101);
    // Each opening makes its nine cards anew.
    for (const auto& c : cases) {
        // The scene stays loaded between the cases, so the new choice is written to the player
        // first and InitActivityShop reads it when it rebuilds the strip.
        PlayerInfo::Instance().ActivityShop = c.selected;
        panel.InitActivityShop(false, false);
        Run(0.6f);
        EXPECT_EQ(Cards(panel), c.cards) << c.selected;
        // An ASSERT, since the checks below are about the card the strip has snapped to and mean
        // nothing without one.
        ASSERT_NE(panel.snapTarget.Get(), nullptr);
        EXPECT_EQ(panel.selectShopId, c.selected) << "the middle card is selected when the pop-up ends";
        EXPECT_EQ(panel.snapTarget.Get(), panel.viewContent->Child(4).Get<ActivityItem>());
    }
}

// Cards stand 330 apart, and oldContentX remembers the strip position of the last recycling. Each
// call to MoveContent moves at most one card and shifts oldContentX by one spacing, so a strip 700
// away needs two calls to catch up: 0 to 330, then 330 to 660.
TEST_F(EventSelectionTest, AStripFarPastOneEndRecyclesOneCardPerCall) {
    ActivityShopPanel& panel = Open(101);
    MoveStrip(panel, 700);
    panel.MoveContent();
    // The last card went to the left end with the id before the first card's.
    EXPECT_EQ(Cards(panel), (std::vector<int>{101, 102, 103, 104, 105, 101, 102, 103, 104}));
    EXPECT_FLOAT_EQ(panel.oldContentX, 330);
    // The first of nine cards starts four spacings left of the middle, at -1320. The recycled card
    // goes one spacing further out, to -1650, so the cards still on the strip keep their places.
    EXPECT_FLOAT_EQ(panel.viewContent->Child(0).LocalPosition().x, -1320 - 330);
    panel.MoveContent();
    EXPECT_EQ(Cards(panel), (std::vector<int>{105, 101, 102, 103, 104, 105, 101, 102, 103}));
    panel.MoveContent();  // 40 past the last recycling: nothing moves
    EXPECT_EQ(Cards(panel).front(), 105);

    // The strip goes from 700 to -700, far past the other end. One call takes the first card, 105,
    // to the right end as 104, the id after the last card's 103, and oldContentX steps back from
    // 660 to 330.
    MoveStrip(panel, -700 - 700);
    panel.MoveContent();
    EXPECT_EQ(Cards(panel), (std::vector<int>{101, 102, 103, 104, 105, 101, 102, 103, 104}));
    EXPECT_FLOAT_EQ(panel.oldContentX, 330);
}

// The pick goes by distance from the middle of the view, not by index. No frames run between the
// two picks, so the snap has not moved the strip when the second shift is added.
TEST_F(EventSelectionTest, TheCardNearestTheMiddleIsPickedAndItsChallengeSelected) {
    ActivityShopPanel& panel = Open(101);
    MoveStrip(panel, -200);  // the card right of the middle (102) is now 130 away, the middle one 200
    panel.SelectShopItem();
    EXPECT_EQ(panel.selectShopId, 102);
    EXPECT_EQ(panel.oldSelectObj.Get(), panel.snapTarget.Get());
    // The strip goes from -200 to 200. The middle card is then 200 away and the one to its left,
    // 105, is at -330 + 200 = -130, so 105 is nearer and wins.
    MoveStrip(panel, 400);
    panel.SelectShopItem();
    EXPECT_EQ(panel.selectShopId, 105);
}

// ApplyFace takes the card's signed distance from the middle. The calls build on each other,
// because the sideways offset keeps its last value when a distance falls on the edge between two
// ranges.
TEST_F(EventSelectionTest, ACardFaceSinksTurnsShrinksAndFadesWithItsDistance) {
    ActivityShopPanel& panel = Open(101);
    ActivityItem& card = *panel.viewContent->Child(4).Get<ActivityItem>();
    card.ApplyFace(0);
    EXPECT_NEAR(card.transport->LocalPosition().y, -24.27f, 1e-3);
    EXPECT_NEAR(card.transport->LocalScale().x, 1.03f * 1.03f, 1e-4);
    // Each unit of distance turns the card by 1.3 degrees against its sign, so 2 gives -2.6. The
    // same angle times 6.49 is the extra drop: 16.874 below the resting -24.27, about -41.14.
    card.ApplyFace(2);
    EXPECT_NEAR(card.transport->LocalRotation(), -2.6f, 1e-4);
    EXPECT_NEAR(card.transport->LocalPosition().y, -(2 * 1.3f * 6.49f) - 24.27f, 1e-3);
    // Left of -4.45 the offset is measured from that edge: -15.65 * -5.55 is about 86.86. At -20
    // the factor is -11.65 instead, which gives about 181.16.
    card.ApplyFace(-10);
    EXPECT_NEAR(card.transport->LocalRotation(), 13.0f, 1e-4);
    EXPECT_NEAR(card.offsetPos.x, -15.65f * (-10 + 4.45f), 1e-3);
    card.ApplyFace(-20);
    EXPECT_NEAR(card.offsetPos.x, -11.65f * (-20 + 4.45f), 1e-3);
    card.ApplyFace(4.45f);  // exactly on the edge the offset stays
    EXPECT_NEAR(card.offsetPos.x, -11.65f * (-20 + 4.45f), 1e-3);
    // Far to the side the card is partly faded: at 12.15 the frame's alpha is down to one half.
    card.ApplyFace(12.15f);
    const engine::Image* frame = card.transport->Find("Frame")->Get<engine::Image>();
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(frame->GetColor().a, 0.5f, 1e-4);
}

// Passing no skill to OnSkillCallback starts the level without a choice. At progress 4 the skills
// saved earlier in the run must survive that start, and the day's count goes up by one, from 2 to
// 3.
TEST_F(EventSelectionTest, ALaterLevelStartsAtOnceKeepingTheRunsSkillsAndCountsTheDaysEntries) {
    ActivityShopPanel& panel = Open(101);
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetActivityShopProgess(101, 4);
    player.SetActivityShopSkill(101, {103, 211});
    player.PlayActivityShopCount = 2;
    panel.OnSkillCallback(nullptr);
    EXPECT_TRUE(player.ActivityChallenge.Get());
    EXPECT_EQ(player.GetActivityShopSkill(101), (std::vector<int>{103, 211}));
    EXPECT_EQ(player.PlayActivityShopCount.Get(), 3);
}

// The skills 105 and 106 are saved beforehand as leftovers of an earlier run. The pick has to
// replace them, not join them.
TEST_F(EventSelectionTest, AFreshRunDealsThreeDifferentStartSkillsAndAPickBecomesTheRunsOnlySkill) {
    ActivityShopPanel& panel = Open(101);
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetActivityShopSkill(101, {105, 106});
    const std::vector<int> offers = GameData::Instance().GetActivitySkill(101, 1);
    panel.OnActivityChallenge();
    Run(0.5f);
    const std::vector<int> dealt = panel.DealtSkills();
    ASSERT_EQ(dealt.size(), 3u);
    for (int id : dealt)
        EXPECT_NE(std::find(offers.begin(), offers.end(), id), offers.end()) << id;
    // The set drops duplicates, so a size of 3 proves that no skill was dealt twice.
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 3u) << "three different entries";
    EXPECT_EQ(panel.skillContainer->ChildCount(), 3);
    const SkillData* pick = GameData::Instance().GetSkillData(dealt[1]);
    ASSERT_NE(pick, nullptr);
    panel.OnSkillCallback(pick);
    EXPECT_EQ(player.GetActivityShopSkill(101), (std::vector<int>{dealt[1]}));
    EXPECT_TRUE(player.ActivityChallenge.Get());
}

// The test edits a row of the shared game data in place, so both fields must be put back at the
// end or later tests in the same process would deal from the changed row.
TEST_F(EventSelectionTest, FewerCandidatesThanCardsDealThoseThereAreAndNoneDealsNothing) {
    ActivityShopPanel& panel = Open(101);
    SkillChooseData* first = nullptr;
    for (const SkillChooseData* row : GameData::Instance().GetChooseDatasGroup(101))
        if (row->Level == 1) first = const_cast<SkillChooseData*>(row);
    ASSERT_NE(first, nullptr);
    const std::string kept = first->skillchoose_list;
    const struct {
        const char* list;
        int level;  // a milestone moved off level 1 leaves the level without candidates
        size_t cards;
    } cases[] = {{"104,110", 1, 2}, {"104", 1, 1}, {"104,110", 99, 0}};
    for (const auto& c : cases) {
        first->skillchoose_list = c.list;
        first->Level = c.level;
        // Without an argument OnSkillCallback deals a new hand, while the overload taking a skill
        // starts the level. The number of card nodes must follow the hand, so cards of the larger
        // hand before must be gone after the 0.1 s run.
        panel.OnSkillCallback();
        Run(0.1f);
        EXPECT_EQ(panel.DealtSkills().size(), c.cards) << c.list << " at " << c.level;
        EXPECT_EQ(panel.skillContainer->ChildCount(), static_cast<int>(c.cards)) << c.list << " at " << c.level;
    }
    // With none at a run's first level there is nothing to choose: the level starts without a skill.
    PlayerInfo& player = PlayerInfo::Instance();
    // This part relies on the last case above having left the row at level 99, so that level 1 has
    // no candidates. The old skills are saved first to show that the start clears them.
    player.SetActivityShopSkill(101, {105, 106});
    player.PlayActivityShopCount = 0;
    panel.OnActivityChallenge();
    Run(0.5f);
    EXPECT_EQ(player.GetActivityShopSkill(101), std::vector<int>{});
    EXPECT_TRUE(player.ActivityChallenge.Get());
    EXPECT_EQ(player.PlayActivityShopCount.Get(), 1);
    first->skillchoose_list = kept;
    first->Level = 1;
}

// The price is tested at its edge: one gem less buys nothing, and the exact price is enough and
// leaves 0.
TEST_F(EventSelectionTest, ANewDealForGemsNeedsTheWholePrice) {
    ActivityShopPanel& panel = Open(101);
    PlayerInfo& player = PlayerInfo::Instance();
    panel.OnActivityChallenge();
    Run(0.5f);
    ASSERT_GT(panel.changeSkillGem, 0);
    player.PlayerGem = panel.changeSkillGem - 1;
    panel.btnGemSkillChange->onClick.Invoke();
    Run(0.5f);
    EXPECT_EQ(player.PlayerGem.Get(), panel.changeSkillGem - 1) << "too few gems spend nothing";
    const UIBuyGemPanel* shop = UIBuyGemPanel::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->GetNode().ActiveSelf()) << "the quick gem purchase opens instead";

    player.PlayerGem = panel.changeSkillGem;
    panel.btnGemSkillChange->onClick.Invoke();
    Run(0.2f);
    EXPECT_EQ(player.PlayerGem.Get(), 0);
    EXPECT_EQ(panel.DealtSkills().size(), 3u);
}

}  // namespace

// Setting up the page while its parent is inactive must neither log an error nor build rows. The
// data is kept, and the path appears once the selection is active again, with one row per chapter.
TEST_F(EventSelectionTest, AnInfoPageSetUpWhileTheSelectionIsClosedBuildsItsPathWhenItShows) {
    ActivityShopPanel& panel = Open(101);
    ActivityShopInfo& info = *panel.activityShopInfo;
    // A page change that ends after the selection has closed sets the page up behind it.
    panel.GetNode().SetActive(false);
    info.SetData(101);
    Run(0.5f);
    EXPECT_TRUE(TakeErrors().empty());
    for (const auto& row : info.activityShopProgressItems)
        EXPECT_EQ(row.Get(), nullptr);
    panel.GetNode().SetActive(true);
    Run(1);
    const auto built = std::count_if(info.activityShopProgressItems.begin(), info.activityShopProgressItems.end(),
                                     [](const auto& row) { return row.Get() != nullptr; });
    EXPECT_EQ(built, static_cast<long>(info.chapters.size()));
}
