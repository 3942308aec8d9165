#pragma once
// The seven-day sign-in: one reward a calendar day of the web clock, claimed in order, and the bar of the
// fragments of the chef the seventh day gives. The cycle itself is kept by PlayerInfo.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/PopWindow.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct InAppPurchase;

class DaliyRewardPanel final : public engine::Component {
public:
    /// The chef whose fragments the bar shows.
    static constexpr int TargetChefId = 200;
    /// Days of a cycle, one button each.
    static constexpr int Days = 7;

    /// The panel of the menu, or null (logged).
    static DaliyRewardPanel* Instance();
    /// Today's day of the cycle may be claimed (by the web clock's value, trusted or not).
    static bool CanReward(engine::CivilTime now);

    /// Opens the panel.
    void ShowPanel();
    /// Fills the fragment bar and the seven day buttons.
    void FreshDalityItem(bool canReward);
    /// A tap on a day button.
    void OnDailyRewardClick(engine::Button* btnDaliy);
    /// The close button.
    void OnClose();

    engine::Ref<engine::Node> DayReward;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Image> img_TargetChef;
    engine::Ref<engine::Image> img_PackageSlider;
    engine::Ref<engine::Text> txt_PackageCurrent;
    engine::Ref<engine::Text> txt_Splite;
    engine::Ref<engine::Text> txt_PackageTarget;
    engine::Ref<engine::Node> trans_PackageDayContain;
    GameData::List<InAppPurchase> appPurchases;

private:
    void OnCreate() override;
    engine::Button* DayButton(int day) const;
    PopWindow window_;
};

}  // namespace ladle
