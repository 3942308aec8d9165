#pragma once
// The continue and booster offer of a restaurant level. Opened by the level driver or the broken-target hint on
// a lost level (ReferenceType::GameLose, with a failure-process id 11 to 15), it continues the level with an
// owned item, with gems or, when one is offered, with a rewarded video; opened by the pause panel or the quick
// restart panel on a booster without stock, it sells that booster for gems. Closing it returns to its opener's
// next screen. With too few gems it hands over to the gem purchase, which shows it again when it closes.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"
#include "kitchen/ContinueOffer.h"

#include <functional>

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct AdData;
struct FailureProcess;

class BuyPropPanel final : public engine::Component {
public:
    /// What the confirm button does.
    enum OkType { Nothing = -1, Video = 1, ItemOrGems = 2, BuyBooster = 3 };

    /// The panel under the level's UI manager, or null (logged).
    static BuyPropPanel* Instance();
    /// Opens the offer: a booster id 11 to 14 for the pause and quick restart panels, a failure-process id
    /// (11 time up, 12 customers used up, 13 to 15 a broken special target) for a lost level.
    void InitBuyProp(int propId, ReferenceType referenceType);
    /// Selects the video option (true) or the item-or-gems option.
    void SetCurrentSelectType(bool isAd);
    void OnOkClick();
    void OnCloseClick();
    void OnBuyGemClick();
    /// Applies the continue (`isAd` after a rewarded video) and closes the panel.
    void FailureUseProps(bool isAd);
    /// Hides this panel and opens the gem purchase; it keeps its state for when the purchase closes.
    void BuyGem();
    /// Shows the panel again as it was, with the player's gems (the gem purchase's close).
    void PopUpAgain();

    /// The chance in percent that a video continue is offered: `percentage_first` before the row's video was
    /// ever taken, else `percentage_ordinary`, rounded up; 0 for a text that is not a number.
    static int VideoPercent(const AdData& row, int taken);

    int propId = 0;
    ReferenceType referenceType = ReferenceType::GameLose;
    int gemAnimNum = 0;
    const FailureProcess* failureProcess = nullptr;
    engine::Ref<engine::Button> btnBuyGem;
    /// The confirm button, also the target of the first time-up's tutorial.
    engine::Ref<engine::Node> btnOk;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> titleInfo;
    engine::Ref<engine::Node> diamonds;
    engine::Ref<engine::Text> diamondsNum;
    engine::Ref<engine::Text> priceCount;
    engine::Ref<engine::Node> trans_One_Options;
    engine::Ref<engine::Node> trans_Two_Options;
    engine::Ref<engine::Button> btn_Video_Options;
    engine::Ref<engine::Button> btn_Prop_Options;
    const AdData* AdData_Current = nullptr;
    engine::Ref<engine::Node> obj_OKText;
    engine::Ref<engine::Text> obj_CurUserCount;
    int CurOkType = Nothing;
    int propNum = 0;
    ContinueOffer::Debounce debounce;

private:
    void OnCreate() override;
    void OnFrame(float) override;
    bool DecideVideo();
    void FillOneOption(bool buyMode);
    void FillTwoOptions();
    void OnVideoFinished();
    void PayWithGems();
    void PopDown(std::function<void()> done);

    PopWindow window_;
    static inline engine::Ref<BuyPropPanel> instance_;
};

}  // namespace ladle
