// The event selection's life: binding its template, opening, its pages and their buttons, and each frame. Its
// carousel of cards is in ActivityShopPanelCarousel.cpp, the start skills and the way into a level in
// ActivityShopPanelSkills.cpp.
#include "event_screens/ActivityShopPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityShopInfo.h"
#include "event_screens/ActivityShopProgressItem.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"
#include "store/GameStorePanel.h"

#include <fmt/format.h>

namespace ladle {

namespace {

constexpr const char* RerollPrice = "UpdateActivitySkill_Gem";

}  // namespace

ActivityShopPanel* ActivityShopPanel::Instance() {
    // Outside the menu there is no selection, and that is no error.
    if (!MenuUIManager::Instance()) return nullptr;
    // Null is a normal answer here, so callers test it, as the info page does before each call.
    return MenuPanel(_instance, MenuPanels::ActivityShopPanel);
}

void ActivityShopPanel::Fields(engine::FieldVisitor& f) {
    // Adds no fields of its own; the widget references are found by path in BindWidgets.
    Component::Fields(f);
}

// The paths must match the template's node names. The lookups on a page start from that page, so
// the same short path, such as GameDiamonds/Num, finds a different counter on the selection and on
// the skill page. Code that uses these references tests them first, because a part may be missing.
void ActivityShopPanel::BindWidgets() {
    engine::Node& root = GetNode();
    selectActivityShop = root.Find("SelectActivityShop");
    selectActivityBuff = root.Find("SelectActivityBuff");
    activityHelp = root.Find("ActivityHelp");
    engine::Node* shop = selectActivityShop.Get();
    engine::Node* buff = selectActivityBuff.Get();
    shopName = Tools::Find<engine::Text>(shop, "ShopName");
    btnShopChallenge = Tools::Find<engine::Button>(shop, "btnChallenge");
    challengeEnable = shop ? shop->Find("btnChallenge/Enabled") : nullptr;
    challengeDisable = shop ? shop->Find("btnChallenge/Disable") : nullptr;
    btnClose = Tools::Find<engine::Button>(shop, "btnClose");
    viewContent = shop ? shop->Find("ActivityView/Content") : nullptr;
    btnHelp = Tools::Find<engine::Button>(shop, "btnHelp");
    diamondsTxt = Tools::Find<engine::Text>(shop, "GameDiamonds/Num");
    btnDiamondsPlus = Tools::Find<engine::Button>(shop, "GameDiamonds/BtnPlus");
    trans_ActivityTitle = root.Find("SelectActivityShop/ActivityTitle");
    skillContainer = buff ? buff->Find("SkillContainer") : nullptr;
    btnVideoSkillChange = Tools::Find<engine::Button>(buff, "Horizontal/btnVideoSkillChange");
    btnGemSkillChange = Tools::Find<engine::Button>(buff, "Horizontal/btnGemSkillChange");
    gemSkillText = btnGemSkillChange ? Tools::Find<engine::Text>(&btnGemSkillChange->GetNode(), "Text") : nullptr;
    txt_Diamonds_Buf = Tools::Find<engine::Text>(buff, "GameDiamonds/Num");
    btnDiamondsPlus_Buf = Tools::Find<engine::Button>(buff, "GameDiamonds/BtnPlus");
    btnContinue = Tools::Find<engine::Button>(activityHelp.Get(), "Window/btnContinue");
    // The background sits on the panel's own root node. OnCloseClick animates it, and Opening sets
    // it back to white.
    img_Bg = root.Get<engine::Image>();
    activityShopInfo = Tools::Find<ActivityShopInfo>(&root, "ActivityShopInfo");
}

void ActivityShopPanel::OnCreate() {
    _instance = this;
    BindWidgets();
    // Ties a button to a member function without arguments and passes over a missing button. The
    // two plus buttons, on the selection and on the skill page, share one handler.
    auto wire = [this](const engine::Ref<engine::Button>& button, void (ActivityShopPanel::*handler)()) {
        if (engine::Button* b = button.Get()) b->onClick.Add(*this, [this, handler] { (this->*handler)(); });
    };
    wire(btnShopChallenge, &ActivityShopPanel::OnAvtivityChallengeClick);
    wire(btnHelp, &ActivityShopPanel::OnHelpClick);
    wire(btnContinue, &ActivityShopPanel::OnContinueClick);
    wire(btnClose, &ActivityShopPanel::OnCloseClick);
    wire(btnDiamondsPlus, &ActivityShopPanel::OnDiamondsPlusClick);
    wire(btnDiamondsPlus_Buf, &ActivityShopPanel::OnDiamondsPlusClick);
    wire(btnVideoSkillChange, &ActivityShopPanel::OnVideoSkillChange);
    wire(btnGemSkillChange, &ActivityShopPanel::OnGemSkillChange);
    SetShown(btnVideoSkillChange ? &btnVideoSkillChange->GetNode() : nullptr, false);
    // Read once at creation, then shown on the button. Text that does not begin with a number
    // gives 0.
    changeSkillGem = std::atoi(GameData::Instance().GetGlableDateValue(RerollPrice).c_str());
    if (engine::Text* price = gemSkillText.Get()) price->SetText(fmt::format("{0}", changeSkillGem));
}

// --- opening

void ActivityShopPanel::InitActivityShop(bool triggerstatistics, bool shopFinshEnter) {
    // An earlier opening may still be waiting for the end of its frame. Left running, it would
    // create its cards as well, and the strip would hold two sets.
    StopRoutine(opening_);
    GetNode().SetActive(true);
    opening_ = StartRoutine(Opening(triggerstatistics, shopFinshEnter));
}

// Opens in one of two ways. Normally the selection pops up and its cards are laid out while the
// pop-up runs. With shopFinshEnter, the panel stands at full size at once with the info page of
// the player's current restaurant in front, and the cards are prepared behind it. Everything up to
// the first co_await is shared setup that both ways rely on.
engine::Routine ActivityShopPanel::Opening(bool triggerstatistics, bool shopFinshEnter) {
    PlayerInfo& player = PlayerInfo::Instance();
    // The page handlers ignore presses while this is set, so an opening has to clear it.
    closing_ = false;
    GetNode().SetActive(true);
    if (engine::Image* bg = img_Bg.Get()) bg->SetColor(engine::Color::White());
    if (engine::Text* name = shopName.Get()) name->GetNode().SetLocalScale(0.0f);
    if (shopFinshEnter) {
        loadSceneName = Tools::GetActivitySceneName(player.ActivityShop);
        SetShown(selectActivityShop.Get(), false);
        // SetData shows the info page itself, so there is no separate activation as for the
        // selection.
        if (ActivityShopInfo* info = activityShopInfo.Get()) info->SetData(player.ActivityShop);
    } else {
        SetShown(selectActivityShop.Get(), true);
        if (ActivityShopInfo* info = activityShopInfo.Get()) info->GetNode().SetActive(false);
    }
    SetShown(selectActivityBuff.Get(), false);
    SetShown(activityHelp.Get(), false);
    if (btnShopChallenge) btnShopChallenge->GetNode().SetActive(false);
    ChangePlayerGem();

    selectShopId = player.ActivityShop;
    if (engine::Node* strip = viewContent.Get()) strip->SetLocalPosition(engine::vec3(0, 0, 0));
    activityDatas.assign(GameData::Instance().GetAllActivityDatas().begin(),
                         GameData::Instance().GetAllActivityDatas().end());
    // The first and last rows are taken as the lowest and highest id, which relies on the table
    // being in id order. Rows 1, 2, 3 give 1 and 3; an empty table gives 0 for both.
    minActivityId = activityDatas.empty() || !activityDatas.front() ? 0 : activityDatas.front()->id;
    maxAvtivityId = activityDatas.empty() || !activityDatas.back() ? 0 : activityDatas.back()->id;
    // Clears what an earlier drag left, together with the strip's position above, so the carousel
    // starts at rest.
    oldContentX = 0;
    currentMouseX = 0;
    isDrag = false;
    SetItemScaleByCanvasRote();
    if (triggerstatistics) NimSDK::Instance().FireBaseEvent(AnalyticsEvent::MagicShow, "");

    if (!shopFinshEnter) {
        // The selection is made when the pop-up ends. The callbacks hold a reference and test it,
        // since the panel may be gone before the animation is.
        AnimTween::WindowPopUp(GetNode(), [self = engine::Ref<ActivityShopPanel>(this)] {
            if (ActivityShopPanel* panel = self.Get()) panel->SelectShopItem();
        }).OnUpdate([self = engine::Ref<ActivityShopPanel>(this)] {
            // Laid out on each step of the pop-up, because the panel's scale changes under the
            // cards. A step may come before CreateCards has run, so LayOutCards has to cope with
            // an empty strip.
            if (ActivityShopPanel* panel = self.Get()) panel->LayOutCards();
        });
        if (viewContent && viewContent->ChildCount() > 0) {
            if (engine::Node* page = selectActivityShop.Get()) page->SetLocalScale(1.0f);
            ClearStripCards();
        }
        // Old cards are cleared before this wait and new ones created after it, which keeps the
        // two sets in separate frames.
        co_await engine::EndOfFrame{};
        CreateCards();
        co_return;
    }
    // No pop-up runs on this way in, so nothing else would bring the scale to 1 or call the layout
    // and the selection; the steps below do it directly.
    GetNode().SetLocalScale(1.0f);
    ClearStripCards();
    co_await engine::EndOfFrame{};
    CreateCards();
    LayOutCards();
    SelectShopItem();
}

void ActivityShopPanel::SetItemScaleByCanvasRote() {
    // The title shrinks to 0.85 on a narrow screen and returns to 1 otherwise, so a changed screen
    // shape is put right at the next opening.
    if (engine::Node* title = trans_ActivityTitle.Get())
        title->SetLocalScale(ActivityLevelPath::NarrowScreen() ? 0.85f : 1.0f);
}

void ActivityShopPanel::ChangePlayerGem() {
    // Updates the counters of the selection and the skill page. The info page has a third one and
    // calls this method after its own; calling back from here would loop.
    const std::string gems = fmt::format("{0}", PlayerInfo::Instance().PlayerGem.Get());
    if (engine::Text* text = diamondsTxt.Get()) text->SetText(gems);
    if (engine::Text* text = txt_Diamonds_Buf.Get()) text->SetText(gems);
}

// --- pages

void ActivityShopPanel::ShowOnly(engine::Node* page) {
    // Each page is shown or hidden by comparing it with the wanted one, so a page of null hides
    // them all. The info page is held as a component, not a node, and is therefore handled apart.
    for (engine::Node* each : {selectActivityShop.Get(), activityHelp.Get(), selectActivityBuff.Get()})
        SetShown(each, each == page);
    if (ActivityShopInfo* info = activityShopInfo.Get()) SetShown(&info->GetNode(), &info->GetNode() == page);
}

void ActivityShopPanel::OnAvtivityChallengeClick() {
    // A closing selection takes no more page changes: their pop-downs would end behind it.
    if (closing_) return;
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    // The choice is stored before the page turns, because the callback below reads it back to fill
    // the info page.
    player.ActivityShop = selectShopId;
    loadSceneName = Tools::GetActivitySceneName(selectShopId);
    GameManager::Instance().ResetActivityData();
    NimSDK::Instance().FireBaseParamEvent(AnalyticsEvent::MagicStartHouse, std::to_string(selectShopId), true);
    engine::Node* page = selectActivityShop.Get();
    ActivityShopInfo* info = activityShopInfo.Get();
    // With either page missing there is no turn, but the choice above is already stored.
    if (!page || !info) return;
    // Does not use TurnTo, since the info page must also be filled for the chosen restaurant when
    // the turn calls back.
    AnimTween::TurnPage(*page, info->GetNode(), [self = engine::Ref<ActivityShopPanel>(this)] {
        if (ActivityShopPanel* panel = self.Get(); panel && panel->activityShopInfo)
            panel->activityShopInfo->SetData(PlayerInfo::Instance().ActivityShop);
    });
}

void ActivityShopPanel::OnHelpClick() {
    if (closing_) return;
    SoundManager::Instance().Click();
    NimSDK::Instance().FireBaseEvent(AnalyticsEvent::MagicHelp, "");
    // The help page is reached from the selection alone, and OnContinueClick turns back the same
    // way.
    TurnTo(selectActivityShop.Get(), activityHelp.Get());
}

void ActivityShopPanel::OnContinueClick() {
    if (closing_) return;
    SoundManager::Instance().Click();
    TurnTo(activityHelp.Get(), selectActivityShop.Get());
}

void ActivityShopPanel::OnReturnActivityShop() {
    // Reached from the info page's close button and from the back key in OnFrame, so the guard
    // stands here and covers both.
    if (closing_) return;
    SoundManager::Instance().Click();
    ActivityShopInfo* info = activityShopInfo.Get();
    TurnTo(info ? &info->GetNode() : nullptr, selectActivityShop.Get());
}

void ActivityShopPanel::TurnTo(engine::Node* from, engine::Node* to) {
    // A missing page means no turn at all, so the current page stays open.
    if (!from || !to) return;
    // The next page alone shows, whatever else was open.
    AnimTween::TurnPage(*from, *to,
                        [self = engine::Ref<ActivityShopPanel>(this), next = engine::Ref<engine::Node>(*to)] {
                            if (ActivityShopPanel* panel = self.Get()) panel->ShowOnly(next.Get());
                        });
}

void ActivityShopPanel::OnCloseClick() {
    if (closing_) return;
    // Stays set until the fade has ended, so a second press or the back key cannot start another
    // close.
    closing_ = true;
    SoundManager::Instance().Close();
    // The end of closing, shared by both ways below. The panel is hidden before the main menu bar
    // checks its held panel and the menu icons are unlocked.
    auto done = [self = engine::Ref<ActivityShopPanel>(this)] {
        ActivityShopPanel* panel = self.Get();
        if (!panel) return;
        panel->closing_ = false;
        panel->GetNode().SetActive(false);
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->UnlockMainIcon();
    };
    // Without a background there is no fade to wait for, so the ending runs at once; otherwise
    // closing_ would stay set and block every page button.
    if (engine::Image* bg = img_Bg.Get())
        AnimTween::WindowBGHidle(*bg).OnComplete(done);
    else
        done();
}

void ActivityShopPanel::OnDiamondsPlusClick() {
    if (closing_) return;
    SoundManager::Instance().Click();
    // The store opens after the pop-down and the hiding, and it opens even if the panel itself has
    // gone by then.
    AnimTween::WindowPopDown(GetNode(), [self = engine::Ref<ActivityShopPanel>(this)] {
        if (ActivityShopPanel* panel = self.Get()) panel->GetNode().SetActive(false);
        if (GameStorePanel* store = GameStorePanel::Instance()) store->InitShopPanel(ShopType::Gem, false, true);
    });
}

void ActivityShopPanel::OnFrame(float) {
    if (!IsActive()) return;
    // Comes before the back key test, which may return early, so the carousel keeps following the
    // pointer on every frame the panel is active.
    FollowPointer();
    // A pop-up over the panel (a milestone's reward, a quick purchase) takes the press itself.
    if (!MenuUIManager::BackKeyFor(GetNode())) return;
    // The back key does what the visible page's own button would: the selection closes, the help
    // page and the info page return to the selection. While the panel is closing, each of these
    // handlers ignores the press.
    if (IsShown(selectActivityShop))
        OnCloseClick();
    else if (IsShown(activityHelp))
        OnContinueClick();
    else if (ActivityShopInfo* info = activityShopInfo.Get(); info && info->GetNode().ActiveSelf())
        OnReturnActivityShop();
}

}  // namespace ladle
