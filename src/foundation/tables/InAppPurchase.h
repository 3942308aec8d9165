#pragma once

#include <string>

namespace ladle {

/// One store item or paid pack (also the day rewards of the seven-day sign-in).
struct InAppPurchase {
    static constexpr const char* TableName = "InAppPurchase";

    int voucher = 0;  ///< item id
    int UiType = 0;   ///< 6: the holiday pack panel
    int type = 0;     ///< kind of goods
    std::string name_Note;
    int info_id = 0;
    std::string info_note;
    std::string gem_Base;  ///< reward string of what the item grants
    int purchaseType = 0;  ///< 1 money, 2 gems
    std::string rmb_Cost;
    std::string dollar_Cost;
    std::string dollar_Cost1;
    std::string rmb_Cost1;
    int diamonds_Cost = 0;
    std::string Anroid_Product_Id;
    std::string IOS_Product_Id;
    std::string product_Description;
    std::string ribbon_pic;
    std::string name_pic;
    std::string Decorative_pic1;
    std::string Decorative_pic2;
    std::string logo_pic;
    std::string facebookToken_Android;
    std::string facebookToken_Ios;

    /// The store's product id on the platform the bridge runs on.
    const std::string& product_Id() const;
    /// The price as shown: "12 元" in Chinese, "$ 1.99" otherwise.
    std::string ShowPriceStr() const;
    /// The crossed-out former price, shown alike.
    std::string ShowOldPriceStr() const;
};

}  // namespace ladle
