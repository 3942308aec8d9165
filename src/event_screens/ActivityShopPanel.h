#pragma once
// The event selection of the menu: a carousel of the event restaurants, a help page, the info page of one
// restaurant and the choice of a start skill, one page showing at a time. The carousel holds nine recycled
// cards on one strip; dragging moves the strip, a card that leaves one end moves to the other, and on release
// the strip snaps so that the card nearest the middle stands there and is selected.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class ActivityItem;
class ActivityShopInfo;
struct ShopActivityData;
struct SkillData;

class ActivityShopPanel : public engine::Component {
public:
    /// Canvas pixels between neighbouring cards on the strip.
    static constexpr float size = 330;
    /// How many cards the carousel keeps.
    static constexpr int CardCount = 9;

    /// The panel in the menu scene, or null (with an error in the menu).
    static ActivityShopPanel* Instance();

    /// Opens the selection; `triggerstatistics` sends its opening analytics, `shopFinshEnter` opens straight
    /// onto the info page of the saved event restaurant.
    void InitActivityShop(bool triggerstatistics, bool shopFinshEnter);
    /// Both gem counters show the saved balance.
    void ChangePlayerGem();
    /// The card of the saved event restaurant shows its progress again.
    void FreshActivityItemShow();
    /// From the info page back to the carousel.
    void OnReturnActivityShop();
    /// The info page's challenge: the start-skill page at a run's first level, else the level at once.
    void OnActivityChallenge();
    /// Enters the level with the chosen start skill, or with the run's stored skills when null.
    void OnSkillCallback(const SkillData* skillData);
    /// A new deal of start skills.
    void OnSkillCallback();

    /// The title fits a narrow screen.
    void SetItemScaleByCanvasRote();
    /// Whether a press at this screen position may drag the strip: false over the buttons and counters.
    bool IsPointerOverUIObject(engine::vec2 screenPosition) const;
    /// Moves one card from the end the strip has left to the other end, when it has gone a spacing past.
    void MoveContent();
    /// The card nearest the middle is selected: its glow, its name and the challenge button.
    void SelectShopItem();
    /// The card nearest the middle, or null.
    ActivityItem* GetSnapCenter() const;

    void OnCreate() override;
    void OnFrame(float dt) override;
    void Fields(engine::FieldVisitor& f) override;

    // Pages and widgets.
    engine::Ref<engine::Node> selectActivityShop;
    engine::Ref<engine::Node> selectActivityBuff;
    engine::Ref<engine::Text> shopName;
    engine::Ref<engine::Button> btnShopChallenge;
    engine::Ref<engine::Node> challengeEnable;
    engine::Ref<engine::Node> challengeDisable;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Node> viewContent;
    engine::Ref<engine::Node> skillContainer;
    engine::Ref<engine::Button> btnVideoSkillChange;
    engine::Ref<engine::Button> btnGemSkillChange;
    engine::Ref<engine::Text> gemSkillText;

    int changeSkillGem = 0;
    std::vector<int> activitySkillIds;
    std::string loadSceneName;
    std::vector<const ShopActivityData*> activityDatas;
    int minActivityId = 0;
    int maxAvtivityId = 0;
    engine::Ref<ActivityItem> oldSelectObj;
    engine::Ref<ActivityItem> snapTarget;
    int selectShopId = 0;
    float currentMouseX = 0;
    float oldContentX = 0;
    bool isDrag = false;

    engine::Ref<engine::Button> btnHelp;
    engine::Ref<engine::Node> activityHelp;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Text> diamondsTxt;
    engine::Ref<engine::Text> txt_Diamonds_Buf;
    engine::Ref<engine::Button> btnDiamondsPlus;
    engine::Ref<engine::Button> btnDiamondsPlus_Buf;
    int shopId = 0;
    engine::Ref<engine::Image> img_Bg;
    engine::Ref<ActivityShopInfo> activityShopInfo;
    engine::Ref<engine::Node> trans_ActivityTitle;
    std::vector<std::string> excludeUI{"btnClose", "GameDiamonds", "btnChallenge", "ActivityTitle", "btnHelp"};

    /// The skills of the last deal, in card order (for tests and the driver's checks).
    const std::vector<int>& DealtSkills() const { return dealt_; }

private:
    void BindWidgets();
    /// The opening, over a few frames.
    engine::Routine Opening(bool triggerstatistics, bool shopFinshEnter);
    /// Places the strip's cards 330 apart and fills them so that the middle one shows the saved restaurant.
    void LayOutCards();
    /// Destroys the cards of an earlier opening.
    void ClearStripCards();
    /// Nine new cards under the strip.
    void CreateCards();
    /// Deals start skills for the run's level into the skill page.
    void DealStartSkills();
    void ClearSkillCards();
    /// The video reroll is offered when it is switched on and a video is ready.
    bool VideoRerollReady() const;
    /// The gem reroll stands alone in the middle.
    void CentreGemReroll();
    /// Hides every page and shows `page`.
    void ShowOnly(engine::Node* page);
    /// Turns from one of the pages to another (AnimTween::TurnPage), the other pages hidden.
    void TurnTo(engine::Node* from, engine::Node* to);
    /// The drag and release of the carousel, every frame.
    void FollowPointer();

    void OnAvtivityChallengeClick();
    void OnHelpClick();
    void OnContinueClick();
    void OnCloseClick();
    void OnDiamondsPlusClick();
    void OnVideoSkillChange();
    void OnGemSkillChange();

    std::vector<int> dealt_;
    bool closing_ = false;
    engine::RoutineHandle opening_;
    static inline engine::Ref<ActivityShopPanel> _instance;
};

}  // namespace ladle
