#include "event_screens/ActivityShopPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityItem.h"
#include "event_screens/ActivityShopInfo.h"
#include "event_screens/ActivityShopProgressItem.h"
#include "event_screens/SkillCards.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "store/GameStorePanel.h"
#include "store/UIBuyGemPanel.h"

#include <fmt/format.h>

#include <cmath>

namespace ladle {

namespace {

constexpr const char* CardTemplate = "EventShopCard";
constexpr const char* VideoSwitch = RemoteKey::SkillRefresh;
constexpr const char* VideoPage = "main";
constexpr const char* RerollPrice = "UpdateActivitySkill_Gem";
constexpr int LockedText = 11001;
constexpr int WaitsForLevelText = 60401;  // "Opens at level {0} of {1}"
constexpr int NoVideoText = 8993;
constexpr float FirstCardX = -1320;
constexpr float SnapDuration = 0.3f;

}  // namespace

ActivityShopPanel* ActivityShopPanel::Instance() {
    // Outside the menu there is no selection, and that is no error.
    if (!MenuUIManager::Instance()) return nullptr;
    return MenuPanel(_instance, MenuPanels::ActivityShopPanel);
}

void ActivityShopPanel::Fields(engine::FieldVisitor& f) {
    Component::Fields(f);
}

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
    img_Bg = root.Get<engine::Image>();
    activityShopInfo = Tools::Find<ActivityShopInfo>(&root, "ActivityShopInfo");
}

void ActivityShopPanel::OnCreate() {
    _instance = this;
    BindWidgets();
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
    changeSkillGem = std::atoi(GameData::Instance().GetGlableDateValue(RerollPrice).c_str());
    if (engine::Text* price = gemSkillText.Get()) price->SetText(fmt::format("{0}", changeSkillGem));
}

// --- opening

void ActivityShopPanel::InitActivityShop(bool triggerstatistics, bool shopFinshEnter) {
    StopRoutine(opening_);
    GetNode().SetActive(true);
    opening_ = StartRoutine(Opening(triggerstatistics, shopFinshEnter));
}

engine::Routine ActivityShopPanel::Opening(bool triggerstatistics, bool shopFinshEnter) {
    PlayerInfo& player = PlayerInfo::Instance();
    closing_ = false;
    GetNode().SetActive(true);
    if (engine::Image* bg = img_Bg.Get()) bg->SetColor(engine::Color::White());
    if (engine::Text* name = shopName.Get()) name->GetNode().SetLocalScale(0.0f);
    if (shopFinshEnter) {
        loadSceneName = Tools::GetActivitySceneName(player.ActivityShop);
        SetShown(selectActivityShop.Get(), false);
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
    minActivityId = activityDatas.empty() || !activityDatas.front() ? 0 : activityDatas.front()->id;
    maxAvtivityId = activityDatas.empty() || !activityDatas.back() ? 0 : activityDatas.back()->id;
    oldContentX = 0;
    currentMouseX = 0;
    isDrag = false;
    SetItemScaleByCanvasRote();
    if (triggerstatistics) NimSDK::Instance().FireBaseEvent(AnalyticsEvent::MagicShow, "");

    if (!shopFinshEnter) {
        AnimTween::WindowPopUp(GetNode(), [self = engine::Ref<ActivityShopPanel>(this)] {
            if (ActivityShopPanel* panel = self.Get()) panel->SelectShopItem();
        }).OnUpdate([self = engine::Ref<ActivityShopPanel>(this)] {
            if (ActivityShopPanel* panel = self.Get()) panel->LayOutCards();
        });
        if (viewContent && viewContent->ChildCount() > 0) {
            if (engine::Node* page = selectActivityShop.Get()) page->SetLocalScale(1.0f);
            ClearStripCards();
        }
        co_await engine::EndOfFrame{};
        CreateCards();
        co_return;
    }
    GetNode().SetLocalScale(1.0f);
    ClearStripCards();
    co_await engine::EndOfFrame{};
    CreateCards();
    LayOutCards();
    SelectShopItem();
}

void ActivityShopPanel::ClearStripCards() {
    engine::Node* strip = viewContent.Get();
    if (!strip) return;
    for (int i = strip->ChildCount() - 1; i >= 0; --i)
        strip->Child(i).Destroy();
    oldSelectObj = nullptr;
    snapTarget = nullptr;
}

void ActivityShopPanel::CreateCards() {
    engine::Node* strip = viewContent.Get();
    if (!strip) return;
    for (int i = 0; i < CardCount; ++i) {
        engine::Node* card = ResourcesManager::Instance().GetObject(CardTemplate);
        if (!card) return;
        card->SetParent(strip);
        card->SetLocalRotation(0);
        card->SetLocalScale(1.0f);
    }
}

void ActivityShopPanel::LayOutCards() {
    engine::Node* strip = viewContent.Get();
    if (!strip || activityDatas.empty()) return;
    const int selected = PlayerInfo::Instance().ActivityShop;
    int s = selected - 4;
    if (s < minActivityId) s = maxAvtivityId + selected - minActivityId - 3;
    shopId = s;
    int id = s;
    int index = 0;
    for (int i = 0; i < strip->ChildCount(); ++i) {
        engine::Node& card = strip->Child(i);
        if (card.IsDestroying()) continue;
        card.SetLocalPosition(engine::vec3(FirstCardX + size * index, 0, 0));
        ++index;
        if (ActivityItem* item = card.Get<ActivityItem>()) item->Init(id);
        id = id >= maxAvtivityId ? minActivityId : id + 1;
    }
}

void ActivityShopPanel::SetItemScaleByCanvasRote() {
    if (engine::Node* title = trans_ActivityTitle.Get())
        title->SetLocalScale(ActivityLevelPath::NarrowScreen() ? 0.85f : 1.0f);
}

void ActivityShopPanel::ChangePlayerGem() {
    const std::string gems = fmt::format("{0}", PlayerInfo::Instance().PlayerGem.Get());
    if (engine::Text* text = diamondsTxt.Get()) text->SetText(gems);
    if (engine::Text* text = txt_Diamonds_Buf.Get()) text->SetText(gems);
}

void ActivityShopPanel::FreshActivityItemShow() {
    engine::Node* strip = viewContent.Get();
    if (!strip) return;
    const int selected = PlayerInfo::Instance().ActivityShop;
    for (int i = 0; i < strip->ChildCount(); ++i)
        if (ActivityItem* item = strip->Child(i).Get<ActivityItem>(); item && item->shopId == selected) {
            item->FreshProgess();
            return;
        }
}

// --- the carousel

bool ActivityShopPanel::IsPointerOverUIObject(engine::vec2 screenPosition) const {
    for (engine::Node* hit : engine::app().Events().RaycastAll(screenPosition))
        for (const engine::Node* node = hit; node && node != &GetNode(); node = node->Parent())
            if (std::find(excludeUI.begin(), excludeUI.end(), node->Name()) != excludeUI.end()) return false;
    return true;
}

void ActivityShopPanel::FollowPointer() {
    const engine::EventSystem& events = engine::app().Events();
    engine::Node* strip = viewContent.Get();
    if (!strip || !IsShown(selectActivityShop)) return;
    // A release is always seen, wherever the pointer ends, so that a drag never stays half done.
    if (events.PointerReleasedThisFrame() && !events.PointerHeld()) {
        currentMouseX = 0;
        if (isDrag) {
            isDrag = false;
            SelectShopItem();
            if (ActivityItem* target = snapTarget.Get()) {
                const engine::vec3 at = strip->Position();
                engine::Tw::Move(*strip, engine::vec3(at.x - target->GetNode().Position().x, at.y, 0), SnapDuration)
                    .OnUpdate([self = engine::Ref<ActivityShopPanel>(this)] {
                        if (ActivityShopPanel* panel = self.Get()) panel->MoveContent();
                    });
            }
        }
        return;
    }
    if (!events.PointerHeld()) return;
    const engine::vec2 pointer = events.PointerPosition();
    if (!IsPointerOverUIObject(pointer)) return;
    // The strip is laid out in canvas pixels; the pointer comes in window pixels.
    const float scale = engine::app().GetScreen().Scale();
    const float x = scale > 0 ? pointer.x / scale : pointer.x;
    if (currentMouseX != 0 && std::abs(x - currentMouseX) >= 0.01f) {
        isDrag = true;
        const engine::vec3 local = strip->LocalPosition();
        strip->SetLocalPosition(engine::vec3(local.x + x - currentMouseX, local.y, 0));
        MoveContent();
    }
    currentMouseX = x;
}

void ActivityShopPanel::MoveContent() {
    engine::Node* strip = viewContent.Get();
    if (!strip || strip->ChildCount() == 0) return;
    const float d = strip->LocalPosition().x - oldContentX;
    engine::Node& first = strip->Child(0);
    engine::Node& last = strip->Child(strip->ChildCount() - 1);
    ActivityItem* firstItem = first.Get<ActivityItem>();
    ActivityItem* lastItem = last.Get<ActivityItem>();
    if (!firstItem || !lastItem) return;
    if (d > size) {
        oldContentX += size;
        const engine::vec3 at = first.LocalPosition();
        last.SetLocalPosition(engine::vec3(at.x - size, at.y, 0));
        shopId = firstItem->shopId - 1 < minActivityId ? maxAvtivityId : firstItem->shopId - 1;
        lastItem->Init(shopId);
        last.SetAsFirstSibling();
    } else if (d < -size) {
        oldContentX -= size;
        const engine::vec3 at = last.LocalPosition();
        first.SetLocalPosition(engine::vec3(at.x + size, at.y, 0));
        shopId = lastItem->shopId + 1 > maxAvtivityId ? minActivityId : lastItem->shopId + 1;
        firstItem->Init(shopId);
        first.SetAsLastSibling();
    }
}

ActivityItem* ActivityShopPanel::GetSnapCenter() const {
    const engine::Node* strip = viewContent.Get();
    if (!strip) return nullptr;
    ActivityItem* best = nullptr;
    float bound = 1000;
    for (int i = 0; i < strip->ChildCount(); ++i) {
        engine::Node& card = strip->Child(i);
        ActivityItem* item = card.Get<ActivityItem>();
        if (!item || card.IsDestroying()) continue;
        const float distance = std::abs(card.Position().x);
        if (distance < bound) {
            bound = distance;
            best = item;
        }
    }
    return best;
}

void ActivityShopPanel::SelectShopItem() {
    ActivityItem* target = GetSnapCenter();
    snapTarget = target;
    if (!target) return;
    if (target != oldSelectObj.Get()) {
        if (ActivityItem* old = oldSelectObj.Get()) old->ChangeEffect(false);
        target->ChangeEffect(true);
        oldSelectObj = target;
    }
    selectShopId = target->shopId;
    GameData& data = GameData::Instance();
    if (engine::Text* name = shopName.Get()) {
        AnimTween::WindowPopUp(name->GetNode());
        if (const ShopActivityData* row = data.GetShopActivityDataById(selectShopId))
            name->SetText(data.GetLanguage(row->name_id));
    }
    engine::Button* button = btnShopChallenge.Get();
    if (!button) return;
    button->GetNode().SetActive(true);
    const bool open = Tools::IsUnlockActivityShop(selectShopId);
    button->SetInteractable(open);
    button->SetEnabled(open);
    SetShown(challengeEnable.Get(), open);
    SetShown(challengeDisable.Get(), !open);
    if (engine::Node* enabled = challengeEnable.Get()) SetShown(enabled->Find("ChallengeNum"), false);
    if (!open)
        if (engine::Text* text = Tools::Find<engine::Text>(challengeDisable.Get(), "Text")) {
            // Say what it waits for: the challenge before it, or once that is done, the restaurant level its
            // table names.
            const std::optional<Condition> needs = Tools::ActivityShopPreviousDone(selectShopId)
                                                       ? Tools::ActivityShopWaitsFor(selectShopId)
                                                       : std::nullopt;
            const ShopData* restaurant = needs ? data.GetShopData(needs->shop) : nullptr;
            text->SetText(restaurant ? fmt::format(fmt::runtime(data.GetLanguage(WaitsForLevelText)), needs->level,
                                                   data.GetLanguage(restaurant->name_id))
                                     : data.GetLanguage(LockedText));
        }
}

// --- pages

void ActivityShopPanel::ShowOnly(engine::Node* page) {
    for (engine::Node* each : {selectActivityShop.Get(), activityHelp.Get(), selectActivityBuff.Get()})
        SetShown(each, each == page);
    if (ActivityShopInfo* info = activityShopInfo.Get()) SetShown(&info->GetNode(), &info->GetNode() == page);
}

void ActivityShopPanel::OnAvtivityChallengeClick() {
    // A closing selection takes no more page changes: their pop-downs would end behind it.
    if (closing_) return;
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    player.ActivityShop = selectShopId;
    loadSceneName = Tools::GetActivitySceneName(selectShopId);
    GameManager::Instance().ResetActivityData();
    NimSDK::Instance().FireBaseParamEvent(AnalyticsEvent::MagicStartHouse, std::to_string(selectShopId), true);
    engine::Node* page = selectActivityShop.Get();
    if (!page) return;
    AnimTween::WindowPopDown(*page, [self = engine::Ref<ActivityShopPanel>(this)] {
        ActivityShopPanel* panel = self.Get();
        if (!panel) return;
        SetShown(panel->selectActivityShop.Get(), false);
        if (ActivityShopInfo* info = panel->activityShopInfo.Get()) {
            info->SetData(PlayerInfo::Instance().ActivityShop);
            AnimTween::WindowPopUp(info->GetNode());
        }
    });
}

void ActivityShopPanel::OnHelpClick() {
    if (closing_) return;
    SoundManager::Instance().Click();
    NimSDK::Instance().FireBaseEvent(AnalyticsEvent::MagicHelp, "");
    engine::Node* page = selectActivityShop.Get();
    if (!page) return;
    AnimTween::WindowPopDown(*page, [self = engine::Ref<ActivityShopPanel>(this)] {
        ActivityShopPanel* panel = self.Get();
        if (!panel || !panel->activityHelp) return;
        SetShown(panel->activityHelp.Get(), true);
        SetShown(panel->selectActivityShop.Get(), false);
        SetShown(panel->selectActivityBuff.Get(), false);
        AnimTween::WindowPopUp(*panel->activityHelp);
    });
}

void ActivityShopPanel::OnContinueClick() {
    if (closing_) return;
    SoundManager::Instance().Click();
    engine::Node* help = activityHelp.Get();
    if (!help) return;
    AnimTween::WindowPopDown(*help, [self = engine::Ref<ActivityShopPanel>(this)] {
        ActivityShopPanel* panel = self.Get();
        if (!panel || !panel->selectActivityShop) return;
        SetShown(panel->activityHelp.Get(), false);
        SetShown(panel->selectActivityShop.Get(), true);
        SetShown(panel->selectActivityBuff.Get(), false);
        AnimTween::WindowPopUp(*panel->selectActivityShop);
    });
}

void ActivityShopPanel::OnReturnActivityShop() {
    if (closing_) return;
    SoundManager::Instance().Click();
    ActivityShopInfo* info = activityShopInfo.Get();
    if (!info) return;
    AnimTween::WindowPopDown(info->GetNode(), [self = engine::Ref<ActivityShopPanel>(this)] {
        ActivityShopPanel* panel = self.Get();
        if (!panel || !panel->selectActivityShop) return;
        panel->ShowOnly(panel->selectActivityShop.Get());
        AnimTween::WindowPopUp(*panel->selectActivityShop);
    });
}

void ActivityShopPanel::OnCloseClick() {
    if (closing_) return;
    closing_ = true;
    SoundManager::Instance().Close();
    auto done = [self = engine::Ref<ActivityShopPanel>(this)] {
        ActivityShopPanel* panel = self.Get();
        if (!panel) return;
        panel->closing_ = false;
        panel->GetNode().SetActive(false);
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->UnlockMainIcon();
    };
    if (engine::Image* bg = img_Bg.Get())
        AnimTween::WindowBGHidle(*bg).OnComplete(done);
    else
        done();
}

void ActivityShopPanel::OnDiamondsPlusClick() {
    if (closing_) return;
    SoundManager::Instance().Click();
    AnimTween::WindowPopDown(GetNode(), [self = engine::Ref<ActivityShopPanel>(this)] {
        if (ActivityShopPanel* panel = self.Get()) panel->GetNode().SetActive(false);
        if (GameStorePanel* store = GameStorePanel::Instance()) store->InitShopPanel(ShopType::Gem, false, true);
    });
}

void ActivityShopPanel::OnFrame(float) {
    if (!IsActive()) return;
    FollowPointer();
    // A pop-up over the panel (a milestone's reward, a quick purchase) takes the press itself.
    if (!MenuUIManager::BackKeyFor(GetNode())) return;
    if (IsShown(selectActivityShop))
        OnCloseClick();
    else if (IsShown(activityHelp))
        OnContinueClick();
    else if (ActivityShopInfo* info = activityShopInfo.Get(); info && info->GetNode().ActiveSelf())
        OnReturnActivityShop();
}

// --- the start skills and the level

void ActivityShopPanel::OnActivityChallenge() {
    PlayerInfo& player = PlayerInfo::Instance();
    bool showSkill = player.GetActivityShopProgess(player.ActivityShop) == 1;
    if (showSkill) {
        ClearSkillCards();
        if (engine::Button* video = btnVideoSkillChange.Get()) {
            const bool ready = VideoRerollReady();
            video->GetNode().SetActive(ready);
            if (!ready) CentreGemReroll();
        }
        DealStartSkills();
        // A first level without candidates has nothing to choose: the run starts without a skill.
        if (dealt_.empty()) {
            showSkill = false;
            player.SetActivityShopSkill(player.ActivityShop, {});
        }
    }
    ActivityShopInfo* info = activityShopInfo.Get();
    if (!info) {
        if (!showSkill) OnSkillCallback(nullptr);
        return;
    }
    AnimTween::WindowPopDown(info->GetNode(), [self = engine::Ref<ActivityShopPanel>(this), showSkill] {
        ActivityShopPanel* panel = self.Get();
        if (!panel) return;
        if (showSkill) {
            panel->ShowOnly(panel->selectActivityBuff.Get());
            panel->ChangePlayerGem();
            if (engine::Node* page = panel->selectActivityBuff.Get()) AnimTween::WindowPopUp(*page);
        } else {
            panel->ShowOnly(nullptr);
            panel->OnSkillCallback(nullptr);
        }
    });
}

bool ActivityShopPanel::VideoRerollReady() const {
    NimSDK& sdk = NimSDK::Instance();
    return sdk.TrygetConfigValue(VideoSwitch) == "true" && sdk.HasVideoAD(VideoPage);
}

void ActivityShopPanel::CentreGemReroll() {
    if (engine::Button* gem = btnGemSkillChange.Get()) {
        const engine::vec3 at = gem->GetNode().LocalPosition();
        gem->GetNode().SetLocalPosition(engine::vec3(0, at.y, 0));
    }
}

void ActivityShopPanel::ClearSkillCards() {
    if (engine::Node* container = skillContainer.Get()) ClearCards(*container);
    dealt_.clear();
}

void ActivityShopPanel::OnSkillCallback() {
    ClearSkillCards();
    if (engine::Button* video = btnVideoSkillChange.Get()) {
        video->GetNode().SetActive(false);
        if (VideoRerollReady()) video->GetNode().SetActive(true);
    }
    DealStartSkills();
}

void ActivityShopPanel::DealStartSkills() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = player.ActivityShop;
    activitySkillIds = GameData::Instance().GetActivitySkill(shop, player.GetActivityShopProgess(shop));
    // Fewer candidates than cards deal those there are; with none the page offers no card, and the run starts
    // without a start skill from the info page's next challenge.
    dealt_ = DealSkills(activitySkillIds, DealSize(false), engine::app().Rand());
    for (int id : dealt_)
        std::erase(activitySkillIds, id);
    if (engine::Node* container = skillContainer.Get()) DealCards(*container, dealt_, this);
}

void ActivityShopPanel::OnVideoSkillChange() {
    SoundManager::Instance().Click();
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseAdsEvent("Ad_Reward_SkillRefresh_Click", true);
    if (!sdk.HasVideoAD(VideoPage)) {
        if (MenuUIManager* menu = MenuUIManager::Instance())
            menu->ShowDialog(DialogType::TYPEONE, GameData::Instance().GetLanguage(NoVideoText));
        return;
    }
    sdk.FireBaseAdsEvent("Ad_Reward_SkillRefresh_Show", true);
    sdk.ShowVideoAD(VideoPage, [self = engine::Ref<ActivityShopPanel>(this)] {
        ActivityShopPanel* panel = self.Get();
        if (!panel) return;
        NimSDK& bridge = NimSDK::Instance();
        bridge.FireBaseAdsEvent("Ad_Reward_SkillRefresh_Finish", true);
        panel->OnSkillCallback();
        if (!bridge.HasVideoAD(VideoPage)) {
            if (engine::Button* video = panel->btnVideoSkillChange.Get()) video->GetNode().SetActive(false);
            panel->CentreGemReroll();
        }
    });
}

void ActivityShopPanel::OnGemSkillChange() {
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.PlayerGem < changeSkillGem) {
        if (UIBuyGemPanel* buy = UIBuyGemPanel::Instance()) buy->InitBuyGem(UIBuyGemPanel::Caller::ActivityShopPanel);
        return;
    }
    player.ChangePropCount(2, -changeSkillGem);
    ChangePlayerGem();
    OnSkillCallback();
}

void ActivityShopPanel::OnSkillCallback(const SkillData* skillData) {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    game.GameType = GameType::ActivityGame;
    player.ActivityChallenge = true;
    if (skillData) player.SetActivityShopSkill(player.ActivityShop, {skillData->id});
    player.PlayActivityShopCount = player.PlayActivityShopCount + 1;
    const int count = player.PlayActivityShopCount;
    NimSDK& sdk = NimSDK::Instance();
    if (count == 3) {
        sdk.AdjustEvent(AdjustToken::ThirdEventRestaurant.event, "0");
        player.SetAdjustOnlyEvent(AdjustToken::ThirdEventRestaurant.once);
        sdk.FireBaseEvent(AnalyticsEvent::Complete3MagicEvent, "");
    }
    if (count >= 1 && count <= 3) sdk.FireBaseEvent(AnalyticsEvent::MagicFinish[count - 1], "");
    if (loadSceneName.empty()) loadSceneName = Tools::GetActivitySceneName(player.ActivityShop);
    SceneName::LoadGame(loadSceneName);
}

}  // namespace ladle
