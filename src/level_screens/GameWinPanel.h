#pragma once
// The win settlement of a level. Opening it settles the level at once: the win streaks and the day streak, the
// pop-ups the menu shows next, up to three reward slots (gems, coins, keys; on a holiday level gems and the
// holiday's two currencies), at most one video extra (double coins or a secret gift), and the saved result,
// before any animation and before the player can tap. Then the title, the slots and the chef come in; the
// continue button, a tap anywhere once it is fully grown, or the back key leave for the map.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct GlableData;

class GameWinPanel final : public engine::Component {
public:
    static constexpr int rewardMax = 3;

    /// The panel under the level's UI manager, or null (logged).
    static GameWinPanel* Instance();
    /// Settles the won level and opens the panel; `isCompulsoryAd` keeps the video extras away.
    void InitGameWin(bool isCompulsoryAd);
    /// Lays the shown slots out and starts the reveal.
    void ChangeRewardPosition();
    void GameWinAnim();
    void OnDoubleCoin();
    void OnFinishVideo();
    void OnScrectClick();
    void OnScrectVideoFinsh();
    /// Leaves for the map; `isShowAd` marks the scene change as a win's (the back key does not).
    void ReturnMap(bool isShowAd);
    /// Stores a won restaurant level, once per level.
    void SaveChapter();
    /// Stores a won holiday level and grants its reward map.
    void SaveHolidayChapter();

    /// The reward text of a secret gift: coins (count and a tenth of it) and gems (count twice), drawn from the
    /// ranges; a part whose range is "-1" leaves its side of the ";" empty.
    static std::string SecretGiftReward(const std::string& goldRange, const std::string& gemRange);

    engine::Ref<engine::Node> titleTarget;
    engine::Ref<engine::Text> mLevel;
    engine::Ref<engine::Image> titleInfo;
    engine::Ref<engine::Button> mDoubleCoin;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Rig> character;
    engine::Ref<engine::Node> rewardTarget;
    engine::Ref<engine::Node> adInfoObj;
    engine::Ref<engine::Text> mAdInfo;
    engine::Ref<engine::Node> mScrect;
    int mCoefficient = 1;
    engine::Ref<engine::Node> comboPlus;
    engine::Ref<engine::Text> comboNum;
    bool isSaveChapter = false;
    std::vector<const GlableData*> popGlableDatalist;
    const GlableData* temp_GlableData = nullptr;
    engine::Ref<engine::Button> btn_ReturnMap;
    engine::Ref<engine::Button> btn_GiftPackage;
    /// The extra chosen at the last settlement: "DoubleCoin", "Screct" or empty.
    std::string chosenExtra;

private:
    // The ids of the slots' rewards and of the secret gift's parts.
    static constexpr int PropGems = 2, PropCoins = 1, PropKeys = 3;

    void OnFrame(float dt) override;

    engine::Node* Slot(int number) const;
    void Bind();
    void UpdateStreaks();
    void FillPopViewQueue();
    void FillHolidayRewards();
    void FillRewardSlots();
    void DecideVideoExtra(bool isCompulsoryAd);
    void SlideGiftStrip();
    engine::Routine WaitShowCharacter(float delay);
    /// The continue button has grown to its full size: taps anywhere and on the gift count.
    bool ContinueReady() const;
    /// Puts the continue button beside a shown double-coins offer or in the middle, moving it over `duration`.
    void PlaceContinue(float duration);
    /// Draws the combo tag and its number for the scale it shows at while it lands.
    void SharpenCombo();
    bool IsHoliday() const;

    bool leaving_ = false;
    bool awaitingDouble_ = false;
    bool awaitingGift_ = false;
    static inline engine::Ref<GameWinPanel> instance_;
};

}  // namespace ladle
