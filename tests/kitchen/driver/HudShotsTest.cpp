// The HUD over restaurant 1's scene, photographed in English and Chinese mid-level: five seconds left
// on the clock with the closing sign down, the target bar at 96 of 150, three combo stars, a half-full energy arc
// and a special target. Set LADLE_HUD_SHOTS to a folder to write the pictures; the test checks the parts are
// laid out inside the screen either way.
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/startup/GameManager.h"
#include "tests/kitchen/driver/DriverFixture.h"

#include <cstdlib>
#include <filesystem>

using namespace ladle;
using drivertest::DriverTest;

namespace {

TEST_F(DriverTest, TheHudInBothLanguages) {
    const char* folder = std::getenv("LADLE_HUD_SHOTS");
    for (LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
        GameManager::Instance().SetLanguageType(language);
        GameManager& game = GameManager::Instance();
        game.GameType = GameType::NormalGame;
        game.SetDevelopedShops(7);
        game.SetShopLevel(1);
        game.Checkpoint = drivertest::ThumbsNoBurnNoWalkOut;
        // The scene's look with a driver of the test's own, so that the fixture's level drives it.
        app_.Scenes().SetFactory([this](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            auto shop = std::make_unique<engine::Node>("Shop1");
            shop->Add<engine::Canvas>();
            shop->AddChild("BackGround").Add<engine::Image>().SetSprite("shop1/Street");
            engine::Node& lid = shop->AddChild("Content").AddChild("Trash").AddChild("Cover");
            lid.Add<engine::Image>();
            roots.push_back(std::move(shop));
            roots.push_back(app_.Builder().Instantiate("GameUI"));
            roots.back()->SetName("GameUI");
            return roots;
        });
        EnterScene("004-GameShop1");
        ShopManager& shop = Root("Shop1")->Add<drivertest::TestShop>();
        app_.Frame(0);
        shop.gameRestTime = 6.3f;
        shop.AchievingSchedule(3, 3);
        for (int i = 0; i < 3; ++i)
            Hud().ComboTo();
        shop.RefreshEnergy(10);
        Run(1.2f);  // 5 s left: the closing sign has come down
        const engine::vec2 screen = app_.GetScreen().CanvasSize();
        for (const char* path : {"Title/GameShop/Gold", "Title/GameShop/GamePause", "Title/GameShop/GameTime",
                                 "Title/Chef", "Title/Close"}) {
            const engine::Rect r = Hud().GetNode().Find(path)->WorldRect();
            const engine::Rect all = Hud().GetNode().WorldRect();
            EXPECT_GE(r.x, all.x - 1) << path;
            EXPECT_LE(r.x + r.w, all.x + all.w + 1) << path;
            EXPECT_LE(r.y + r.h, all.y + all.h + 1) << path << " is above the screen";
        }
        EXPECT_TRUE(Hud().isClose);
        EXPECT_GT(screen.x, 0);
        if (folder) {
            std::filesystem::create_directories(folder);
            const char* file = language == LanguageType::English ? "hud-en.png" : "hud-zh.png";
            ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(std::filesystem::path(folder) / file));
        }
    }
}

}  // namespace
