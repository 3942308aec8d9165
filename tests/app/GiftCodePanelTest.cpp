// The gift-code panel and its result pop-up on the real menu scene, with the Android stand-in's gift-code
// service (LADLEGEMS gives the 80-gem pack).
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/tables/InAppPurchase.h"
#include "menu/MenuUIManager.h"
#include "store/GameGiftCode.h"
#include "store/GiftCodeTips.h"
#include "tests/app/MenuSceneTest.h"

#include <optional>
#include <string>

using namespace ladle;

namespace {

class GiftCodePanelTest : public menutest::MenuSceneTest {
protected:
    void Enter() {
        // The flag is static and outlives a scene, so one left set by an earlier test would make
        // the panel drop the first result.
        TipsSystem::isShowGiftCodeTip = false;
        LoadMenu();
        // The panel sends nothing while the web time is 0. Any other value will do here.
        NetWorkTime::Instance().WebTime = 1;
        panel = GameGiftCode::Instance();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        Run(0.5f);
    }
    // Goes through the same handler as the button, so trimming, the comma check and the clock
    // check all apply to the typed text.
    void Submit(const std::string& typed) {
        panel->input_GameCode->SetText(typed);
        panel->OnNextClick();
        Frames(3);
    }
    /// The message of the result pop-up showing, or none.
    std::optional<std::string> Result() {
        // None means that no pop-up is open, which differs from an open one with an empty text.
        // Tests use this to tell a silent refusal from a message.
        GiftCodeTips* tips = app_->Scenes().Current().FindOfType<GiftCodeTips>(false);
        if (!tips || !tips->IsOpen()) return std::nullopt;
        return tips->txt_Info->GetText();
    }
    static std::string Language(int id) { return GameData::Instance().GetLanguage(id); }

    // Belongs to the loaded scene. After a scene change it must be fetched again from Instance, as
    // the last test does.
    GameGiftCode* panel = nullptr;
};

// Spaces and tabs go from both ends but stay inside, so " A B " is sent as "A B". A code that is
// empty after trimming gives no value, just like one with a comma.
TEST_F(GiftCodePanelTest, TypedCodesAreTrimmedAndEmptyOrCommaCodesRefused) {
    struct Case {
        const char* typed;
        std::optional<std::string> sent;
    };
    const Case cases[] = {
        {"LADLEGEMS", "LADLEGEMS"}, {"  LADLEGEMS \t", "LADLEGEMS"}, {"", std::nullopt},
        {"   ", std::nullopt},      {"ladle,gems", std::nullopt},    {" A B ", "A B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameGiftCode::CodeToSend(c.typed), c.sent) << '"' << c.typed << '"';
}

// The player still gets an answer, the same text as for result code 1, although the service is
// never asked.
TEST_F(GiftCodePanelTest, ACommaCodeIsRefusedHereAndNeverSent) {
    Enter();
    Submit("LADLEGEMS,ladle.piggy");
    EXPECT_FALSE(StandIn().WasCalled("QueryGameCode"));
    EXPECT_EQ(Result(), Language(12206));
}

TEST_F(GiftCodePanelTest, AGoodCodeShowsItsGemsAndAnUnknownOneItsError) {
    Enter();
    const int gems = Player().PlayerGem;
    Submit(" LADLEGEMS ");
    EXPECT_EQ(Player().PlayerGem, gems + 80);
    EXPECT_EQ(Result(), "You got 80 gems!");
    // Shown once at a time: a second answer meanwhile is dropped.
    Submit("NOSUCHCODE");
    EXPECT_EQ(Result(), "You got 80 gems!");
    // Closing the pop-up releases the flag that blocked the second answer, so the same unknown
    // code now shows its error.
    app_->Scenes().Current().FindOfType<GiftCodeTips>(false)->btn_Next->onClick.Invoke();
    Run(0.6f);
    EXPECT_FALSE(Result());
    Submit("NOSUCHCODE");
    EXPECT_EQ(Result(), Language(12207));
}

// The clock is set back after Enter, which sets it to 1. Unlike a refused comma code, this case
// shows no pop-up at all.
TEST_F(GiftCodePanelTest, WithoutTheWebClockNothingIsSent) {
    Enter();
    NetWorkTime::Instance().WebTime = 0;
    Submit("LADLEGEMS");
    EXPECT_FALSE(StandIn().WasCalled("QueryGameCode"));
    EXPECT_FALSE(Result());
}

// The product matters for code 0, where a gem pack names its count and another product falls back
// to the text of its info_id. The failure codes come without a product, and an unknown code gives
// an empty message.
TEST_F(GiftCodePanelTest, MessagesOfTheResultCodes) {
    Enter();
    InAppPurchase noGems;
    noGems.info_id = 39030;
    noGems.gem_Base = "1,500;11,2";
    struct Case {
        const char* code;
        const InAppPurchase* product;
        std::string message;
    };
    const Case cases[] = {
        {"0", &Product("ladle.gems1"), "You got 80 gems!"},
        {"0", &noGems, Language(39030)},
        {"1", nullptr, Language(12206)},
        {"2", nullptr, Language(12211)},
        {"6001", nullptr, Language(12207)},
        {"6002", nullptr, Language(12208)},
        {"6003", nullptr, Language(12209)},
        {"7", nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GiftCodeTips::MessageOf(c.code, c.product), c.message) << c.code;
}

TEST_F(GiftCodePanelTest, ProductsWithoutAGemCountSayWhatTheyGave) {
    Enter();
    for (const char* id : {"ladle.noads", "ladle.piggy", "ladle.beginner", "ladle.fund"}) {
        const InAppPurchase& product = Product(id);
        EXPECT_NE(product.info_id, 0) << id;
        const std::string message = GiftCodeTips::MessageOf("0", &product);
        EXPECT_FALSE(message.empty()) << id;
        // A brace left in the text would mean that a placeholder was not filled in with the
        // product's amount.
        EXPECT_EQ(message.find('{'), std::string::npos) << id << ": " << message;
    }
    EXPECT_NE(GiftCodeTips::MessageOf("0", &Product("ladle.fund")).find("100"), std::string::npos);
    EXPECT_NE(GiftCodeTips::MessageOf("0", &Product("ladle.beginner")).find("60"), std::string::npos);
}

// The scene change destroys the pop-up without its close button being pressed. The flag must be
// cleared all the same, or the next result would be dropped as a second one.
TEST_F(GiftCodePanelTest, APopUpTakenAwayByASceneChangeLetsTheNextResultShow) {
    Enter();
    Submit("NOSUCHCODE");
    ASSERT_TRUE(Result());
    ASSERT_TRUE(TipsSystem::isShowGiftCodeTip);
    // Away to the title and back with the pop-up still up.
    app_->Scenes().Load("001-GameStart");
    Frames(3);
    EXPECT_FALSE(TipsSystem::isShowGiftCodeTip);
    app_->Scenes().Load("002-GameMenu");
    Frames(3);
    Run(0.5f);
    panel = GameGiftCode::Instance();
    panel->Show();
    Run(0.5f);
    Submit("NOSUCHCODE");
    EXPECT_EQ(Result(), Language(12207));
}

}  // namespace
