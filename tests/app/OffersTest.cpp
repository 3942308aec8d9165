// The menu's offers on the real menu scene: free coins and gems by video, the piggy bank, and the countdowns of
// the piggy bank and the treasure boxes.

#include "engine/ui/Button.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "menu/HoldIsOn.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/AndroidStandIn.h"
#include "store/FreeGemCoinPanel.h"
#include "store/PiggyPanel.h"
#include "store/StoreBox.h"
#include "tests/app/MenuSceneTest.h"

#include <set>
#include <string>
#include <vector>

using namespace ladle;

namespace {

// Exercises the free coin and gem offers and the piggy bank: how a reward text is drawn, how
// countdowns are written, and what the panels do to the menu bar and the player's gems. Tests that
// need the scene call Enter first, which prepares the player before the menu loads and then
// fetches `bar`; until then `bar` is null. The reward test only starts the game, and the treasure
// box countdown needs no fixture.
class OffersTest : public menutest::MenuSceneTest {
protected:
    void Enter() {
        LoadMenu(
            [this] {
                Player().IsGetFirst = true;
                Player().NoviceState = 1;
                // The first-purchase gift's chef, reached with the gift, was announced with it.
                for (int chef : {200, 201, 202})
                    Player().AddUnlockChefIds(chef);
            },
            1.0f);
        bar = MainMenuPanel::Instance();
        ASSERT_NE(bar, nullptr);
    }
    MainMenuPanel* bar = nullptr;
};

TEST_F(OffersTest, AFreeRewardHasCoinsFirstWithATenthBesideThemAndLeavesANoneRangeOut) {
    Start(PlatformChoice::Android);
    struct Case {
        const char* gold;
        const char* gems;
        int entries;
    };
    for (const Case& c :
         std::vector<Case>{{"10,20", "-1", 1}, {"-1", "5,10", 1}, {"10,20", "5,10", 2}, {"-1", "-1", 0}}) {
        std::set<int> coins, gems;
        // With 11 possible coin counts and 6 gem counts, 400 even draws make it practically
        // impossible to miss either end of a range, which the checks after the loop depend on.
        for (int i = 0; i < 400; ++i) {
            const std::string reward = FreeGemCoinPanel::BuildReward(c.gold, c.gems);
            // An empty reward is counted as zero entries here, without asking SplitCell; the case
            // with both ranges at "-1" expects exactly that.
            const std::vector<std::string> entries =
                reward.empty() ? std::vector<std::string>{} : SplitCell(reward, ";");
            ASSERT_EQ(static_cast<int>(entries.size()), c.entries) << reward;
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const std::vector<std::string> f = SplitCell(entries[e], ",");
                ASSERT_EQ(f.size(), 3u) << reward;
                const int id = std::stoi(f[0]), n = std::stoi(f[1]), third = std::stoi(f[2]);
                if (c.entries == 2) {
                    EXPECT_EQ(id, e == 0 ? 1 : 2) << "coins first: " << reward;
                }
                (id == 1 ? coins : gems).insert(n);
                // Entries read id, count, third value. Drawing 15 coins and 7 gems gives
                // "1,15,1;2,7,7": the tenth is a whole-number division, and for gems the third
                // value repeats the count.
                EXPECT_EQ(third, id == 1 ? n / 10 : n) << reward;
            }
        }
        // The sets are sorted, so begin and rbegin are the smallest and largest draw. A "-1" range
        // leaves its set empty, and reading its ends would be undefined.
        if (std::string(c.gold) != "-1") {
            EXPECT_EQ(*coins.begin(), 10) << "both ends can be drawn";
            EXPECT_EQ(*coins.rbegin(), 20);
        }
        if (std::string(c.gems) != "-1") {
            EXPECT_EQ(*gems.begin(), 5);
            EXPECT_EQ(*gems.rbegin(), 10);
        }
    }
}

TEST(OfferCountdowns, MinutesRunPastAnHourAndThePiggyShowsHoursAndMinutes) {
    // 4530 seconds are 75 minutes and 30 seconds, with no carry into hours. Fractions are cut off,
    // not rounded, and a time already past shows as zero.
    EXPECT_EQ(StoreBox::DownTimeText(4530), "75:30");
    EXPECT_EQ(StoreBox::DownTimeText(59.7), "00:59");
    EXPECT_EQ(StoreBox::DownTimeText(600), "10:00");
    EXPECT_EQ(StoreBox::DownTimeText(-3), "00:00");
}

TEST_F(OffersTest, ThePiggyCountdownShowsTheHoursAndMinutesLeftOfItsCycle) {
    Enter();
    EXPECT_EQ(PiggyPanel::LeftText(72 - 5.5), "66h 30m");
    // 0.999 hours are 59.94 minutes, which round to 60; without the carry the text would read "00h
    // 60m".
    EXPECT_EQ(PiggyPanel::LeftText(0.999), "01h 00m") << "sixty minutes round up to the next hour";
}

TEST_F(OffersTest, ClosingEitherFreeOfferBringsTheMenuBarBack) {
    Enter();
    FreeGemCoinPanel* offer = FreeGemCoinPanel::Instance();
    ASSERT_NE(offer, nullptr);
    for (int type : {FreeGemCoinPanel::CoinType, FreeGemCoinPanel::GemType}) {
        offer->OnShowPanel(type);
        Run(1.0f);
        ASSERT_EQ(bar->isOnPanelHide, HoldIsOn::Expansion) << type;
        offer->OnCloseClick();
        Run(1.5f);
        EXPECT_FALSE(offer->IsActive()) << type;
        EXPECT_EQ(bar->isOnPanelHide, HoldIsOn::Shrinkage) << "nothing left slid away, offer " << type;
    }
}

TEST_F(OffersTest, APiggyPurchasePaysTheCountShownWhenItStartedEvenIfTheCycleEndsMeanwhile) {
    Enter();
    Player().FinishedId = PiggyPanel::PaidStage;
    Player().SetNumberPiggyHas(PiggyPanel::PaidStage, 200);
    Player().PlayerGem = 10;
    PiggyPanel* piggy = PiggyPanel::Instance();
    ASSERT_NE(piggy, nullptr);
    piggy->Show(false);
    Run(0.5f);
    // The outcome has to be set before the tap, because the tap is what starts the purchase.
    StandIn().SetNextPurchase(AndroidStandIn::PurchaseOutcome::Late);
    piggy->OnClickGet();
    Run(1.0f);
    // The cycle ends while the store is still answering: the bank is emptied.
    Player().SetNumberPiggyHas(PiggyPanel::PaidStage, 0);
    Run(static_cast<float>(AndroidStandIn::LateReplySeconds) + 1);
    // 10 gems plus the 200 fixed at the tap. Reading the bank when the reply arrives would pay
    // nothing and leave 10.
    EXPECT_EQ(Player().PlayerGem.Get(), 210) << "the 200 the player saw and paid for";
    EXPECT_EQ(Player().GetNumberPiggyHas(PiggyPanel::PaidStage), 0);
    EXPECT_TRUE(Pending().empty());
}

}  // namespace
