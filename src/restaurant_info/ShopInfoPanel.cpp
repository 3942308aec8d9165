/*
 * Runs the restaurant info panel from opening to closing, with its level, food and item tabs and
 * the hints for upgrades that the reached levels ask for. OnCreate finds the child nodes and binds
 * the buttons, and the other methods work on the refs gathered there. InitInfoPanel resets the
 * panel and starts the pop-up, whose end callback fills the levels, opens the wanted tab and
 * computes the hints. The three Toggle flags record the open tab and must be set before the hints
 * are shown. The closing_ flag is shared by buttons, back key, opening and closing, so that a
 * running pop-down isn't disturbed.
 */
#include "restaurant_info/ShopInfoPanel.h"
#include "foundation/widgets/Shown.h"
#include "restaurant_info/ChefAndDaliyChangePanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/GameTipsTween.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/FoodPanelControl.h"
#include "restaurant_info/GameItemControl.h"
#include "restaurant_info/InfoText.h"
#include "restaurant_info/LVItemControl.h"
#include "restaurant_info/TargetItem.h"

#include <fmt/format.h>

#include <charconv>

namespace ladle {

namespace {

constexpr int MaskAlpha = 112;
constexpr int UnlockInfoText = 10100;
constexpr const char* UpgradeItemKey = "Upgrade_item";
// The three tab names are the values OnTypeListClick compares with, so the bindings in OnCreate
// and that method must use the same constants.
constexpr const char* FoodTypeName = "btnShopFood";
constexpr const char* ItemTypeName = "btnShopItem";
constexpr const char* LevelTypeName = "btnShopLevel";

/// A panel beside the info panel, open now; looked up by name so that a menu without it logs nothing.
bool SiblingOpen(const engine::Node& panel, std::string_view name) {
    const engine::Node* parent = panel.Parent();
    const engine::Node* other = parent ? parent->Find(name) : nullptr;
    return other && other->ActiveSelf();
}

}  // namespace

ShopInfoPanel* ShopInfoPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::ShopInfoPanel);
}

// Still true during a pop-down, because the node is deactivated only when the animation ends. It
// is false when a parent is inactive, even if the panel itself is on.
bool ShopInfoPanel::IsOpen() const {
    return GetNode().ActiveInHierarchy();
}

// --- creation

void ShopInfoPanel::OnCreate() {
    // Must come first: the bindings below read the refs that it fills, and BindButton silently
    // skips a null button.
    BindChildren();
    BindButton(btnShopLevel.Get(), [this] { OnTypeListClick(LevelTypeName); });
    BindButton(btnShopFood.Get(), [this] { OnTypeListClick(FoodTypeName); });
    BindButton(btnShopItem.Get(), [this] { OnTypeListClick(ItemTypeName); });
    BindButton(giftBoxBtn.Get(), [this] { OnGiftBoxClick(); });
    BindButton(beginBtn.Get(), [this] { OnBeginButtonClick(); });
    BindButton(btnChallenge.Get(), [this] { OnChallengeClick(); });
    BindButton(Tools::Find<engine::Button>(&GetNode(), "Close"), [this] {
        // The close event is sent only for this button and only if the panel was opened as a
        // window. The back key goes straight to OnCloseClick and doesn't send it.
        if (iswindowShow) NimSDK::Instance().FireBaseEvent("Window_CloseClick", "");
        OnCloseClick();
    });
    BindButton(btnUnlockLevelClose.Get(), [this] { OnUnlockLevelCloseClick(); });
    BindButton(btnUnlockCollect.Get(), [this] { OnUnlockCollectClick(); });
    if (engine::ScrollView* view = levelView.Get()) view->SetNormalizedPosition({0, 0});
    if (engine::Rig* rig = giftGraphic.Get())
        rig->Complete.Add(*this, [this](const std::string& track) { GiftGraphicComplete(track); });
    SetShown(lvPanel.Get(), true);
    SetShown(foodPanel.Get(), false);
    SetShown(itemPanel.Get(), false);
    SetShown(giftBox.Get(), false);
    for (auto& star : starts)
        if (engine::Image* image = star.Get()) SetShown(image->GetNode().Find("Star"), false);
    for (auto& key : keys)
        SetShown(key.Get(), false);
}

// Order matters here: lvPanel, the scroll content, levelInfo, fullScale, unlockLevel and target_2
// are each found before the lookups that start from them.
void ShopInfoPanel::BindChildren() {
    engine::Node& root = GetNode();
    auto node = [&root](std::string_view path) { return root.Find(path); };
    titleShop = Tools::Find<engine::Image>(&root, "Title");
    lvPanel = node("LVPanel");
    shopStarProgress = Tools::Find<engine::Text>(lvPanel.Get(), "LvStarPro/Info");
    btnShopLevel = Tools::Find<engine::Button>(&root, "TypeListPanel/btnShopLevel");
    btnShopFood = Tools::Find<engine::Button>(&root, "TypeListPanel/btnShopFood");
    btnShopItem = Tools::Find<engine::Button>(&root, "TypeListPanel/btnShopItem");
    hit_Food = Tools::Find<GameTipsTween>(&root, "TypeListPanel/btnShopFood/Hint");
    hit_Tool = Tools::Find<GameTipsTween>(&root, "TypeListPanel/btnShopItem/Hint");
    foodPanel = node("FoodPanel");
    itemPanel = node("ItemPanel");
    // Both upgrade tabs use the same control type. What each one lists is decided later by the
    // type numbers passed to SetPanel.
    if (engine::Node* food = foodPanel.Get()) foodPanelCtrl = &food->GetOrAdd<FoodPanelControl>();
    if (engine::Node* item = itemPanel.Get()) itemPanelCtrl = &item->GetOrAdd<FoodPanelControl>();
    beginBtn = Tools::Find<engine::Button>(&root, "LVPanel/LevelInfo/Begin");
    levelView = Tools::Find<engine::ScrollView>(&root, "LVPanel/LevelView");
    scrollRectContent = node("LVPanel/LevelView/Viewport/Content");
    engine::Node* content = scrollRectContent.Get();
    giftBox = content ? content->Find("GiftBox") : nullptr;
    giftBoxBtn = Tools::Find<engine::Button>(content, "GiftBox");
    levelInfo = node("LVPanel/LevelInfo");
    if (engine::Node* boosters = node("LVPanel/LevelInfo/ItemPanel"))
        gameItemCtrl = &boosters->GetOrAdd<GameItemControl>();
    // Node names count from 1 and the arrays from 0, so keys[0] is Key_1 and starts[2] is Star_3.
    for (int i = 0; i < 3; ++i) {
        keys[i] = Tools::Find<engine::Image>(levelInfo.Get(), fmt::format("AwardImg/Key_{}", i + 1));
        starts[i] = Tools::Find<engine::Image>(levelInfo.Get(), fmt::format("AwardImg/Star_{}", i + 1));
    }
    for (int i = 0; i < 2; ++i)
        lines[i] = Tools::Find<engine::Image>(levelInfo.Get(), fmt::format("AwardImg/Fc_{}", i + 1));
    infoMask = node("InfoMask");
    groupKey = Tools::Find<engine::Text>(content, "GiftBox/NumBg/keyTarget/Mask/Num");
    giftGraphic = Tools::Find<engine::Rig>(content, "GiftBox/Spine");
    targetSystemObj = content ? content->Find("GiftBox/effect_lingqulihejiangli") : nullptr;
    fullScale = node("LVPanel/FullScaleHint");
    fullPlayer = Tools::Find<engine::Image>(fullScale.Get(), "Player");
    ScaleTitle = Tools::Find<engine::Image>(fullScale.Get(), "ScaleTitle");
    btnChallenge = Tools::Find<engine::Button>(fullScale.Get(), "Challenge");
    groupMaxKey = Tools::Find<engine::Text>(content, "GiftBox/NumBg/keyTarget/MaxNum");
    levelTxt = Tools::Find<engine::Text>(levelInfo.Get(), "LVBG/LevelTxt");
    unlockLevel = node("UnlockLevel");
    keyUnlockCount = Tools::Find<engine::Text>(unlockLevel.Get(), "KeyShop/Text");
    btnUnlockCollect = Tools::Find<engine::Button>(unlockLevel.Get(), "btnCollect");
    btnUnlockLevelClose = Tools::Find<engine::Button>(unlockLevel.Get(), "btnClose");
    unlockObj = node("UnlockPanel");
    unlockName = Tools::Find<engine::Text>(unlockObj.Get(), "NameInfo");
    unlockInfo = Tools::Find<engine::Text>(unlockObj.Get(), "UnlockInfo");
    trans_RewardContainer = unlockLevel.Get() ? unlockLevel->Find("Reward_BG/Container") : nullptr;
    // Emptied first so that binding again doesn't list the items twice.
    RewardItemList.clear();
    if (engine::Node* container = trans_RewardContainer.Get())
        for (int i = 1; i <= container->ChildCount(); ++i)
            if (engine::Node* item = container->Find(fmt::format("Item{}", i))) RewardItemList.emplace_back(item);
    target_1 = node("LVPanel/LevelInfo/TargetPanel/Target_1");
    target_2 = node("LVPanel/LevelInfo/TargetPanel/Target_2");
    TargetItem_1 = target_1.Get() ? target_1->Get<TargetItem>() : nullptr;
    TargetItem_Timer = Tools::Find<TargetItem>(target_2.Get(), "Time");
    targetItem_2List.clear();
    // Every child except the clock that carries a TargetItem becomes a slot for an extra goal.
    // Their order among the children is the order in which SetTarget fills them.
    if (engine::Node* extra = target_2.Get())
        for (const auto& child : extra->Children())
            if (child->Name() != "Time")
                if (TargetItem* item = child->Get<TargetItem>()) targetItem_2List.emplace_back(item);
}

void ShopInfoPanel::BindButton(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    // Removing this panel's earlier handler keeps a repeated bind from running the action twice on
    // one tap.
    button->onClick.Remove(*this);
    button->onClick.Add(*this, [this, handler = std::move(handler)] {
        // Tested at the moment of the tap, so the individual handlers needn't check for a pop-down
        // or an inactive panel themselves.
        if (closing_ || !IsActive()) return;
        handler();
    });
}

// --- opening

void ShopInfoPanel::InitInfoPanel(int type, bool, bool iswindow, GameType gameType, bool isShopLoseShow) {
    // Asked while it closes (a tap through the shrinking panel onto the map): it would open again only to be
    // hidden by the close's end, leaving the mask over the menu.
    if (closing_) return;
    if (engine::Sequence* running = tweenSequence.Get(); running && running->IsActive()) {
        // Asked again while still opening (the locked pop-up's collect right after the panel came up): the
        // opening goes on, but the mask that the caller handed over comes below the panel again.
        PlaceMaskBelowPanel();
        return;
    }
    // Kept for OnBeginButtonClick, which copies it to the GameManager, and for the tutorial check
    // after the pop-up.
    curGameType = gameType;
    closing_ = false;
    SetActive(true);
    SetShown(foodPanel.Get(), false);
    SetShown(itemPanel.Get(), false);
    iswindowShow = iswindow;
    if (iswindow) NimSDK::Instance().FireBaseEvent("Window_Show", "");
    // FinishClose returns the items too, but Hide switches the panel off without doing so. Items
    // may therefore be left from last time and have to go before SetLevelData runs.
    ReturnLevelItems();
    // A box that was opening when the panel last closed left the blocker up; a fresh opening takes taps.
    SetShown(infoMask.Get(), false);
    SetShown(unlockLevel.Get(), false);
    PlaceMaskBelowPanel();
    MainMenuPanel::RecheckHold();
    SetShown(hit_Food.Get(), false);
    SetShown(hit_Tool.Get(), false);
    SetShown(giftBox.Get(), false);
    // Begin starts at scale zero and pops up on its own after the panel has. It is made
    // interactable again because starting a level turned it off.
    if (engine::Button* begin = beginBtn.Get()) {
        begin->GetNode().SetLocalScale(0.0f);
        begin->SetInteractable(true);
    }
    ResourcesManager& resources = ResourcesManager::Instance();
    // Picture and figure are replaced independently, each only if its resource is found. Without a
    // current chef both stay as they were.
    if (const ChefData* chef = ChefManager::Instance().curChefData()) {
        if (engine::Image* player = fullPlayer.Get())
            if (engine::Ref<engine::Sprite> sprite = resources.GetSprite(chef->man_Sanxing)) {
                player->SetSprite(sprite);
                player->SetNativeSize();
            }
        // The chef in person beside the badge.
        if (engine::Rig* figure = Tools::Find<engine::Rig>(fullScale.Get(), "Chef"); figure && !chef->spine_Pre.empty())
            if (engine::Ref<engine::RigData> data = resources.GetSkeletonData(chef->spine_Pre)) {
                figure->SetData(data);
                figure->SetAnimation(0, "idle3", true);
            }
    }
    GameManager& game = GameManager::Instance();
    const int shop = game.ShopLevel();
    if (engine::Image* title = titleShop.Get()) {
        const bool english = game.languageType() == LanguageType::English;
        // English uses the EN picture and every other language the CN one: restaurant 3 in English
        // asks for "shop3_title_EN".
        if (engine::Ref<engine::Sprite> sprite =
                resources.GetSprite(fmt::format("shop{}_title_{}", shop, english ? "EN" : "CN"))) {
            title->SetSprite(sprite);
            title->SetNativeSize();
        }
    }
    // The upgrade tabs are held back only while OpenedShop() is 1. The setting holds restaurant,
    // level and finished orders needed: 1, 3, 2 shows the tabs once level 3 of restaurant 1 has
    // two finished orders. A setting that can't be parsed or has fewer than three numbers leaves
    // them visible.
    bool upgradeTabs = true;
    if (game.OpenedShop() == 1) {
        const std::optional<std::vector<int>> gate =
            ParseIntList(GameData::Instance().GetGlableDateValue(UpgradeItemKey));
        if (gate && gate->size() >= 3)
            upgradeTabs = PlayerInfo::Instance().GetFinishOrde((*gate)[0], (*gate)[1]) >= (*gate)[2];
    }
    SetShown(btnShopFood.Get(), upgradeTabs);
    SetShown(btnShopItem.Get(), upgradeTabs);

    // The sequence is kept so that a second request can tell that the opening is still running,
    // and so that OnCloseClick can stop it. The levels and the tab are filled in only when the
    // pop-up ends.
    tweenSequence =
        &AnimTween::WindowPopUp(GetNode(), [self = engine::Ref<ShopInfoPanel>(*this), type, isShopLoseShow] {
            ShopInfoPanel* panel = self.Get();
            if (!panel) return;
            panel->SetLevelData();
            if (engine::Button* begin = panel->beginBtn.Get()) AnimTween::WindowPopUp(begin->GetNode());
            // Clears the tab left open last time, as the tab methods return at once when their own
            // flag is still set.
            panel->ToggleLVOpen = panel->ToggleFoodOpen = panel->ToggleItemOpen = false;
            // Type 1 opens the levels, 2 the food and 3 the items. Any other value opens no tab
            // and computes no hints.
            if (type == 3) {
                panel->ShowTabCheckmark(panel->btnShopItem.Get());
                panel->SetShopItemPanel();
                panel->GetShopUpgrade();
            } else if (type == 2) {
                panel->ShowTabCheckmark(panel->btnShopFood.Get());
                panel->SetShopFoodPanel();
                panel->GetShopUpgrade();
            } else if (type == 1) {
                panel->ShowTabCheckmark(panel->btnShopLevel.Get());
                panel->SetShopLevelPanel();
                panel->GetShopUpgrade();
            }
            // Has to come after GetShopUpgrade, which decides whether a hint is visible. Both
            // hints were hidden at the start of the opening, so one shown now belongs to this
            // opening.
            if (panel->curGameType == GameType::NormalGame && isShopLoseShow &&
                (IsShown(panel->hit_Food.Get()) || IsShown(panel->hit_Tool.Get())))
                GuideManager::Instance().CheckGuideData(GuideEventType::ShopInfoFailureTip, 0, 0, 0, 0, 0);
        });
}

void ShopInfoPanel::PlaceMaskBelowPanel() {
    GameMaskPanel* mask = GameMaskPanel::Instance();
    if (!mask) return;
    // The mask has to be a sibling of the panel before it can be ordered against it, so the parent
    // is changed first.
    if (mask->GetNode().Parent() != GetNode().Parent()) mask->SetMaskParent(GetNode().Parent());
    mask->PlaceBelow(GetNode());
    mask->ShowMask(MaskAlpha);
}

// Turns on the checkmark of the given tab and turns off the others. With null, all of them go off.
void ShopInfoPanel::ShowTabCheckmark(const engine::Button* open) {
    for (engine::Button* tab : {btnShopLevel.Get(), btnShopFood.Get(), btnShopItem.Get()})
        if (tab) SetShown(tab->GetNode().Find("Checkmark"), tab == open);
}

// --- tabs

void ShopInfoPanel::OnTypeListClick(const std::string& clickName) {
    SoundManager::Instance().Click();
    // Switches just the tween component, not the node: whether a hint is visible at all is decided
    // in ShowShopCommend. The hint of the opened tab rests while the other one keeps moving.
    auto wobble = [](GameTipsTween* hint, bool on) {
        if (hint) hint->SetEnabled(on);
    };
    if (clickName == LevelTypeName) {
        ShowTabCheckmark(btnShopLevel.Get());
        wobble(hit_Food.Get(), true);
        wobble(hit_Tool.Get(), true);
        SetShopLevelPanel();
    } else if (clickName == FoodTypeName) {
        ShowTabCheckmark(btnShopFood.Get());
        wobble(hit_Food.Get(), false);
        wobble(hit_Tool.Get(), true);
        SetShopFoodPanel();
    } else if (clickName == ItemTypeName) {
        ShowTabCheckmark(btnShopItem.Get());
        wobble(hit_Tool.Get(), false);
        wobble(hit_Food.Get(), true);
        SetShopItemPanel();
    }
    // Called after the tab has changed, because ShowShopCommend reads the Toggle flags to choose
    // between a mark in the list and a hint on the tab.
    GetShopUpgrade();
}

void ShopInfoPanel::SetShopLevelPanel() {
    // A tap on the open tab stops here, so the panels aren't switched and the list isn't centred
    // again.
    if (ToggleLVOpen) return;
    SetShown(lvPanel.Get(), true);
    SetShown(foodPanel.Get(), false);
    SetShown(itemPanel.Get(), false);
    SetShown(unlockObj.Get(), false);
    ToggleLVOpen = true;
    ToggleFoodOpen = ToggleItemOpen = false;
    GameManager& game = GameManager::Instance();
    bool centre = false;
    // Each flag is used up by one opening of the levels. If both are set, the food flag goes first
    // and the tool flag waits for the next time.
    if (game.ChackUpgradeFood) {
        game.ChackUpgradeFood = false;
        centre = true;
    } else if (game.ChackUpgradeTool) {
        game.ChackUpgradeTool = false;
        centre = true;
    }
    if (centre) {
        // Stops an earlier centring so that two routines don't move the list at the same time.
        StopRoutine(centreRoutine_);
        centreRoutine_ = StartRoutine(WaitNextTargt());
    }
}

void ShopInfoPanel::SetShopFoodPanel() {
    if (ToggleFoodOpen) return;
    SetShown(foodPanel.Get(), true);
    SetShown(lvPanel.Get(), false);
    SetShown(itemPanel.Get(), false);
    SetShown(unlockObj.Get(), false);
    ToggleFoodOpen = true;
    ToggleLVOpen = ToggleItemOpen = false;
    if (FoodPanelControl* list = foodPanelCtrl.Get()) {
        // Types 4 and 5 are the same ones CheckShopUpgrade counts as machines, so a hint on this
        // tab points to a row listed here. The list is rebuilt at each switch to the tab.
        list->SetPanel(GameData::Instance().GetShopUpgradeDatas(GameManager::Instance().ShopLevel()), {4, 5});
        list->Init();
    }
}

void ShopInfoPanel::SetShopItemPanel() {
    if (ToggleItemOpen) return;
    SetShown(itemPanel.Get(), true);
    SetShown(lvPanel.Get(), false);
    SetShown(foodPanel.Get(), false);
    SetShown(unlockObj.Get(), false);
    ToggleItemOpen = true;
    ToggleLVOpen = ToggleFoodOpen = false;
    if (FoodPanelControl* list = itemPanelCtrl.Get()) {
        // The types that CheckShopUpgrade does not count as machines. A type added to the table
        // needs a place both here or in the food list and in that test.
        list->SetPanel(GameData::Instance().GetShopUpgradeDatas(GameManager::Instance().ShopLevel()), {1, 2, 3, 6});
        list->Init();
    }
}

// --- upgrade hints

void ShopInfoPanel::GetShopUpgrade() {
    // Both results are computed afresh, since an upgrade bought in the meantime may have met the
    // old demand.
    targetUtensilsCommend.clear();
    targetIngredientsCommend.clear();
    const int shop = GameManager::Instance().ShopLevel();
    const GameData::List<Chapter>& rows = GameData::Instance().GetChapter(shop);
    const int opened = PlayerInfo::Instance().GetOpenedLv(shop);
    // One pass looks for the food tab's upgrades and one for the item tab's, so each tab can have
    // a hint of its own.
    for (const bool utensils : {true, false}) {
        std::string& out = utensils ? targetUtensilsCommend : targetIngredientsCommend;
        // Searches from the last row to the first and stops at the first unmet demand, so later
        // rows win. Rows above the opened level and those with "-1" make no demand.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            const Chapter* row = *it;
            if (!row || row->Level > opened || row->ShopUpgrade_level == "-1") continue;
            if (CheckShopUpgrade(row->ShopUpgrade_level, utensils, out)) break;
        }
    }
    ShowShopCommend();
}

// Puts the first entry of the wanted kind that the player hasn't reached into outstr and returns
// true. If the first entry wants machine 12 at level 2, which is reached, and the second wants
// machine 15 at level 3 while it stands at 1, the second is the result. If nothing is wanting,
// outstr ends empty.
bool ShopInfoPanel::CheckShopUpgrade(const std::string& target, bool isUtensils, std::string& outstr) {
    const int shop = GameManager::Instance().ShopLevel();
    std::string_view rest = target;
    while (!rest.empty()) {
        const size_t semi = rest.find(';');
        const std::string_view entry = rest.substr(0, semi);
        // The last entry has no semicolon: substr then takes all that is left, and the empty rest
        // ends the loop. A doubled semicolon yields an empty entry, which is skipped.
        rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        if (entry.empty()) continue;
        int group = 0, level = 0;
        const ShopUpgradeData* row =
            ParseIntPair(entry, group, level) ? GameData::Instance().GetShopUpgradeData(shop, group, level) : nullptr;
        // An entry that doesn't parse or has no table row ends the search of the whole cell, and
        // the caller goes on to an earlier row.
        if (!row) {
            outstr.clear();
            return false;
        }
        // With isUtensils true only types 4 and 5 qualify, with false only the others.
        const bool machine = row->type == 4 || row->type == 5;
        if (machine == isUtensils && PlayerInfo::Instance().GetMateriaLv(group) < level) {
            outstr = std::string(entry);
            return true;
        }
    }
    outstr.clear();
    return false;
}

void ShopInfoPanel::ShowShopCommend() {
    // Pairs each demand with its tab, so one loop serves both. The string is held by reference to
    // the member, which is fine as the array lives only during this call.
    struct Side {
        const std::string& commend;
        GameTipsTween* hint;
        bool tabOpen;
        engine::Node* panel;
    };
    const Side sides[] = {{targetUtensilsCommend, hit_Food.Get(), ToggleFoodOpen, foodPanel.Get()},
                          {targetIngredientsCommend, hit_Tool.Get(), ToggleItemOpen, itemPanel.Get()}};
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    for (const Side& side : sides) {
        int group = 0, level = 0;
        if (side.commend.empty() || !ParseIntPair(side.commend, group, level)) {
            // With no demand for this side, the hint from an earlier call has to be hidden.
            SetShown(side.hint, false);
            continue;
        }
        const int current = player.GetMateriaLv(group);
        if (current >= level) continue;
        // With the tab open, the mark goes on the row itself: group 12 is looked up as foodItem12.
        // The list must be filled by then, which is why the tab methods run first.
        if (side.tabOpen) {
            if (side.panel)
                SetShown(
                    side.panel->Find(fmt::format("ItemList/Viewport/Content/foodItem{}/ItemLvPanel/Commend", group)),
                    true);
            // Once true, the flag isn't changed here again, so the second side can't overwrite
            // what the first one found. The price comes from the row of the current level: with
            // the item at 1 and 3 demanded, the gold is compared with the row for level 1.
            if (!game.mIsNotEnoughCoin)
                if (const ShopUpgradeData* next =
                        GameData::Instance().GetShopUpgradeData(game.ShopLevel(), group, current))
                    game.mIsNotEnoughCoin = player.PlayerGold < next->upgrade_gold;
        } else if (side.hint) {
            // The tween is enabled as well, since opening this tab earlier switched it off.
            side.hint->SetEnabled(true);
            SetShown(side.hint, true);
        }
    }
}

// If both hints are visible the food tab is returned, and null if neither is.
engine::Node* ShopInfoPanel::HintedUpgradeTab() const {
    if (IsShown(hit_Food.Get()) && btnShopFood.Get()) return &btnShopFood->GetNode();
    if (IsShown(hit_Tool.Get()) && btnShopItem.Get()) return &btnShopItem->GetNode();
    return nullptr;
}

// --- closing, hiding, the back key

void ShopInfoPanel::OnCloseClick() {
    if (closing_) return;
    closing_ = true;
    SoundManager::Instance().Close();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    CloseChefToast();
    // An opening still under way is stopped first, so that two animations don't drive the same
    // node.
    if (engine::Sequence* running = tweenSequence.Get()) running->Kill();
    AnimTween::WindowPopDown(GetNode(), [self = engine::Ref<ShopInfoPanel>(*this)] {
        if (ShopInfoPanel* panel = self.Get()) panel->FinishClose();
    });
}

void ShopInfoPanel::FinishClose() {
    // Allows input and a new opening again; until now both were refused.
    closing_ = false;
    if (GameItemControl* boosters = gameItemCtrl.Get()) boosters->Close();
    ReturnLevelItems();
    SetActive(false);
    SetShown(giftBox.Get(), false);
    // Keeps the width and sets just the height to zero, so the scroll content doesn't retain the
    // size of the last level list.
    if (engine::Node* content = scrollRectContent.Get()) content->SetSizeDelta({content->SizeDelta().x, 0});
    // Follows SetActive(false), so that the panel already counts as closed; in InitInfoPanel the
    // same call follows the activation.
    MainMenuPanel::RecheckHold();
    if (MenuUIManager* menu = MenuUIManager::Instance()) menu->UnlockMainIcon();
}

// A passing hide, to be undone by Show: unlike a real close it leaves the mask, the level items,
// the boosters and the menu icons alone, so nothing has to be filled again.
void ShopInfoPanel::Hide() {
    if (closing_) return;
    closing_ = true;
    CloseChefToast();
    hiding_ = &AnimTween::WindowPopDown(GetNode(), [self = engine::Ref<ShopInfoPanel>(*this)] {
        if (ShopInfoPanel* panel = self.Get()) {
            panel->closing_ = false;
            panel->SetActive(false);
        }
    });
}

void ShopInfoPanel::Show() {
    // A pop-down still running would deactivate the panel at its end, after it had been shown
    // again. As its callback is cut off, closing_ is cleared by hand below.
    if (engine::Sequence* down = hiding_.Get()) down->Kill();
    closing_ = false;
    SetActive(true);
    AnimTween::WindowPopUp(GetNode());
}

void ShopInfoPanel::CloseChefToast() {
    if (ChefAndDaliyChangePanel* toast = ChefAndDaliyChangePanel::InMenu()) toast->Close();
}

void ShopInfoPanel::OnFrame(float) {
    if (closing_ || !IsActive()) return;
    const engine::Node& self = GetNode();
    // While the lives or gem panel is open beside this one, the back key isn't asked for here, so
    // a press can't close the panel behind them.
    if (SiblingOpen(self, MenuPanels::PhysicalPanel.path) || SiblingOpen(self, MenuPanels::UIBuyGemPanel.path)) return;
    if (!MenuUIManager::BackKeyFor(GetNode())) return;
    // While a box opens or a key flies the blocker is up: the press is swallowed, the animation runs on.
    if (infoMask.Get() && infoMask->ActiveSelf()) return;
    // The key-short window closes by itself first, taking the mask back to the panel.
    if (unlockLevel.Get() && unlockLevel->ActiveSelf()) {
        OnUnlockLevelCloseClick();
        return;
    }
    OnCloseClick();
}

// --- services to the upgrade lists

void ShopInfoPanel::UnlockPanel(bool, const ShopUpgradeData& upgradeData) {
    GameData& data = GameData::Instance();
    if (engine::Text* name = unlockName.Get()) name->SetText(data.GetLanguage(upgradeData.name_id));
    // The number replaces the {0} in the text: with unlock_conditions of 7, a 7 stands there.
    if (engine::Text* info = unlockInfo.Get())
        info->SetText(
            info_text::Fill(data.GetLanguage(UnlockInfoText), "{0}", std::to_string(upgradeData.unlock_conditions)));
}

// Keeps one upgrade row looking selected: the previous row is reset before the new one is marked,
// so choosing the same row twice leaves it selected. Null just clears the selection.
void ShopInfoPanel::ChangeSelectTarget(engine::Node* go) {
    auto look = [](engine::Node& row, bool selected) {
        row.SetLocalScale(1.0f);
        // Each part has two pictures, of which exactly one is on, so both are set together.
        for (const char* part : {"Cost", "Upgrade", "Lock"}) {
            SetShown(row.Find(fmt::format("ItemLvPanel/{}/NotSelect", part)), !selected);
            SetShown(row.Find(fmt::format("ItemLvPanel/{}/Select", part)), selected);
        }
        SetShown(row.Find("Selected"), selected);
    };
    if (engine::Node* previous = selectFoodGo.Get()) look(*previous, false);
    selectFoodGo = go;
    if (go) look(*go, true);
}

void ShopInfoPanel::SetSelectedItemControl(LVItemControl* control) {
    selectedItemControl_ = control;
}

// Searches the groups one by one and returns null for an unknown group. The pointer leads into
// mItemLevel, so use it at once and don't keep it across a change to that list.
const GameData::List<Chapter>* ShopInfoPanel::GroupRows(int group) const {
    for (const auto& [g, rows] : mItemLevel)
        if (g == group) return &rows;
    return nullptr;
}

}  // namespace ladle
