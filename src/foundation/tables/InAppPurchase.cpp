/*
 * Words a store item's prices and picks its product id from the live language and platform at
 * every call, so nothing is cached here.
 */
#include "foundation/tables/InAppPurchase.h"

#include "foundation/services/LiveState.h"

namespace ladle {

namespace {

std::string Price(const std::string& yuan, const std::string& dollars) {
    // Any language but Chinese shows dollars.
    if (Live().game.languageType() == LanguageType::Chinese) return yuan + " 元";
    return "$ " + dollars;
}

}  // namespace

const std::string& InAppPurchase::product_Id() const {
    // Every platform other than iOS gets the Android id.
    return Live().bridge.platformType() == PlatformType::iOS ? IOS_Product_Id : Anroid_Product_Id;
}

std::string InAppPurchase::ShowPriceStr() const {
    return Price(rmb_Cost, dollar_Cost);
}

std::string InAppPurchase::ShowOldPriceStr() const {
    return Price(rmb_Cost1, dollar_Cost1);
}

}  // namespace ladle
