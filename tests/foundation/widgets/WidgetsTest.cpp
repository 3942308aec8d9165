// Small widgets and the resource lookups they lean on: press feedback, the wobble of hint icons, two-digit
// numbers, language texts and pictures by language, pools filled from the table.
#include "app/Game.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/ButtonScaleTweener.h"
#include "foundation/widgets/GameTipsTween.h"
#include "foundation/widgets/Moves.h"
#include "foundation/widgets/Multilingual.h"
#include "tests/foundation/services/ServiceFixture.h"

using namespace ladle;

namespace {

// Checks small widget components and the lookups behind them on bare nodes made in the current
// scene. A widget test adds the component to a root node, drives it through button events,
// activation, setters or the language, lets time pass with Run, and reads back scale, rotation,
// sprite or text. The constructor loads the tables before ResourcesManager is initialised. The
// pool test writes its own table afterwards and so has to load them again.
class Widgets : public servicetest::ServiceTest {
protected:
    Widgets() {
        SetUpGame(app_, Options{});
        Tables();
        ResourcesManager::Instance().Init();
    }
    engine::Node& Root(const char* name) { return app_.Scenes().Current().CreateRoot(name); }
};

TEST_F(Widgets, APressShrinksAndAReleaseAlwaysComesBack) {
    engine::Node& node = Root("Btn");
    engine::Button& button = node.Add<engine::Button>();
    node.Add<ButtonScaleTweener>();
    button.onPress.Invoke(true);
    Run(0.3f);
    // 0.3 s is enough for the shrink to finish, so the final scale can be compared and not just a
    // smaller one.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.92f);
    button.onPress.Invoke(false);
    Run(0.3f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);

    button.SetInteractable(false);
    button.onPress.Invoke(true);
    Run(0.3f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1) << "a button that can not be used does not give way";
    // The ignored press left the scale at 1, so it is moved off by hand. Otherwise the release
    // check below would pass even if the release did nothing.
    node.SetLocalScale(0.95f);
    button.onPress.Invoke(false);
    Run(0.3f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1) << "but its release still brings it back";
}

TEST_F(Widgets, AHiddenHintShowsAgainUnrotatedAndWaitsBeforeWobbling) {
    engine::Node& icon = Root("Hint");
    icon.Add<GameTipsTween>();
    Run(3.15f);
    // The wobble has begun by 3.15 s of being shown.
    EXPECT_NE(icon.LocalRotation(), 0.0f);
    icon.SetActive(false);
    // No frame runs between hiding and this check, so the rotation must be reset by the
    // deactivation itself.
    EXPECT_EQ(icon.LocalRotation(), 0.0f);
    icon.SetActive(true);
    Run(2.5f);
    // The wait starts afresh when the icon is shown again: 2.5 s in it is still upright, although
    // it has been active for 3.15 + 2.5 s in all. By 2.5 + 0.7 = 3.2 s it wobbles.
    EXPECT_EQ(icon.LocalRotation(), 0.0f);
    Run(0.7f);
    EXPECT_NE(icon.LocalRotation(), 0.0f);
}

TEST_F(Widgets, TwoDigitNumbersFromTextAndFromNumbers) {
    engine::Node& banner = Root("Moves");
    engine::Image& tens = banner.AddChild("decade").Add<engine::Image>();
    engine::Image& units = banner.AddChild("theunit").Add<engine::Image>();
    Moves& moves = banner.Add<Moves>();
    // The position in this list is the digit: ui/Coin stands for 0, ui/Gem for 1, ui/Key for 2,
    // ui/Lock for 5 and ui/Chest for 7. Reordering it changes the expectations below.
    moves.numberImgs = "ui/Coin,ui/Gem,ui/Key,ui/Star,ui/Heart,ui/Lock,ui/Gift,ui/Chest,ui/Trophy,ui/Clock";
    // A number given as text keeps its leading zero: "7" shows 0 and 7.
    moves.SetGameMoves("7");
    EXPECT_EQ(tens.SpriteName(), "ui/Coin");
    EXPECT_EQ(units.SpriteName(), "ui/Chest");
    moves.SetGameMoves("12");
    EXPECT_EQ(tens.SpriteName(), "ui/Gem");
    EXPECT_EQ(units.SpriteName(), "ui/Key");
    // A number given as an int hides the tens picture when it is below ten, so only the units
    // sprite is checked.
    moves.SetGameMoves(5);
    EXPECT_FALSE(tens.GetNode().ActiveSelf());
    EXPECT_EQ(units.SpriteName(), "ui/Lock");
}

TEST_F(Widgets, LanguageTextsFollowTheLanguageAndMinusOneKeepsTheTemplatesText) {
    engine::Node& a = Root("Ok");
    engine::Text& ok = a.Add<engine::Text>();
    a.Add<Multilingual>().mID = 10109;
    engine::Node& b = Root("Typed");
    engine::Text& typed = b.Add<engine::Text>();
    typed.SetText("Typed");
    // mID keeps its default here, so this text must survive both the first run and the language
    // change.
    b.Add<Multilingual>();
    Run(0.05f);
    EXPECT_EQ(ok.GetText(), "OK");
    GameManager::Instance().SetLanguageType(LanguageType::Chinese);
    // The texts are read after a short run, which gives the components time to pick up the new
    // language.
    Run(0.05f);
    EXPECT_EQ(ok.GetText(), "确定");
    EXPECT_EQ(typed.GetText(), "Typed");
}

TEST_F(Widgets, PicturesByLanguageAndTheLevelIcons) {
    ResourcesManager& resources = ResourcesManager::Instance();
    resources.SetPath("CustomersNumber", "ui/AddCustomer");
    resources.SetPath("GameTimer", "ui/Clock");
    // -1, the value of a customer-count level, gives the picture registered under CustomersNumber;
    // 0 gives the one under GameTimer.
    EXPECT_EQ(resources.GetColdDown(-1)->name, "ui/AddCustomer");
    EXPECT_EQ(resources.GetColdDown(0)->name, "ui/Clock");
    EXPECT_EQ(resources.GetSpriteByLang("ui/NoSuchPicture"), nullptr);
    EXPECT_EQ(resources.GetSprite("NoSuchName"), nullptr);
    EXPECT_EQ(resources.GetTargetChapterInSprite(4, 1), nullptr);
    EXPECT_EQ(resources.GetObject("NoSuchName"), nullptr);
    // The whole log is compared, so this also proves that the three failed picture lookups above
    // return null without a message.
    EXPECT_EQ(log_.Take(), std::vector<std::string>{"ResourcesManager GetObject Is Null:NoSuchName"});
}

TEST_F(Widgets, PoolsAreFilledFromTheTableAtStart) {
    // A key that names no resource, and one that names a picture rather than a template, are skipped; only
    // the first says so, as a configuration error.
    Write("ObjectPoolData", R"([
{"keyName": "NoSuchTemplate", "defaultCount": 3, "Des": "not a resource"},
{"keyName": "GreenButton", "defaultCount": 2, "Des": "a test pool"},
{"keyName": "Coin", "defaultCount": 3, "Des": "a picture"}
])");
    // The constructor loaded the tables before this one was written, so they are read again before
    // the pool is filled.
    Tables();
    PoolManager& pool = PoolManager::Instance();
    pool.Init(true);
    pool.Init(true);  // once
    // Exactly one message also shows that the second Init did not go through the table again.
    EXPECT_EQ(log_.Take(), std::vector<std::string>{"ResourcesManager GetObjectPath Is Null:NoSuchTemplate"});
    // Only GreenButton's two copies exist. The skipped rows would have added three each, and a
    // second filling would have doubled the number.
    EXPECT_EQ(pool.Count(), 2);
    engine::Node* copy = pool.GetObject("GreenButton");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->Find("Label"), nullptr);
    EXPECT_EQ(copy->Name(), "GreenButton");
}

}  // namespace
