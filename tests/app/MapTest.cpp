// The menu's restaurant map on the real menu scene: the key count of the badge, the pictures and the badge by the
// opened restaurants, where a tap leads, the first-load measure and the later scroll, the holiday's dress, and the
// coming-soon notice.
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "menu/GameMaskPanel.h"
#include "menu/Map.h"
#include "menu/MenuUIManager.h"
#include "menu/PleaseExpectPanel.h"
#include "menu/UnlockShopPanel.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace ladle;

namespace {

// A plain TEST without the fixture: the key sum works on table rows alone, so no app or scene has
// to be started for it.
TEST(MapKeys, NeededKeysCountEachChangeOfGroup) {
    // A row adds its keys only where its group differs from the row before it. In the first case
    // that takes 1, 3 and 7, which make 11, and the 50s inside a group are left out; in the
    // second, group 1 counts on its return as well: 2 + 3 + 4 = 9.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> rows;  ///< group, keys
        int needed;
    } cases[] = {
        {"the first, third and sixth rows", {{1, 1}, {1, 50}, {2, 3}, {2, 50}, {2, 50}, {3, 7}}, 11},
        {"a group that comes back counts again", {{1, 2}, {2, 3}, {1, 4}}, 9},
        {"one group", {{4, 5}, {4, 6}}, 5},
        {"no rows", {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<Chapter> rows;
        for (auto [group, keys] : c.rows) {
            Chapter row;
            row.Group = group;
            row.NeedKey = keys;
            rows.push_back(row);
        }
        // The pointers are taken only once all rows are in: a push_back can move the vector's
        // storage and would leave earlier pointers dangling.
        std::vector<const Chapter*> list;
        for (const Chapter& row : rows)
            list.push_back(&row);
        EXPECT_EQ(Map::NeedKeys(list), c.needed) << c.what;
    }
}

// Tests call Enter first, as the helpers below reach the scene through `map`. The pointer belongs
// to the scene loaded last and has to be fetched again after each load.
class MapTest : public bridgetest::BridgeTest {
protected:
    /// The menu of a returning player with `opened` of `developed` restaurants open.
    void Enter(int opened = 3, int developed = 5, bool restart = false, const std::function<void()>& before = {}) {
        // Ends the running app so that Start begins a new run. The scroll test needs this: the
        // choice of a level is gone then, while the width measured in the first run still counts.
        if (restart) Kill();
        Start(PlatformChoice::Android);
        // Runs after Start but ahead of the scene load, so the map already finds these values when
        // it is built. The restaurant counts are set afterwards and would overwrite any that
        // `before` sets.
        if (before) before();
        GameManager& game = GameManager::Instance();
        game.SetDevelopedShops(developed);
        game.SetOpenedShop(opened);
        Player().IsAgreenPrivacyPolicy = true;
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        map = Map::Instance();
        // A fatal assertion returns from the function it stands in, which is why Enter has to
        // return void.
        ASSERT_NE(map, nullptr);
        Run(0.4f);
    }
    // Restaurants count from 1. The result is dereferenced unchecked, so n has to stay within 1 to
    // Map::ShopCount.
    engine::Node& Shop(int n) { return *map->GetShopPoint(n); }
    // An image without a sprite gives an empty name, so a missing picture fails the comparison
    // instead of crashing the test.
    std::string Picture(int n) {
        const engine::Sprite* sprite = Shop(n).Find("icon")->Get<engine::Image>()->GetSprite();
        return sprite ? sprite->name : "";
    }
    engine::Node& Content() { return *map->GetNode().Find("Viewport/Content"); }
    // Tells which clip the interface source holds, not whether it is still playing, so the same
    // sound played twice looks like one. It is empty without a source or clip.
    std::string LastInterfaceSound() {
        engine::AudioSource* source = SoundManager::Instance().InterfaceSource();
        return source && source->Clip() ? source->Clip()->Name() : "";
    }

    Map* map = nullptr;
};

TEST_F(MapTest, PicturesAndBadgeFollowTheOpenedRestaurant) {
    Enter(3, 5, false, [this] { Player().SetGroupKey(3, 1, 2); });
    for (int n = 1; n <= Map::ShopCount; ++n) {
        SCOPED_TRACE(n);
        // Only the opened count decides the picture: 4 is developed and 6 is not, yet both show
        // the locked one.
        EXPECT_EQ(Picture(n), n <= 3 ? fmt::format("map/Shop_{}", n) : fmt::format("map/Shop_{}_Locked", n));
        EXPECT_EQ(Shop(n).Find("Unlock")->ActiveSelf(), n == 3);
    }
    engine::Node& badge = *Shop(3).Find("Unlock");
    // The same sum that the badge uses, so this checks the owned keys and the format; the sum
    // itself is covered by the MapKeys test.
    const int needed = Map::NeedKeys(3);
    EXPECT_GT(needed, 0);
    EXPECT_EQ(badge.Find("KeyCount")->Get<engine::Text>()->GetText(), fmt::format("2/{}", needed));
    const std::string name = badge.Find("ShopName")->Get<engine::Text>()->GetText();
    EXPECT_EQ(name, GameData::Instance().GetLanguage(GameData::Instance().GetShopData(3)->name_id));

    // A language change rewrites the name in the next frame; the keys stay.
    badge.Find("ShopName")->Get<engine::Text>()->SetText("");
    // Switches to whichever of the two languages is not set, so the test does not depend on the
    // one it starts in.
    GameManager::Instance().SetLanguageType(GameManager::Instance().languageType() == LanguageType::Chinese
                                                ? LanguageType::English
                                                : LanguageType::Chinese);
    Frames(2);
    EXPECT_FALSE(badge.Find("ShopName")->Get<engine::Text>()->GetText().empty());
    EXPECT_NE(badge.Find("ShopName")->Get<engine::Text>()->GetText(), name);
}

TEST_F(MapTest, ATapLeadsByOpenedAndDevelopedRestaurants) {
    Enter(3, 5);
    GameManager& game = GameManager::Instance();
    PleaseExpectPanel* notice = PleaseExpectPanel::Instance();
    ASSERT_NE(notice, nullptr);
    // The rows share one menu, so their order matters: taps on 2 and 3 choose those restaurants,
    // and 4 to 7 leave the 3 from the second row standing. 4 and 5 are developed but locked and
    // bring no notice; 6 and 7 lie past the developed five and do.
    const struct {
        int shop;
        bool notice;
        int shopLevel;  ///< the restaurant chosen afterwards
    } cases[] = {{2, false, 2}, {3, false, 3}, {4, false, 3}, {5, false, 3}, {6, true, 3}, {7, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shop);
        Shop(c.shop).Get<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(LastInterfaceSound(), "Open");
        Frames(1);
        EXPECT_EQ(notice->IsActive(), c.notice);
        EXPECT_EQ(game.ShopLevel(), c.shopLevel);
        if (c.notice) {
            notice->btnOk->onClick.Invoke();
            Run(0.5f);
            EXPECT_FALSE(notice->IsActive());
        }
        // The restaurant's panel, or the locked one's, is closed.
        Run(0.5f);
        if (ShopInfoPanel* info = ShopInfoPanel::Instance(); info && info->IsActive()) info->OnCloseClick();
        if (UnlockShopPanel* locked = UnlockShopPanel::Instance(); locked && locked->IsActive()) locked->OnCloseClick();
        Run(1);
        // The next row's tap would be ignored under an open panel, so the loop stops here if one
        // is left.
        ASSERT_EQ(MenuUIManager::Instance()->TopOpenPanel(), nullptr);
    }

    // While a pop-up lies over the map (one still growing leaves the restaurants it does not cover yet), a
    // restaurant takes no tap: none opens behind it.
    Shop(2).Get<engine::Button>()->onClick.Invoke();
    Frames(1);
    ASSERT_EQ(game.ShopLevel(), 2);
    ASSERT_NE(MenuUIManager::Instance()->TopOpenPanel(), nullptr);
    // Restaurant 3 is open and would set the level to 3 if the tap got through; a level still at 2
    // shows that it did not.
    Shop(3).Get<engine::Button>()->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(game.ShopLevel(), 2);
}

TEST_F(MapTest, TheFirstLoadOnlyMeasuresAndLaterLoadsScrollToTheRestaurant) {
    Enter(3, 5);
    EXPECT_EQ(Content().AnchoredPosition().x, 0) << "nothing measured yet: no scroll";
    const float width = map->GetNode().Parent()->Size().x;
    EXPECT_FLOAT_EQ(Player().SizeDeltaX.Get(), width);

    // No level chosen in this run: the newest open restaurant comes to the middle.
    Enter(3, 5, true);
    // Content and restaurant offsets add up to half the visible width: with a width of 1000 and
    // the restaurant at 1800, the content stands at -1300.
    EXPECT_NEAR(Content().AnchoredPosition().x + Shop(3).AnchoredPosition().x, width * 0.5f, 0.5f);
    // The first restaurant stops the lane at its left end rather than showing past it.
    GameManager::Instance().SetShopLevel(1);
    // Loaded directly rather than through Enter, so the run goes on and the level just chosen
    // still holds.
    app_->Scenes().Load("002-GameMenu");
    Frames(3);
    map = Map::Instance();
    // Centring a restaurant at 200 in a width of 1000 would ask for +300, which would bare the
    // space left of the lane; the scroll is held at 0.
    EXPECT_EQ(Content().AnchoredPosition().x, 0);

    map->EnableScrollRect(false);
    EXPECT_FALSE(map->GetNode().Get<engine::ScrollView>()->Enabled());
    map->EnableScrollRect(true);
    EXPECT_TRUE(map->GetNode().Get<engine::ScrollView>()->Enabled());
}

TEST_F(MapTest, AHolidayDressesTheDecorationsAndShowsItsHouse) {
    // One open restaurant among locked ones lets the same loop check both kinds of holiday
    // picture.
    Enter(1, 7);
    engine::Node& house = *map->GetNode().Find("Viewport/Content/MapBg/Dachangjing_3");
    EXPECT_FALSE(house.ActiveSelf());
    for (const auto& rig : map->skeletonGraphics) {
        ASSERT_NE(rig.Get(), nullptr);
        EXPECT_EQ(rig->Skin(), "cg");
    }
    HolidayData holiday;
    holiday.condition = "7,99,9";  // far from unlocked: the lane is dressed all the same
    // The manager keeps a pointer to this local, so it must be set back to null before the test
    // returns. The checks in between are EXPECTs, which let the test run on to that reset after a
    // failure.
    HolidayManager::Instance().CurrentHolidayData = &holiday;
    map->ChangeMapItemShowByHoliday();
    EXPECT_TRUE(house.ActiveSelf());
    for (const auto& rig : map->skeletonGraphics)
        EXPECT_EQ(rig->Skin(), "ws");
    // Every restaurant wears its Halloween picture, open or locked.
    for (int n = 1; n <= Map::ShopCount; ++n)
        EXPECT_EQ(Picture(n),
                  n == 1 ? "mapholiday/Shop_1_Holiday" : fmt::format("mapholiday/Shop_{}_Holiday_Locked", n));
    if (const char* folder = std::getenv("LADLE_MAP_SHOTS"); folder && app_->GetRenderer()) {
        // The end of the lane, where the tent and the holiday's house stand.
        engine::Node& content = *map->GetNode().Find("Viewport/Content");
        // Visible width minus content width lines up the right ends: 1000 - 3200 puts the content
        // at -2200.
        content.SetAnchoredPosition({map->GetNode().Size().x - content.Size().x, 0});
        Run(0.2f);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(app_->GetRenderer()->SaveScreenshot(std::filesystem::path(folder) / "holiday-lane.png"));
    }
    HolidayManager::Instance().CurrentHolidayData = nullptr;
    map->ChangeMapItemShowByHoliday();
    EXPECT_FALSE(house.ActiveSelf());
    EXPECT_EQ(Picture(1), "map/Shop_1");
    EXPECT_EQ(Picture(2), "map/Shop_2_Locked");
}

TEST_F(MapTest, TheNoticeClosesOncePerPressWithItsSounds) {
    Enter(3, 5);
    PleaseExpectPanel* notice = PleaseExpectPanel::Instance();
    GameMaskPanel* mask = GameMaskPanel::Instance();
    // Opened three times with no close in between, so that listeners added on each opening would
    // pile up and show in the count below.
    for (int open = 0; open < 3; ++open) {
        notice->InitPleaseExpect();
        Run(0.4f);
    }
    EXPECT_EQ(notice->text->GetText(), GameData::Instance().GetLanguage(10104));
    // LADLE_MAP_SHOTS names a folder for a picture of the notice in both languages, to look at by eye.
    if (const char* folder = std::getenv("LADLE_MAP_SHOTS"); folder && app_->GetRenderer()) {
        std::filesystem::create_directories(folder);
        // With pictures on, the notice opens twice more; the listener count below has to hold all
        // the same.
        for (LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
            GameManager::Instance().SetLanguageType(language);
            notice->InitPleaseExpect();
            Run(0.4f);
            const char* file = language == LanguageType::English ? "notice-en.png" : "notice-zh.png";
            EXPECT_TRUE(app_->GetRenderer()->SaveScreenshot(std::filesystem::path(folder) / file));
        }
    }
    // The mask has to come directly before the notice among the siblings, so that nothing lies
    // between the two.
    EXPECT_EQ(mask->GetNode().SiblingIndex() + 1, notice->GetNode().SiblingIndex());
    EXPECT_TRUE(mask->GetNode().ActiveSelf());
    int closes = 0;
    notice->btnClose->onClick.Add(*notice, [&] { ++closes; });
    // The panel's own listener and the one just added make 2; one more for each of the three
    // openings would give 4.
    EXPECT_EQ(notice->btnClose->onClick.Count(), 2) << "one closing listener, however often it opened";
    notice->btnClose->onClick.Invoke();
    EXPECT_EQ(LastInterfaceSound(), "Click");
    Run(0.5f);
    EXPECT_FALSE(notice->IsActive());
    EXPECT_FALSE(mask->GetNode().ActiveSelf());

    notice->InitPleaseExpect();
    Run(0.4f);
    // The back key takes another way to close than the button and is told apart by its sound,
    // \"Close\" instead of \"Click\".
    app_->Events().InjectBack();
    Frames(2);
    EXPECT_EQ(LastInterfaceSound(), "Close");
    Run(0.5f);
    EXPECT_FALSE(notice->IsActive());
}

}  // namespace
