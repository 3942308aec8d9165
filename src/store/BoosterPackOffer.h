#pragma once
// One pack of a booster for gems, as the store's booster dialog and the menu's booster quick purchase both sell
// it: the booster's purchase row (pack size, gem price, title, description, figure skin), the owned count, and
// the purchase itself. Under a dialog holding:
//
//     Title/Info, SpineIcon, PlusCount/Num, PropInfo, UseCount, btnOk (with its price in btnOk/Text), btnClose

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct FailureProcess;

class BoosterPackOffer {
public:
    /// The kind of purchase row that offers a booster pack.
    static constexpr int OfferRowType = 1;

    /// The analytics names of a booster's pack bought before a level and in the store.
    struct BuyEvents {
        const char* beforeLevel;
        const char* inStore;
    };
    /// The names for booster `propId`, or null for a booster without them.
    static const BuyEvents* BuyEventsOf(int propId);

    /// Finds the dialog's parts under `root`.
    void Bind(engine::Node& root);
    /// Shows the offer of booster `id`.
    void Fill(int id);
    /// Rewrites the owned count.
    void ShowOwned();
    /// Whether the player's gems cover the price.
    bool Affordable() const;
    /// Takes the price and adds the pack, then rewrites the owned count with its pop. False, and nothing taken,
    /// when the row is missing or the gems fall short.
    bool Buy();
    /// The price of a pack: the row's gem price.
    int Price() const;

    int propId = 0;
    const FailureProcess* failureProcess = nullptr;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> titleInfo;
    engine::Ref<engine::Rig> propIcon;
    engine::Ref<engine::Text> priceCount;
    engine::Ref<engine::Text> plusProceCount;
    engine::Ref<engine::Node> useObj;
    engine::Ref<engine::Text> useCount;
    engine::Ref<engine::Text> propInfo;
};

}  // namespace ladle
