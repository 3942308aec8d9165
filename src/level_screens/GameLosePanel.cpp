/*
 * Settles a lost level and then offers the ways out of it. InitGameLose opens the panel, fills in
 * the chef, targets, title and buttons, and then takes the life and sends the reports;
 * ActiveGameLose only opens the panel, so coming back from another panel charges nothing. Which
 * buttons are active doubles as state: the layout and the upgrade shortcut read it back, so
 * visibility has to be decided before LayOutButtons runs. The exits that load a scene first set
 * LoadingInsertAdType on the shared GameManager.
 */
#include "level_screens/GameLosePanel.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/GameData.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BoosterSlots.h"
#include "level_screens/QuickStartPanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/PhysicalPanel.h"

#include <fmt/format.h>
#include <charconv>
#include <string>
#include <vector>

namespace ladle {

namespace {
constexpr int LevelText = 1020;
constexpr int UpgradeFoodText = 10144;
constexpr int UpgradeToolText = 10145;
constexpr int HolidayLevelText = 12065;
constexpr const char* MenuScene = "002-GameMenu";
constexpr const char* HolidayScene = "006-HolidayHolloween";
constexpr const char* LoseClip = "shibai";

bool IsHoliday() {
    return GameManager::Instance().GameType == GameType::Holiday;
}

const Chapter* LevelChapter() {
    ShopManager* shop = ShopManager::Instance();
    return shop ? shop->chapter : nullptr;
}

/// The restaurant, level and order of the level just played, for the level reports.
std::vector<int> LevelValues() {
    // Without a chapter the level and order are 0, so the result still holds three entries and
    // callers can index it without checking.
    const Chapter* chapter = LevelChapter();
    return {GameManager::Instance().ShopLevel(), chapter ? chapter->Level : 0, chapter ? chapter->Orde : 0};
}

// Reads the leading digits only: "12a" gives 12, while an empty text, a leading space or a number
// too large for int leaves the initial 0.
int ToInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The holiday title puts its own space before the number, so trailing spaces in the translated
// label would widen the gap.
std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

void ShowButton(engine::Button* button, bool on) {
    if (button) button->GetNode().SetActive(on);
}
}  // namespace

GameLosePanel* GameLosePanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "GameLosePanel", "Get GameLose Panel Is Null");
}

void GameLosePanel::OnCreate() {
    engine::Node& root = GetNode();
    levelInfo = Tools::Find<engine::Text>(&root, "LevelInfo");
    loseTarget = root.Find("LoseTarget");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    stormInfo = Tools::Find<engine::Text>(&root, "btnStorm/Text");
    Oldfogey = Tools::Find<engine::Rig>(&root, "Oldfogey");
    upgradeKitchenTool = root.Find("btnStorm/Content/UpgradeKitchenTool");
    upgradeKitchenFood = root.Find("btnStorm/Content/UpgradeKitchenFood");
    btnReplay = Tools::Find<engine::Button>(&root, "btnReplay");
    btnStorm = Tools::Find<engine::Button>(&root, "btnStorm");
    btn_HolidayReplay = Tools::Find<engine::Button>(&root, "btn_HolidayReplay");
    Btn_HolidayQuiye = Tools::Find<engine::Button>(&root, "Btn_HolidayQuite");
    btnQuickStart = Tools::Find<engine::Button>(&root, "btnQuickStart");

    if (engine::Rig* chef = Oldfogey.Get()) chef->Initialize(true);
    if (engine::Button* b = btnStorm.Get()) window_.Bind(b, *this, [this] { OnGameStormClick(); });
    // Both replay buttons share one handler, which tells them apart by the captured pointer.
    for (engine::Button* b : {btnReplay.Get(), btn_HolidayReplay.Get()})
        if (b) window_.Bind(b, *this, [this, b] { OnGameReplayClick(b); });
    for (engine::Button* b : {Btn_HolidayQuiye.Get(), btnClose.Get()})
        if (b) window_.Bind(b, *this, [this, b] { OnClose(b); });
    if (engine::Button* b = btnQuickStart.Get()) window_.Bind(b, *this, [this] { OnQuickStartClick(); });
    // The places are read once, before LayOutButtons ever moves a button. Reading them again later
    // would take shifted heights as the originals and let the column drift with each loss. A
    // missing button leaves its place at 0.
    const engine::Button* column[] = {btnReplay.Get(), btnQuickStart.Get(), btnStorm.Get()};
    for (int i = 0; i < 3; ++i)
        if (column[i]) columnY_[i] = column[i]->GetNode().LocalPosition().y;
}

// The advice is stored nowhere but in the active flag of this picture. ActiveSelf is asked of the
// node alone, and a missing picture reads as false, the other kind of upgrade.
bool GameLosePanel::isUpgradeFood() const {
    const engine::Node* food = upgradeKitchenFood.Get();
    return food && food->ActiveSelf();
}

// The "food" shortcut opens the info panel's first upgrade tab, which lists the machines (upgrade types 4 and 5):
// its words and picture say machines, the other shortcut's say dishes.
void GameLosePanel::SetIsUpgradeFood(bool food) {
    if (engine::Text* t = stormInfo.Get())
        t->SetText(GameData::Instance().GetLanguage(food ? UpgradeFoodText : UpgradeToolText));
    if (engine::Node* n = upgradeKitchenFood.Get()) n->SetActive(food);
    if (engine::Node* n = upgradeKitchenTool.Get()) n->SetActive(!food);
}

bool GameLosePanel::isHolidayShow() const {
    const engine::Button* replay = btn_HolidayReplay.Get();
    const engine::Button* quit = Btn_HolidayQuiye.Get();
    return replay && quit && replay->GetNode().ActiveSelf() && quit->GetNode().ActiveSelf();
}

// The shortcut is only ever hidden here, not shown: for a normal level ShowUpgradeShortcut has
// already decided whether it appears, and switching it on would override that.
void GameLosePanel::SetIsHolidayShow(bool holiday) {
    ShowButton(btn_HolidayReplay.Get(), holiday);
    ShowButton(Btn_HolidayQuiye.Get(), holiday);
    ShowButton(btnReplay.Get(), !holiday);
    if (holiday) ShowButton(btnStorm.Get(), false);
}

void GameLosePanel::InitGameLose() {
    ChefManager::Instance().OutGameClear();
    ShopManager* shop = ShopManager::Instance();
    if (shop) {
        // Achievements 7 to 9 are touched only if the matching flag of this run is still set; 10
        // and 11 are handled on every loss.
        if (shop->gameRunGuest) shop->CheckAchievementData(7, true);
        if (shop->gameNotBurnFood) shop->CheckAchievementData(8, true);
        if (shop->gameNotDiscard) shop->CheckAchievementData(9, true);
        shop->CheckAchievementData(10, true);
        shop->CheckAchievementData(11, true);
    }
    ActiveGameLose();
    SoundManager::Instance().PlayShopOver(false);

    GameManager& game = GameManager::Instance();
    const bool holiday = IsHoliday();
    // Has to come before SetIsHolidayShow and LayOutButtons, which build on the shortcut's state.
    if (game.GameType == GameType::NormalGame) ShowUpgradeShortcut();

    if (engine::Rig* chef = Oldfogey.Get()) {
        const ChefData* data =
            holiday ? HolidayManager::Instance().Cur_ChefData : ChefManager::Instance().curChefData();
        // New skeleton data needs the forced Initialize that follows before a clip can be set on
        // it. Without chef data the rig keeps the skeleton it has and still plays the clip, once
        // and without looping.
        if (data) chef->SetData(ResourcesManager::Instance().GetSkeletonData(data->lose_HeadSpine));
        chef->Initialize(true);
        chef->SetAnimation(0, LoseClip, false);
    }
    DrawTargets();
    const Chapter* chapter = LevelChapter();
    // A first target of type 1 selects the "food" shortcut; any other type, or no chapter, selects
    // the other one.
    SetIsUpgradeFood(chapter && chapter->Target_1 == 1);
    SetIsHolidayShow(holiday);
    // Runs after the three visibility decisions because it looks at which buttons are active to
    // choose between two and three places.
    LayOutButtons();

    const GameData& data = GameData::Instance();
    if (engine::Text* t = levelInfo.Get()) {
        if (holiday) {
            const auto* checkpoint = HolidayManager::Instance().CurHoliday_CheckpointData;
            t->SetText(
                fmt::format("{0} {1}", TrimRight(data.GetLanguage(HolidayLevelText)), checkpoint ? checkpoint->id : 0));
        } else if (chapter) {
            // The placeholder is replaced by hand, three characters for "{0}": level 3, order 2
            // puts "3-2" in its place. A translation without the placeholder gets the number
            // appended after a space, so the level is shown either way.
            std::string line = data.GetLanguage(LevelText);
            const std::string number = fmt::format("{0}-{1}", chapter->Level, chapter->Orde);
            if (const size_t at = line.find("{0}"); at != std::string::npos)
                line.replace(at, 3, number);
            else
                line += " " + number;
            t->SetText(line);
        }
    }

    PlayerInfo::Instance().isTaskKill = false;
    game.GameIsWin = false;
    game.IsActivityShopFinsh = false;
    // The life goes now, not on replay. A player who has just lost the last one therefore meets
    // the Life check in OnGameReplayClick and is sent to the lives panel.
    if (!holiday) game.ReduceLife(1);

    const std::vector<int> values = LevelValues();
    NimSDK& sdk = NimSDK::Instance();
    sdk.UMGameLevel(UMENGLEVELTYPE::FAIL, fmt::format("{}_{}_{}", values[0], values[1], values[2]));
    // Holiday levels send the general fail report above but not the per-level lose event or the
    // guide step below.
    if (holiday) return;
    sdk.FireBaseEventByParam("LoseLevel_{0}_{1}_{2}", values);
    // The guide step is reported only for a loss in restaurant 1, level 7, order 2.
    if (values == std::vector<int>{1, 7, 2}) PlayerInfo::Instance().SetGuideFireBaseEvent("New_58_Finish");
}

// Holds the shortcut back only while the opened restaurant number is exactly 1. Upgrade_item then
// names a restaurant, level and order: with "1,4,2" the button appears once level 4 of restaurant
// 1 has at least order 2 finished.
void GameLosePanel::ShowUpgradeShortcut() {
    GameManager& game = GameManager::Instance();
    if (game.OpenedShop() != 1) {
        ShowButton(btnStorm.Get(), true);
        return;
    }
    const std::vector<std::string> item =
        Tools::StringSplit(GameData::Instance().GetGlableDateValue("Upgrade_item"), ",");
    // An incomplete setting is logged and the shortcut shown, since indexing the missing parts
    // would read past the end.
    if (item.size() < 3) {
        engine::Log::Error("Upgrade_item wants a restaurant, a level and an order");
        ShowButton(btnStorm.Get(), true);
        return;
    }
    if (PlayerInfo::Instance().GetFinishOrde(ToInt(item[0]), ToInt(item[1])) >= ToInt(item[2])) {
        ShowButton(btnStorm.Get(), true);
        return;
    }
    ShowButton(btnStorm.Get(), false);
}

// Three buttons stand in the column's three places. Without a third (no upgrade shortcut yet) replay and quick
// restart each move down by half a place, so that the two stand together in the middle of the column.
void GameLosePanel::LayOutButtons() {
    const auto shown = [](const engine::Button* b) { return b && b->GetNode().ActiveSelf(); };
    // The holiday's way back fills the same third place as the shortcut, so either one keeps the
    // full column.
    const bool third = shown(btnStorm.Get()) || shown(Btn_HolidayQuiye.Get());
    const auto place = [](engine::Button* b, float y) {
        if (!b) return;
        engine::Node& node = b->GetNode();
        const engine::vec3 at = node.LocalPosition();
        node.SetLocalPosition(engine::vec3(at.x, y, at.z));
    };
    // With places at 300, 100 and -100, two buttons stand at (300 + 100) / 2 = 200 and (100 - 100)
    // / 2 = 0, centred on the middle place and still 200 apart.
    const float first = third ? columnY_[0] : (columnY_[0] + columnY_[1]) / 2;
    // Both replay buttons get the same height, as SetIsHolidayShow leaves just one of them active.
    place(btnReplay.Get(), first);
    place(btn_HolidayReplay.Get(), first);
    place(btnQuickStart.Get(), third ? columnY_[1] : (columnY_[1] + columnY_[2]) / 2);
}

void GameLosePanel::DrawTargets() {
    const Chapter* chapter = LevelChapter();
    engine::Node* holder = loseTarget.Get();
    if (!chapter || !holder) return;
    ShopManager* shop = ShopManager::Instance();
    // The progress text reads as reached over wanted, for instance "7/10"; without a shop the
    // reached part is 0.
    BoosterSlots::ShowTargets(holder->Find("LoseTargetItem1"), holder->Find("LoseTargetItem2"), *chapter,
                              fmt::format("{}/{}", shop ? shop->targetNum : 0, chapter->Target_1_Num));
}

void GameLosePanel::ActiveGameLose() {
    engine::Node& root = GetNode();
    // A return while the panel still closes cancels that closing, which would hide it again.
    window_.Open(root);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetSiblingIndex(root.SiblingIndex() - 1);
}

void GameLosePanel::PopDown() {
    window_.Close(GetNode());
}

void GameLosePanel::OnGameReplayClick(engine::Button* sender) {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    NimSDK& sdk = NimSDK::Instance();
    // Any sender other than btnReplay takes the holiday path, which asks for no life.
    if (sender == btnReplay.Get()) {
        sdk.FireBaseEvent("Replay_Click", "");
        // Returning here leaves the selected items untouched and reports no level start, because
        // no level begins. This panel closes first so that the lives panel does not open on top of
        // it.
        if (PlayerInfo::Instance().Life <= 0) {
            PopDown();
            GameUIManager* ui = GameUIManager::Instance();
            if (PhysicalPanel* lives = ui ? ui->GetPanelInstance<PhysicalPanel>("PhysicalPanel") : nullptr)
                lives->InitPhysicalPanel();
            return;
        }
        sdk.FireBaseEventByParam("StartLevel_{0}_{1}_{2}", LevelValues());
        // Cleared before the kitchen loads, so that the items selected for the lost try are not
        // carried into a plain replay.
        game.SelectPropIds.clear();
        game.LoadingInsertAdType = InsertAdType::GameLose;
        SceneName::LoadGame(SceneName::GetGameShop());
        return;
    }
    game.SelectPropIds.clear();
    const auto* checkpoint = HolidayManager::Instance().CurHoliday_CheckpointData;
    const int id = checkpoint ? checkpoint->id : 0;
    sdk.FireBaseParamEvent("StartLevel_festivals", std::to_string(id), false);
    if (id == 1) sdk.GACustomEvent(fmt::format("StartLevel_festivals_{}", 1));
    game.LoadingInsertAdType = InsertAdType::HolidayLose;
    SceneName::LoadGame(SceneName::GetGameShop());
}

// The close button and the holiday's way back both end here, but only the close button is reported
// as a click.
void GameLosePanel::OnClose(engine::Button* sender) {
    if (sender == btnClose.Get()) NimSDK::Instance().FireBaseEvent("LoseClose_Click", "");
    OnGameCloseClick();
}

// Also reached by the back key through OnFrame. Every game type other than NormalGame returns to
// the holiday scene.
void GameLosePanel::OnGameCloseClick() {
    SoundManager::Instance().Close();
    GameManager& game = GameManager::Instance();
    game.GameContinue = true;
    if (game.GameType == GameType::NormalGame) {
        game.LoadingInsertAdType = InsertAdType::GameLose;
        SceneName::LoadGame(MenuScene);
    } else {
        game.LoadingInsertAdType = InsertAdType::HolidayLose;
        SceneName::LoadGame(HolidayScene);
    }
}

void GameLosePanel::OnGameStormClick() {
    SoundManager::Instance().Click();
    NimSDK::Instance().FireBaseEvent("LevelUp_Click", "");
    GameManager& game = GameManager::Instance();
    const bool food = isUpgradeFood();
    // The two flags are set as opposites, before the menu scene loads, so exactly one kind of
    // upgrade is asked for and a value from an earlier visit cannot linger.
    game.ChackUpgradeFood = food;
    game.ChackUpgradeTool = !food;
    game.LoadingInsertAdType = InsertAdType::GameLose;
    SceneName::LoadGame(MenuScene);
}

void GameLosePanel::OnQuickStartClick() {
    SoundManager::Instance().Click();
    PopDown();
    if (QuickStartPanel* quick = QuickStartPanel::Instance()) quick->InitQuickStart();
}

void GameLosePanel::OnFrame(float) {
    // While the panel is closing the back key is not even polled; otherwise a press during the
    // move to the lives panel or quick restart would leave the level.
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnGameCloseClick();
}

}  // namespace ladle
