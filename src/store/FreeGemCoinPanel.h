#pragma once
// The menu's free coins (type 2) and free gems (type 3) offer: a rewarded video, a few times a day, pays a random
// amount from the AdData row of the same number through the reward pop-up; the gems may be doubled there by a
// second video. A video is counted when it starts, whatever its end. Who opened the offer changes where it
// returns: the store pops down under it and comes back on its Gem tab, the upgrade list's info panel hides under
// it and reopens after the claim.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <functional>
#include <string>
#include <type_traits>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class FoodPanelControl;
class GameStorePanel;

class FreeGemCoinPanel final : public Popup {
public:
    static constexpr int CoinType = 2;
    static constexpr int GemType = 3;

    /// The panel that opened the offer, where it changes what happens.
    enum class CallClass { None, Store, FoodPanel };

    /// The panel of the menu scene, or null (with an error).
    static FreeGemCoinPanel* Instance();

    /// Opens the offer of free coins (2) or free gems (3); the caller of the last typed opening is kept.
    void OnShowPanel(int type);
    /// Opens the offer for the panel T (the store or the upgrade list), which then steps aside.
    template <class T>
    void OnShowPanel(int type) {
        if constexpr (std::is_same_v<T, GameStorePanel>)
            mCallClass = CallClass::Store;
        else if constexpr (std::is_same_v<T, FoodPanelControl>)
            mCallClass = CallClass::FoodPanel;
        else
            mCallClass = CallClass::None;
        OnShowPanel(type);
    }

    /// The videos-left line of the offer shown.
    void RefreshAdCount();
    /// Closes with the close sound; `isHoldPanel` hides the mask at once and lets the bar slide back.
    void OnClosePanel(std::function<void()> action, bool isHoldPanel);
    /// Pops down without a sound, leaving the mask for the reward pop-up.
    void OnHidePanel(std::function<void()> onComplete);
    /// The watch button.
    void OnClickWatchVideo();
    /// The close button and the back key.
    void OnCloseClick();

    /// The reward text of one watched video from the AdData row: coins first ("1,n,n/10"), then gems ("2,n,n").
    static std::string BuildReward(const std::string& goldRange, const std::string& gemRange);
    /// Videos left today for the offer `type`.
    static int VideosLeft(int type);

    engine::Ref<engine::Button> mClose;
    engine::Ref<engine::Button> mGetReward;
    engine::Ref<engine::Image> mTitle;
    engine::Ref<engine::Node> mCoin;
    engine::Ref<engine::Node> mGem;
    int mType = CoinType;
    engine::Ref<engine::Node> icon_Gold;
    engine::Ref<engine::Node> icon_Gem;
    engine::Ref<engine::Text> txt_AwardCount;
    engine::Ref<engine::Text> txt_Describe;
    engine::Ref<engine::Text> txt_RemainingAd;
    engine::Ref<engine::Button> btn_GetBtnDisable;
    CallClass mCallClass = CallClass::None;

protected:
    void OnBack() override { OnCloseClick(); }

private:
    void OnCreate() override;
    void OnVideoAnswer();
    /// A video's reply that comes once the offer is gone (it was held behind a purchase's, and the player left)
    /// finds no pop-up to show its reward in: the video was counted, so the reward is granted unseen.
    static void GrantUnseen(int type);
    /// After the claim in the reward pop-up: the counters the reward went to, and the caller's way back.
    void AfterClaim(int type, CallClass caller);

    static inline engine::Ref<FreeGemCoinPanel> _instance;
};

}  // namespace ladle
