// The consent pop-up in a level and in the menu, on a real Android start: it waits over the mask, its links open
// the pages and leave it open, and agreeing saves the consent and lets the level or the menu go on.
// LADLE_SHOTS=<folder> also writes pictures of it in both languages.
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuUIManager.h"
#include "menu/PrivacyPolicyPanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <cstdlib>
#include <type_traits>

using namespace ladle;

namespace {

/// A level driver without a level: the panel only pauses, resumes and starts it.
class IdleShop final : public ShopManager {
public:
    void SetUp() override {}
};

class PrivacyPolicyPanelTest : public bridgetest::BridgeTest {
protected:
    /// A screen like the level's or the menu's: its UI manager with the mask, and the pop-up as its child.
    template <class Manager>
    void BuildScreen() {
        Start(PlatformChoice::Android);
        app_->SetOpenUrlHandler([this](const std::string& url) { pages.push_back(url); });
        engine::Node& root = app_->Scenes().Current().CreateRoot("Canvas");
        root.Add<engine::Canvas>();
        engine::Node& street = root.AddChild("BackGround");
        street.Add<engine::Image>().SetSprite("shop1/Street");
        street.SetSize({1600, 720});
        constexpr bool inMenu = std::is_same_v<Manager, MenuUIManager>;
        // The menu keeps its bar as the second layer and dims through its own mask panel.
        if constexpr (inMenu) root.AddChild("MainMenuPanel").Add<MainMenuPanel>();
        engine::Node& mask = root.AddChild(inMenu ? "GameMaskPanel" : "GameMask");
        mask.Add<engine::Image>().SetColor(engine::Color::Black().WithAlpha(0));
        mask.SetSize({1600, 720});
        mask.SetActive(false);
        if constexpr (inMenu) mask.Add<GameMaskPanel>();
        root.Adopt(app_->Builder().Instantiate("PrivacyPanel"));
        ui = &root.Add<Manager>();
        if constexpr (!inMenu) engine::ReadFields(*ui, {{"mask", "GameMask"}}, [](auto, auto) { FAIL(); });
        shop = &root.Add<IdleShop>();
        Frames(1);
        panel = ui->template GetPanelInstance<PrivacyPolicyPanel>("PrivacyPolicyPanel");
        ASSERT_NE(panel, nullptr);
    }
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        Frames(1);
    }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("LADLE_SHOTS");
        if (!folder) return;
        engine::Renderer* renderer = app_->GetRenderer();
        ASSERT_TRUE(renderer && renderer->SaveScreenshot(std::string(folder) + "/" + name));
    }
    engine::Node& Mask() {
        if (engine::Node* mask = ui->Mask()) return *mask;
        return *ui->GetNode().Find("GameMaskPanel");
    }

    UIManagerBase* ui = nullptr;
    ShopManager* shop = nullptr;
    PrivacyPolicyPanel* panel = nullptr;
    std::vector<std::string> pages;
};

TEST_F(PrivacyPolicyPanelTest, InALevelAgreeingStartsPlayAndIsSavedForGood) {
    BuildScreen<GameUIManager>();
    EXPECT_FALSE(panel->IsActive());
    shop->GamePauseRestart(true);  // as the level does before it asks
    panel->Show(true);
    Run(0.4f);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(Mask().ActiveSelf());
    EXPECT_EQ(Mask().SiblingIndex() + 1, panel->GetNode().SiblingIndex());
    EXPECT_NEAR(Mask().Get<engine::Image>()->Alpha(), 112.0f / 255, 1e-3);

    // Once it has popped up, each link is underlined across its own width.
    for (engine::Node* link : {panel->rect_Terms.Get(), panel->rect_Policy.Get()}) {
        ASSERT_NE(link, nullptr);
        engine::Node* line = link->Find("underline");
        ASSERT_NE(line, nullptr);
        EXPECT_GT(link->Size().x, 40);
        EXPECT_FLOAT_EQ(line->Size().x, link->Size().x);
        EXPECT_FLOAT_EQ(line->Size().y, PrivacyPolicyPanel::UnderlineHeight);
    }

    // Neither the back key nor the links take it away; the links open the two pages, as often as asked.
    app_->Events().InjectBack();
    Frames(2);
    Click(panel->btn_Terms.Get());
    Click(panel->btn_Policy.Get());
    Click(panel->btn_Terms.Get());
    EXPECT_EQ(pages, (std::vector<std::string>{"https://ladlelane.example/terms", "https://ladlelane.example/privacy",
                                               "https://ladlelane.example/terms"}));
    Run(0.5f);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(shop->GamePause);
    EXPECT_FALSE(Player().IsAgreenPrivacyPolicy);

    Click(panel->btn_Agreen.Get());
    Click(panel->btn_Agreen.Get());  // a second tap while it closes does nothing more
    EXPECT_TRUE(StandIn().WasCalled("FireBaseCustomEvent", {"agree_privacy_policy", ""}));
    Run(0.6f);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(Mask().ActiveSelf());
    EXPECT_FALSE(shop->GamePause);
    EXPECT_TRUE(Player().IsAgreenPrivacyPolicy);
    EXPECT_TRUE(StandIn().WasCalled("FireBaseCustomEvent", {"StartHouse_01", ""}));
    EXPECT_TRUE(StandIn().WasCalled("FireBaseCustomEvent", {"StartLevel_01_01_01", ""}));
    int agreed = 0;
    for (const auto& call : StandIn().Calls())
        agreed += call.method == "FireBaseCustomEvent" && call.args.at(0) == "agree_privacy_policy";
    EXPECT_EQ(agreed, 1);

    // The consent outlives the run.
    Kill();
    Start(PlatformChoice::Android);
    EXPECT_TRUE(Player().IsAgreenPrivacyPolicy);
}

TEST_F(PrivacyPolicyPanelTest, InTheMenuAgreeingGoesBackToTheMenuWithoutTouchingALevel) {
    BuildScreen<MenuUIManager>();
    panel->Show(false);
    Run(0.4f);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FALSE(panel->isInShop);
    Click(panel->btn_Agreen.Get());
    Run(0.6f);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(Player().IsAgreenPrivacyPolicy);
    EXPECT_FALSE(StandIn().WasCalled("FireBaseCustomEvent", {"StartLevel_01_01_01", ""}));
}

// Pictures of the pop-up over the café in both languages, for a look by eye.
TEST_F(PrivacyPolicyPanelTest, PicturesInBothLanguages) {
    BuildScreen<GameUIManager>();
    for (LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
        GameManager::Instance().SetLanguageType(language);
        panel->Show(true);
        Run(0.6f);
        for (engine::Node* link : {panel->rect_Terms.Get(), panel->rect_Policy.Get()})
            EXPECT_LT(link->Size().x, 300) << "the links fit side by side";
        Shot(language == LanguageType::English ? "privacy_en.png" : "privacy_zh.png");
    }
}

}  // namespace
