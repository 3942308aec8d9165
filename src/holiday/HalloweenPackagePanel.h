#pragma once
// The holiday packs: three paid packs, each bought once per holiday. Packs 2 and 3 are fixed; pack 1 rotates
// among the not yet bought packs of its list, once in each four-hour slot of the device's day, with a countdown
// to the end of the slot. A purchase shows the purchase-complete box; packs that the platform bridge delivers
// later (a missing order, a gift code) are shown here too, at once while the panel is open, else at the next
// opening.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "holiday/HolidayPanelWindow.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class HalloweenPackageItem;
struct InAppPurchase;

class HalloweenPackagePanel final : public engine::Component {
public:
    static constexpr int PackUiType = 6;
    static constexpr int Packs = 3;
    static constexpr int SecondsPerHour = 3600;
    /// The six slots of a day: the hour each ends at, and its end in seconds after midnight.
    static constexpr std::array<std::pair<int, int>, 6> TimeOffestDic{
        {{4, 14400}, {8, 28800}, {12, 43200}, {16, 57600}, {20, 72000}, {24, 86400}}};

    /// The panel of the holiday scene, or null outside it.
    static HalloweenPackagePanel* Instance();

    /// The slot of `now`: the end hour of the first slot that ends after it.
    static int GetCurHourLevel(engine::CivilTime now);
    /// Seconds from `now` to the end of its slot; `fallback` when that comes out zero or negative.
    static int GetOffectTime(engine::CivilTime now, int fallback);

    /// Opens the panel (the hub's pack button, or after a level that was not won).
    void Show();
    bool IsOpen() const;
    /// A pack was bought or delivered: the purchase-complete box for it, and the packs again.
    void BuyPruchaseComplete(const InAppPurchase& inAppPurchase);
    /// The packs again; a pack-1 candidate forces a new pack 1.
    void FreshPackageItems(int id);
    /// Chooses the three rows shown; `isbuy` forces a new pack 1.
    void FreshPackageItemData(bool isbuy);
    /// The pack row with this voucher, or null.
    const InAppPurchase* GetInAppPurchaseById(int id) const;
    /// The pack row sold under this store product id, or null.
    const InAppPurchase* GetInAppPurchaseBySku(const std::string& sku) const;
    /// True when the device clock has entered another slot (or day) since the last pack-1 choice; then the
    /// slot is saved as the current one.
    bool IsFreshPackage1();
    int GetCurHourLevel() const;
    int GetOffectTime() const;
    /// A voucher is in the running holiday's bought list.
    static bool IsBought(int voucher);
    /// The pack-1 candidates not bought yet, in list order.
    std::vector<int> UnboughtCandidates() const;

    engine::Ref<engine::Node> trans_Backgroud;
    engine::Ref<engine::Button> btn_Close;
    std::array<engine::Ref<HalloweenPackageItem>, Packs> halloweenPackageItems;
    std::vector<const InAppPurchase*> InAppPurchases;
    std::array<const InAppPurchase*, Packs> cur_InAppPurchases{};
    std::vector<int> package1RamdonIdList;
    int package2Id = 0;
    int package3Id = 0;
    engine::Ref<HalloweenPackageItem> package1Item;
    int TimeBackLimitTimer = 0;
    int TimerBackTimer = 0;
    float timer = 0;
    engine::Ref<engine::Node> trans_BuyPruchaseComplete;
    engine::Ref<engine::Button> btn_CompleteOk;
    engine::Ref<engine::Text> txt_CompleteInfo;
    int hour_Timer = -1;
    int min_Timer = -1;

private:
    void OnCreate() override;
    void OnFixedStep(float dt) override;
    void OnAppPause(bool paused) override;
    void Bind();
    void ReadSettings();
    void SetItems();
    void ShowCountdown();
    void OnClose();
    void OnCompleteOk();

    bool bound_ = false;
    HolidayPanelWindow window_;
    /// When the game was sent away with the panel open.
    engine::CivilTime pausedAt_{};
    static inline engine::Ref<HalloweenPackagePanel> instance_;
};

}  // namespace ladle
