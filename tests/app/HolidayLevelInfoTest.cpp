// The Halloween level info on the shipped tables: the booster picks, the chef carousel with its hire prices, and
// the start button that pays the hire and hands the checkpoint to the restaurant.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/GameTips.h"
#include "holiday/HalloweenLevelInfoChefChoose.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "tests/app/HolidayFixture.h"

#include <algorithm>

using namespace ladle;
using namespace holidaytest;

namespace {

// info and carousel point into the running scene, so a test calls Open before it uses them, and
// after Kill() they must not be touched until the next Open sets them again.
class HolidayLevelInfoTest : public holidaytest::HolidayTest {
protected:
    /// The holiday scene two days into the holiday, with checkpoint 1's level info open.
    void Open() {
        LoadHoliday();
        // The checkpoint is stored on the manager before InitPanel runs, so the panel opens on it;
        // the first test then reads "Holiday level 1" as the title.
        Holiday().CurHoliday_CheckpointData = GameData::Instance().GetHoliday_CheckpointDatasByGroupId(HolidayId, 1);
        info = HalloweenLevelInfoPanel::Instance();
        ASSERT_NE(info, nullptr);
        info->InitPanel();
        Run(0.5f);
        // The carousel is taken after half a second of game time, once the panel has been
        // initialised.
        carousel = info->halloweenLevelInfoChefChoose.Get();
        ASSERT_NE(carousel, nullptr);
    }
    // A reference to the game manager's own list, so comparing it after a click sees the picks as
    // they are then.
    static std::vector<int>& Picked() { return GameManager::Instance().SelectPropIds; }
    PropRecommendItem& Cell(int prop) { return *info->PropRecommendDic.at(prop); }
    // The cast opens the loaded table row itself for writing. What a test changes here is what the
    // game code reads from then on, so a changed field has to be put back.
    static ChefData& Chef(int id) { return const_cast<ChefData&>(*GameData::Instance().GetChefData(id)); }
    /// The carousel's items showing chef `id`.
    std::vector<HalloweenChefItem*> ItemsOf(int id) {
        // The strip holds several copies of the chef list, so one id gives several items, in strip
        // order. An id that is not on the strip gives an empty vector, and callers that take
        // front() rely on the chef being there.
        std::vector<HalloweenChefItem*> found;
        for (engine::Node* node : carousel->Items())
            if (auto* item = node->Get<HalloweenChefItem>(); item && item->curChefData->id == id) found.push_back(item);
        return found;
    }
    int ChefCount() const { return static_cast<int>(GameData::Instance().GetAllChefData().size()); }

    HalloweenLevelInfoPanel* info = nullptr;
    HalloweenLevelInfoChefChoose* carousel = nullptr;
};

TEST(HolidayHirePriceTest, TheSecondFieldIsThePriceAndFewerFieldsAreFree) {
    struct Case {
        const char* cell;
        std::optional<int> price;
    };
    // One field carries no price, whatever its value: "-1" and "5" both give nullopt. In "1,70,9"
    // the second field, 70, is the price and the third is ignored.
    for (const Case& c : {Case{"-1", std::nullopt}, Case{"2,40", 40}, Case{"1,70,9", 70}, Case{"5", std::nullopt},
                          Case{"", std::nullopt}}) {
        ChefData chef;
        chef.price_holiday = c.cell;
        EXPECT_EQ(HolidayHirePrice(chef), c.price) << c.cell;
    }
}

TEST_F(HolidayLevelInfoTest, OpeningStartsFreshWithTheHouseChefAndNoBoosters) {
    Open();
    const Chapter* chapter = info->cur_Chapter;
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(info->txt_Title->GetText(), "Holiday level 1");
    // A value of -1 in the checkpoint's row means it has no such target, and the slot for it is
    // hidden. The same holds for ColdDown and the third slot.
    EXPECT_EQ(info->chapterTagrets[1]->GetNode().ActiveSelf(), chapter->Target_2 != -1);
    EXPECT_EQ(info->chapterTagrets[2]->GetNode().ActiveSelf(), chapter->ColdDown != -1);
    // A booster and another chef are chosen first, so the next opening has something to reset; on
    // a fresh panel the checks below would pass without any reset.
    Cell(11).OnBtnSelfClick();
    HalloweenChefItem* other = ItemsOf(101).front();
    other->OnBtnSelfClick();
    EXPECT_EQ(Holiday().Cur_ChefData->id, 101);
    EXPECT_EQ(Picked(), std::vector<int>{11});

    // Opening twice in a row builds the strip anew: five copies of the chef list, the house chef chosen again.
    info->InitPanel();
    // No time passes between the two openings. If the second one kept the items of the first, the
    // strip would hold ten copies of the chef list instead of five.
    info->InitPanel();
    Run(0.5f);
    EXPECT_EQ(Holiday().Cur_ChefData->id, 100);
    EXPECT_TRUE(Picked().empty());
    EXPECT_EQ(static_cast<int>(carousel->Items().size()), HalloweenLevelInfoChefChoose::Copies * ChefCount());
    EXPECT_EQ(ItemsOf(100).size(), 5u);
    // The mark belongs to the chef and not to one item, so whichever copy has been scrolled into
    // view shows the choice.
    for (HalloweenChefItem* item : ItemsOf(100))
        EXPECT_TRUE(item->obj_Select->ActiveSelf());
    for (HalloweenChefItem* item : ItemsOf(chapter->ChefRecommend))
        EXPECT_TRUE(item->trans_Recommend->ActiveSelf());
}

TEST_F(HolidayLevelInfoTest, BoosterCellsPickLockAndBuy) {
    Open();
    // A recommendation that is not a number becomes -1, which equals none of the ids 11 to 14, so
    // the loop then expects the mark on no cell.
    const int recommended = ParseInt(info->cur_Chapter->ItemRecommend).value_or(-1);
    for (int prop : {11, 12, 13, 14})
        EXPECT_EQ(Cell(prop).obj_Recommend->ActiveSelf(), prop == recommended) << prop;

    // ChangePropCount takes a difference: 2 minus the current count ends at 2, and minus the
    // current count ends at 0, whatever stock the player started with.
    Player().ChangePropCount(12, 2 - Player().GetPropNum(12));
    Player().ChangePropCount(13, -Player().GetPropNum(13));
    // The counts were changed behind the panel's back, so the cells are redrawn before they are
    // clicked.
    info->FreshPropRecommend();
    Cell(12).OnBtnSelfClick();
    EXPECT_EQ(Picked(), std::vector<int>{12});
    EXPECT_TRUE(Cell(12).obj_Selected->ActiveSelf());
    // The number sits in a badge, its parent node, and the badge as a whole gives way to the
    // selected mark. A second click on the cell takes the pick back and shows the badge again.
    EXPECT_FALSE(Cell(12).txt_PropNum->GetNode().Parent()->ActiveSelf());
    Cell(12).OnBtnSelfClick();
    EXPECT_TRUE(Picked().empty());
    EXPECT_TRUE(Cell(12).txt_PropNum->GetNode().Parent()->ActiveSelf());
    // An empty stock offers the booster for sale instead of picking it.
    EXPECT_TRUE(Cell(13).obj_BuyPro->ActiveSelf());
    Cell(13).OnBtnSelfClick();
    EXPECT_TRUE(Picked().empty());
    EXPECT_FALSE(Cell(13).obj_Selected->ActiveSelf());

    // "-1" never locks a booster; an empty condition always does.
    PropData& prop = const_cast<PropData&>(*GameData::Instance().GetProp(14));
    // The condition is written into the loaded table row, and the cell follows it at the next
    // FreshPropRecommend, so each change is followed by a redraw.
    prop.unlock_item_holiday = "";
    info->FreshPropRecommend();
    EXPECT_TRUE(Cell(14).obj_Lock->ActiveSelf());
    EXPECT_FALSE(Cell(14).btn_Self->Interactable());
    prop.unlock_item_holiday = "-1";
    info->FreshPropRecommend();
    EXPECT_FALSE(Cell(14).obj_Lock->ActiveSelf());
}

TEST_F(HolidayLevelInfoTest, TheRecommendedChefIsBroughtIntoView) {
    Open();
    const std::vector<const ChefData*>& chefs = carousel->ChefDatas;
    struct Case {
        int place;
        float x;
    };
    // The expected x is 400 - 100 * place, kept between -254 and 352. Place 3 gives 400 - 300 =
    // 100; place 0 would give 400 and stops at 352; place 7 would give -300 and stops at -254.
    for (const Case& c :
         {Case{0, 352}, Case{1, 300}, Case{3, 100}, Case{4, 0}, Case{5, -100}, Case{7, -254}, Case{8, -254}}) {
        carousel->SetRecommendChefShow(chefs.at(c.place)->id);
        EXPECT_EQ(carousel->Rect_Content->LocalPosition().x, c.x) << c.place;
    }
    // An id that no chef has leaves the strip where the first place would put it, at 352.
    carousel->SetRecommendChefShow(9999);
    EXPECT_EQ(carousel->Rect_Content->LocalPosition().x, 352);
}

TEST_F(HolidayLevelInfoTest, DraggingWrapsOneItemAtATime) {
    Open();
    engine::Node& content = *carousel->Rect_Content;
    content.SetLocalPosition(engine::vec3(0, 0, 0));
    // MoveContent measures the drag from oldContentX, so it is zeroed together with the position
    // to give the numbers below a known start.
    carousel->oldContentX = 0;
    // A copy of the order, so it still holds the old one after the wrap.
    const std::vector<engine::Node*> before = carousel->Items();
    content.SetLocalPosition(engine::vec3(150, 0, 0));
    carousel->MoveContent();
    std::vector<engine::Node*> after = carousel->Items();
    // Dragging right by 150 passes one item width of 100: the last item goes to the front, 100
    // left of the former first. oldContentX advances by that width to 100 and not to 150, which
    // keeps the remaining 50 for the next wrap.
    EXPECT_EQ(after.front(), before.back());
    EXPECT_EQ(after.front()->LocalPosition().x, before.front()->LocalPosition().x - 100);
    EXPECT_EQ(carousel->oldContentX, 100);
    carousel->MoveContent();  // 50 past the last wrap: nothing more moves
    EXPECT_EQ(carousel->Items(), after);
    // -20 is 120 to the left of the remembered 100, again more than one item, so the item that was
    // moved to the front returns to the back.
    content.SetLocalPosition(engine::vec3(-20, 0, 0));
    carousel->MoveContent();
    EXPECT_EQ(carousel->Items().back(), after.front());

    // A press that moved the strip chooses nobody; a tap without movement does.
    HalloweenChefItem* chef = ItemsOf(102).front();
    // The flag is static and so shared by the chef items; while it is set a click is ignored, and
    // it has to be cleared before the tap below can count.
    HalloweenLevelInfoChefChoose::IsDragItem = true;
    chef->OnBtnSelfClick();
    EXPECT_EQ(Holiday().Cur_ChefData->id, 100);
    HalloweenLevelInfoChefChoose::IsDragItem = false;
    chef->OnBtnSelfClick();
    EXPECT_EQ(Holiday().Cur_ChefData->id, 102);
}

TEST_F(HolidayLevelInfoTest, PricesShowAndTheStartPaysTheHireOnce) {
    struct Case {
        const char* what;
        int chef;
        const char* price;  // the chef's price_holiday
        bool owned;
        int gems, gemsAfter;
        bool starts;
    };
    const Case cases[] = {
        {"the free house chef", 100, "-1", true, 10, 10, true},
        {"an owned chef", 104, "2,50", true, 10, 10, true},
        {"a one-field price is free", 103, "7", false, 10, 10, true},
        {"a hire at exactly the balance", 103, "2,50", false, 50, 0, true},
        {"a hire with gems to spare", 103, "2,50", false, 120, 70, true},
        {"a hire the balance cannot pay", 103, "2,50", false, 49, 49, false},
    };
    // Each case runs in a game of its own, started by Open and ended by Kill, so gems, ownership
    // and the chosen chef do not carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // Copied as a string, because the row's field is overwritten on the next line and restored
        // at the end of the case.
        const std::string shipped = Chef(c.chef).price_holiday;
        Chef(c.chef).price_holiday = c.price;
        if (c.owned) Player().SetChefSkill(c.chef, Chef(c.chef).chefSkill);
        Player().PlayerGem = c.gems;
        // Open has already built the strip from the shipped price, so the panel is initialised
        // again to take in the new price, ownership and balance.
        info->InitPanel();
        Run(0.5f);
        HalloweenChefItem* item = ItemsOf(c.chef).front();
        // Of the prices used here "2,50" alone has a second field. The owned chef has it too but
        // shows no price, since there is nothing left to hire.
        const bool priced = !c.owned && c.price == std::string("2,50");
        EXPECT_EQ(item->obj_ChefHad->ActiveSelf(), c.owned);
        EXPECT_EQ(item->txt_Price->GetNode().Parent()->ActiveSelf(), priced);
        if (priced) {
            EXPECT_EQ(item->txt_Price->GetText(), "50");
        }
        item->OnBtnSelfClick();
        EXPECT_EQ(Holiday().Cur_ChefData->id, c.chef);  // an unaffordable chef stays chosen
        // Only a chef the balance cannot pay warns, with a toast over the holiday scene.
        const bool warned = HalloweenUIManager::Instance()->GetNode().GetInChildren<GameTips>() != nullptr;
        EXPECT_EQ(warned, priced && c.gems < 50);
        info->OnStartClick();
        // With 120 gems one payment leaves 70, and a second would leave 20. With 49 gems neither
        // call takes anything.
        info->OnStartClick();         // a double tap pays once
        if (c.starts) info->Close();  // a close after an accepted start is ignored
        EXPECT_EQ(Player().PlayerGem, c.gemsAfter);
        EXPECT_EQ(info->IsStarting(), c.starts);
        // The balance is checked again after half a second, so a charge made late, while the start
        // goes on, would show as well.
        Run(0.5f);
        EXPECT_EQ(Player().PlayerGem, c.gemsAfter);
        if (c.starts) {
            EXPECT_EQ(GameManager::Instance().GameType, GameType::Holiday);
            EXPECT_EQ(SceneName::TargetScene, "004-GameShop2");
        } else {
            EXPECT_TRUE(info->GetNode().ActiveSelf());
        }
        // Four cases share chef 103, so the shipped price goes back into the row before the next
        // case reads it.
        Chef(c.chef).price_holiday = shipped;
        Kill();
    }
}

}  // namespace
