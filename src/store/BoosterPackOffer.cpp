/*
 * Sells one booster pack for gems on behalf of a dialog, which attaches its own handlers to the
 * buttons. Bind must run first to find the widgets; Fill then picks the booster and keeps its
 * purchase row in failureProcess. Price, Affordable and Buy work from that row, so they act on the
 * booster last filled in. Widgets are tested before use, so one that is absent does not stop a
 * sale.
 */
#include "store/BoosterPackOffer.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/Shown.h"

#include <array>
#include <string>

namespace ladle {

namespace {
constexpr int OwnedText = 8015;
constexpr const char* IdleClip = "idle1";
constexpr float PopSeconds = 0.3f;

}  // namespace

void BoosterPackOffer::Bind(engine::Node& root) {
    btnOk = Tools::Find<engine::Button>(&root, "btnOk");
    priceCount = Tools::Find<engine::Text>(&root, "btnOk/Text");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    titleInfo = Tools::Find<engine::Text>(&root, "Title/Info");
    propIcon = Tools::Find<engine::Rig>(&root, "SpineIcon");
    plusProceCount = Tools::Find<engine::Text>(&root, "PlusCount/Num");
    useCount = Tools::Find<engine::Text>(&root, "UseCount");
    // The count text's own node: ShowOwned switches it on and Buy scales it.
    if (engine::Text* t = useCount.Get()) useObj = t->GetNode();
    propInfo = Tools::Find<engine::Text>(&root, "PropInfo");
}

void BoosterPackOffer::Fill(int id) {
    propId = id;
    failureProcess = GameData::Instance().GetFailureProcess(id, OfferRowType);
    if (const FailureProcess* row = failureProcess) {
        if (engine::Rig* icon = propIcon.Get()) {
            // The skin goes in before Initialize and the clip after it, so that the clip starts on
            // the figure as set up for this booster.
            icon->SetSkin(row->spineAnimName);
            icon->Initialize(true);
            icon->SetAnimation(0, IdleClip, false);
        }
        const GameData& data = GameData::Instance();
        SetText(titleInfo, data.GetLanguage(row->title_id));
        SetText(plusProceCount, std::to_string(row->number));
        SetText(propInfo, data.GetLanguage(row->use_id));
        SetText(priceCount, std::to_string(row->price_item));
    }
    // Outside the row check on purpose: the owned count depends on propId alone.
    ShowOwned();
}

void BoosterPackOffer::ShowOwned() {
    if (engine::Node* owned = useObj.Get()) owned->SetActive(true);
    SetText(useCount, FillPlaceholder(GameData::Instance().GetLanguage(OwnedText), "{0}",
                                      std::to_string(PlayerInfo::Instance().GetPropNum(propId))));
}

// A price of 0 also stands for a missing row, which is why Affordable tests the row itself and not
// just the price.
int BoosterPackOffer::Price() const {
    return failureProcess ? failureProcess->price_item : 0;
}

bool BoosterPackOffer::Affordable() const {
    return failureProcess && PlayerInfo::Instance().PlayerGem.Get() >= Price();
}

// The check comes before the first change, so a refusal leaves gems and boosters as they were.
// With 120 gems, a price of 50 and a pack of 3, the player ends with 70 gems and 3 more boosters.
// ShowOwned follows the change so that the text includes the new pack.
bool BoosterPackOffer::Buy() {
    if (!Affordable()) return false;
    PlayerInfo& player = PlayerInfo::Instance();
    player.PlayerGem = player.PlayerGem.Get() - Price();
    player.ChangePropCount(propId, failureProcess->number);
    ShowOwned();
    if (engine::Node* owned = useObj.Get(); owned && owned->ActiveSelf()) {
        // Ends the pop of an earlier purchase, so that quick repeated buying does not leave two
        // tweens working on the same scale.
        engine::Tw::Kill(*owned);
        owned->SetLocalScale(0);
        engine::Tw::Scale(*owned, 1, PopSeconds).SetEase(engine::Ease::OutCubic);
    }
    return true;
}

// The returned pointer leads into a static table and stays valid. Callers must test for null,
// which any id outside the table gives. Note that ids 21 to 23 map to prop3, prop2 and prop1, in
// falling order.
const BoosterPackOffer::BuyEvents* BoosterPackOffer::BuyEventsOf(int propId) {
    struct Row {
        int propId;
        BuyEvents events;
    };
    // The names number the boosters in the order the game first had them.
    static constexpr std::array<Row, 7> Rows{{
        {11, {"prop4_game_buy", "prop4_shop_buy"}},
        {12, {"prop5_game_buy", "prop5_shop_buy"}},
        {13, {"prop6_game_buy", "prop6_shop_buy"}},
        {14, {"prop7_game_buy", "prop7_shop_buy"}},
        {21, {"prop3_game_buy", "prop3_shop_buy"}},
        {22, {"prop2_game_buy", "prop2_shop_buy"}},
        {23, {"prop1_game_buy", "prop1_shop_buy"}},
    }};
    for (const Row& row : Rows)
        if (row.propId == propId) return &row.events;
    return nullptr;
}

}  // namespace ladle
