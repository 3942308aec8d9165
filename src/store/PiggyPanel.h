#pragma once
// The piggy bank: won levels drop gems into the current stage (PiggyBankData row FinishedId), which opens once
// `ceiling1` are saved and pays at most `ceiling_max`. The first stage is free, the second is bought and repeats.
// The bank runs in cycles of 72 hours by the device clock; a cycle that ends unclaimed loses its gems. A payout
// empties the stage and moves to the paid one in the same step as the grant, so that leaving the game during the
// flight of the gems never pays twice; a purchase pays the count shown when it started.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct PiggyBankData;

class PiggyPanel final : public Popup {
public:
    /// The length of a cycle, in hours.
    static constexpr double CycleHours = 72;
    static constexpr int FreeStage = 1;
    static constexpr int PaidStage = 2;
    static constexpr int MaskAlpha = 180;

    /// The piggy-bank panel of the menu, or null (with an error).
    static PiggyPanel* Instance();

    /// Hours since the cycle started by the device clock: whole hours plus the minutes as a fraction.
    static double ElapsedHours();
    /// The countdown text of `leftHours`: two-digit hours and minutes with their unit words.
    static std::string LeftText(double leftHours);

    /// Opens the piggy bank; `isGameStore` when the store opened it, which it then returns to.
    void Show(bool isGameStore);
    /// Fills the panel from the current stage.
    void Init();
    /// The saved-gems line and the menu bar's piggy button.
    void ChangeHasGem();
    /// The cycle check and the countdown.
    void UpdatePiggyTimer();
    /// Sets the countdown text.
    void ChangeHasTimer(const std::string& hasTimeStr);
    /// The claim (free stage) or buy (paid stage) button.
    void OnClickGet();
    /// The purchase's answer.
    void OnPurchaseComplete();
    void ShowHelp();
    void ExitHelp();
    void OnCloseClick();
    void OnClosePanel(std::function<void()> action, bool isHoldPanel);

    engine::Ref<engine::Node> mMainPanel;
    engine::Ref<engine::Node> mHelpPanel;
    engine::Ref<engine::Button> mClose;
    engine::Ref<engine::Button> mHelpBtn;
    engine::Ref<engine::Button> mGetButtonEnable;
    engine::Ref<engine::Button> mGetButtonDisable;
    engine::Ref<engine::Button> mGoon;
    engine::Ref<engine::Image> mGetGemProgress;
    engine::Ref<engine::Text> mHasGem;
    engine::Ref<engine::Node> diaIcon;
    engine::Ref<engine::Text> mLostGem;
    engine::Ref<engine::Text> mTargetGemNum_1;
    engine::Ref<engine::Text> mTargetGemNum_2;
    engine::Ref<engine::Text> mTargetGemNum_3;
    engine::Ref<engine::Text> mHasTimer;
    engine::Ref<engine::Text> mEnableBtnTxt;
    engine::Ref<engine::Text> mDisableBtnTxt;
    engine::Ref<engine::Text> mHelpInfo;
    engine::Ref<engine::Node> mIsFull;
    engine::Ref<engine::Node> mLostGemPanel;
    const PiggyBankData* mPiggyData = nullptr;
    engine::Ref<engine::Node> mMask;
    bool isGameStore = false;

protected:
    void OnBack() override;

private:
    void OnCreate() override;
    /// Empties the stage `id`, moves to the paid stage and starts a new cycle; the grant goes with it.
    void PayOut(int id, const std::string& reward, engine::Node* from);

    /// Gems the purchase under way pays: the capped count when it started.
    int purchasePaid_ = 0;
    static inline engine::Ref<PiggyPanel> _instance;
};

}  // namespace ladle
