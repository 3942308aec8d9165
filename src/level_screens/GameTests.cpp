/*
 * Runs a debug panel that forces a win or loss, changes coins, gems, sprint points and items,
 * opens levels and tries out the ads. The first showing looks up the fields and binds the buttons;
 * later showings only refit the size. Handlers read the typed fields through WholeNumber, answer
 * bad input with a short message, and write directly to the shared GameManager, PlayerInfo and
 * kitchen objects. Forced results set the progress first, let the running level react, and then
 * slide the panel away.
 */
#include "level_screens/GameTests.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityShopLose.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "holiday/HalloweenMap.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "kitchen/ShopManager.h"
#include "menu/MainMenuPanel.h"
#include "menu/Map.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/NimSDK.h"
#include "store/FreeGemCoinPanel.h"

#include <fmt/format.h>

namespace ladle {

namespace {

// The panel's messages are the developers' own and read the same in every language.
constexpr const char* InGuide = "当前正在引导关卡，无法使用";
constexpr const char* NotInLevel = "不在游戏关卡，请在游戏关卡使用";
constexpr const char* AllEventsOpen = "所有活动餐厅关卡已经开启";
constexpr const char* BadItem = "输入不合法，重新输入";
constexpr const char* ItemAdded = "增加道具索引{0}，道具数量{1}成功";
constexpr const char* BadHolidayLevel = "输入关卡非法";
constexpr const char* BadUnlock = "输入店铺ID，关卡或组非法";
constexpr const char* ShopNotBuilt = "输入店铺未开发";
constexpr const char* BadOrder = "输入组不合法，范围1~3";
constexpr const char* ShopOpened = "解锁第{0}店铺成功";
constexpr const char* LevelOpened = "解锁第{0}店铺，第{1}关卡";
constexpr const char* OrderFinished = "解锁第{0}店铺，第{1}关卡，第{2}小节";
// A holiday progress out of range, and a holiday scene with no holiday running: language texts.
constexpr int HolidayOutOfRangeText = 40040;
constexpr int NoHolidayText = 40041;

constexpr int LastHolidayProgress = 24;  // the map's 25 checkpoints: progress 0 to 24 leaves one to play
constexpr int FirstOrder = 1;
constexpr int LastOrder = 3;
constexpr int ForcedEarn = 10;  // coins a forced win pays, whatever the level earned
constexpr float Slide = 0.3f;
constexpr float PanelMargin = 10;  // above the screen once hidden
constexpr float MessageGrow = 0.3f;
constexpr float MessageHold = 1;
constexpr const char* AdPage = "main";

// Coins and gems are kept as ordinary items under these ids, so ChangePropCount serves them as
// well as the item form.
constexpr int CoinsProp = 1;
constexpr int GemsProp = 2;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// A missing field and a text that is no number both come back empty, which lets callers tell a
// blank field from a typed 0.
std::optional<int> GameTests::WholeNumber(const engine::Ref<engine::InputField>& field) {
    const engine::InputField* input = field.Get();
    return input ? ParseInt(input->GetText()) : std::nullopt;
}

void GameTests::OnEnable() {
    // The debug button sizes the panel past the screen once made; every showing fits it to the screen again.
    GetNode().SetSize(engine::app().GetScreen().CanvasSize());
    // Binding a second time would add every handler again, and one click would then run it twice.
    if (!bound_) Bind();
}

void GameTests::Bind() {
    bound_ = true;
    engine::Node& root = GetNode();

    messageError = Tools::Find<engine::Text>(&root, "MessageError");
    unlockShopLevel = Tools::Find<engine::InputField>(&root, "UnLockLevel/Shop");
    unockLevel = Tools::Find<engine::InputField>(&root, "UnLockLevel/Level");
    unlockGroup = Tools::Find<engine::InputField>(&root, "UnLockLevel/Group");
    btnUnlock = Tools::Find<engine::Button>(&root, "UnLockLevel/UnLock");
    earnGold = Tools::Find<engine::InputField>(&root, "UnLockEarn/Gold");
    earnGem = Tools::Find<engine::InputField>(&root, "UnLockEarn/Gem");
    CookingSprint = Tools::Find<engine::InputField>(&root, "UnLockEarn/CookingSprint");
    btnEarnOk = Tools::Find<engine::Button>(&root, "UnLockEarn/btnOk");
    propIndex = Tools::Find<engine::InputField>(&root, "ChangeProp/PropIndex");
    propCount = Tools::Find<engine::InputField>(&root, "ChangeProp/PropCount");
    btnPropChangeOk = Tools::Find<engine::Button>(&root, "ChangeProp/btnOk");
    btnFreeCoin = Tools::Find<engine::Button>(&root, "Content/AD_FreeCoin");
    btnFreeGem = Tools::Find<engine::Button>(&root, "Content/AD_FreeGem");
    btnHasVideo = Tools::Find<engine::Button>(&root, "Content/AD_HasVideo");
    btnShowVideo = Tools::Find<engine::Button>(&root, "Content/AD_ShowVideo");
    btnHasInsert = Tools::Find<engine::Button>(&root, "Content/AD_HasINSERT");
    btnShowInsert = Tools::Find<engine::Button>(&root, "Content/AD_ShowINSERT");
    // The message text stays active but starts at scale 0, invisible until ShowMessageError grows
    // it.
    if (engine::Text* text = messageError.Get()) text->GetNode().SetLocalScale(0);

    // A button absent from the layout is skipped, so the rest of the panel still works without it.
    auto bind = [this](engine::Button* button, std::function<void()> handler) {
        if (button) button->onClick.Add(*this, std::move(handler));
    };
    bind(Tools::Find<engine::Button>(&root, "btnGameWin"), [this] { OnGameWinClick(); });
    bind(Tools::Find<engine::Button>(&root, "btnGameLose"), [this] { OnGameLoseClick(); });
    bind(Tools::Find<engine::Button>(&root, "btnUnlickAllActivity"), [this] { OnUnlickAllActivityShop(); });
    bind(Tools::Find<engine::Button>(&root, "btnClose"), [this] { OnCloseClick(); });
    bind(btnUnlock.Get(), [this] { OnGameUnlockClick(); });
    bind(btnEarnOk.Get(), [this] { OnGameEarnClick(); });
    bind(btnPropChangeOk.Get(), [this] { OnPropChangeOkClick(); });
    // The menu's panels and dialog are only in the menu scene; elsewhere these show nothing.
    bind(btnFreeCoin.Get(), [] {
        if (FreeGemCoinPanel* panel = FreeGemCoinPanel::Instance()) panel->OnShowPanel(2);
    });
    bind(btnFreeGem.Get(), [] {
        if (FreeGemCoinPanel* panel = FreeGemCoinPanel::Instance()) panel->OnShowPanel(3);
    });
    bind(btnHasVideo.Get(), [] {
        const bool ready = NimSDK::Instance().HasVideoAD(AdPage);
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowDialog(DialogType::TYPEONE, TrueFalse(ready));
    });
    bind(btnShowVideo.Get(), [] { NimSDK::Instance().ShowVideoAD(AdPage, {}); });
    bind(btnHasInsert.Get(), [] {
        const bool ready = NimSDK::Instance().HasAD(ADTYPE::ADTYPE_INSERT, AdPage);
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowDialog(DialogType::TYPEONE, TrueFalse(ready));
    });
    bind(btnShowInsert.Get(), [] { NimSDK::Instance().ShowAD(ADTYPE::ADTYPE_INSERT, AdPage); });

    for (engine::Button* ad : {btnHasVideo.Get(), btnShowVideo.Get(), btnHasInsert.Get(), btnShowInsert.Get()})
        if (ad) ad->GetNode().SetActive(true);
}

void GameTests::OnFrame(float) {
    if (GameManager::Instance().CheckGameRevert()) OnCloseClick();
}

// Shared by the close button and the back key. It does not slide the panel itself but hands the
// matter to GameManager; Leave is used after forced results.
void GameTests::OnCloseClick() {
    SoundManager::Instance().Close();
    GameManager::Instance().ActiveGameText();
}

// Moves the panel up by the canvas height plus the margin, for instance to 1090 on a canvas 1080
// high. The node is deactivated only when the slide completes, as doing it earlier would cut the
// movement off.
void GameTests::Leave() {
    engine::Node& root = GetNode();
    // The callback runs later and holds a Ref, not the bare node, so it can find out that the node
    // is gone by then.
    engine::Ref<engine::Node> self = root;
    const float hidden = engine::app().GetScreen().CanvasSize().y + PanelMargin;
    engine::Tw::Kill(root);  // a slide in still under way
    engine::Tw::LocalMoveY(root, hidden, Slide).SetOwner(*this).OnComplete([self] {
        if (engine::Node* node = self.Get()) node->SetActive(false);
    });
}

void GameTests::ShowMessageError(const std::string& messageStr) {
    engine::Text* text = messageError.Get();
    if (!text) return;
    engine::Node& node = text->GetNode();
    // Tweens left from an earlier message are stopped before the text and scale are reset, or they
    // would keep shrinking the new message.
    engine::Tw::Kill(node);
    text->SetText(messageStr);
    // Starts half as wide and with no height, so the line unfolds. The message is on screen for
    // 0.3 + 1 + 0.3 = 1.6 in all.
    node.SetLocalScale(engine::vec3(0.5f, 0, 0));
    engine::Tw::NewSequence(*this)
        .Append(engine::Tw::Scale(node, 1, MessageGrow))
        .AppendInterval(MessageHold)
        .Append(engine::Tw::Scale(node, 0, MessageGrow));
}

// --- forced results

void GameTests::OnGameWinClick() {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    // The tutorial state is read up front but refuses the click only inside a level; elsewhere the
    // answer is that this is no level.
    const bool inGuide = GuideManager::Instance().CheckGuideNode();
    if (game.CheckPlayGame()) {
        if (inGuide) return ShowMessageError(InGuide);
        if (ShopManager* shop = ShopManager::Instance(); shop && shop->chapter) {
            // The target count and the earnings must be in place before CheckGameWin, which judges
            // the level by the state it finds. Only the first target is filled in here.
            shop->targetNum = shop->chapter->Target_1_Num;
            shop->SetEarn(ForcedEarn);
            shop->CheckGameWin();
        }
        return Leave();
    }
    if (game.CheckActivityGame()) {
        if (inGuide) return ShowMessageError(InGuide);
        if (ActivityManager* activity = ActivityManager::Instance()) {
            if (activity->chapter) activity->targetNum = activity->chapter->Target_1_Num;
            ActivityUIManager* ui = ActivityUIManager::Instance();
            // If the UI reports a next-level condition above 0, the event's own counter and the
            // player's stored level both move up by one before the win is checked. The two are
            // raised together so that they stay in step.
            if (ui && ui->GetNextLevelCondition() > 0) {
                activity->IsNextLevel += 1;
                PlayerInfo& player = PlayerInfo::Instance();
                player.ActivityPlayerCurrentLevel = player.ActivityPlayerCurrentLevel + 1;
            }
            activity->CheckGameWin();
        }
        return Leave();
    }
    ShowMessageError(NotInLevel);
}

void GameTests::OnGameLoseClick() {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    const bool inGuide = GuideManager::Instance().CheckGuideNode();
    if (game.CheckPlayGame()) {
        // In the kitchen scene, other game types are ignored without a message and the panel stays
        // open.
        if (game.GameType != GameType::NormalGame && game.GameType != GameType::Holiday) return;
        if (inGuide) return ShowMessageError(InGuide);
        if (ShopManager* shop = ShopManager::Instance()) {
            // Uses the same check as a forced win, but with the progress set back to 0 so that the
            // target is not met.
            shop->targetNum = 0;
            shop->CheckGameWin();
        }
        return Leave();
    }
    if (game.CheckActivityGame()) {
        if (inGuide) return ShowMessageError(InGuide);
        if (ActivityManager* activity = ActivityManager::Instance()) {
            // The event kitchen takes another road than the normal one: CheckGameWin is not
            // called, and its lose panel is opened directly once the progress is 0.
            activity->targetNum = 0;
            activity->GamePauseRestart(true);
        }
        if (ActivityShopLose* lose = ActivityShopLose::Instance()) lose->InitGameLose(false);
        return Leave();
    }
    ShowMessageError(NotInLevel);
}

void GameTests::OnUnlickAllActivityShop() {
    SoundManager::Instance().Click();
    ShowMessageError(AllEventsOpen);
    // Nothing in this panel switches the flag off again.
    GameManager::Instance().UnlockAllActivity = true;
}

// --- coins, gems, sprint points and items

void GameTests::OnGameEarnClick() {
    SoundManager::Instance().Close();
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    // Outside the main scene this stays null: the stored amounts still change, but there are no
    // menu counters to redraw.
    MainMenuPanel* menu = game.CheckMainScene() ? MainMenuPanel::Instance() : nullptr;
    // The three fields are independent. A blank, unreadable or negative one is skipped silently
    // and the others still apply, so a single amount can be changed alone.
    if (std::optional<int> gold = WholeNumber(earnGold); gold && *gold >= 0) {
        player.ChangePropCount(CoinsProp, *gold);
        if (menu) menu->ChangePlayerCoin();
    }
    if (std::optional<int> gem = WholeNumber(earnGem); gem && *gem >= 0) {
        player.ChangePropCount(GemsProp, *gem);
        if (menu) menu->ChangePlayerGem();
    }
    if (std::optional<int> sprint = WholeNumber(CookingSprint); sprint && *sprint >= 0) {
        if (!game.CheckHolidayHalloween()) {
            // Sprint points are overwritten, not added to: typing 50 makes the progress 50
            // whatever it was.
            player.CookingSprintProgess = *sprint;
        } else if (const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData) {
            // Holiday points are stored under the id of the running holiday, so without one there
            // is nowhere to put them and the entry is dropped.
            player.SetHolidaSprintProgess(holiday->id, *sprint);
            if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckSprintRewardEffectShow();
        }
    }
}

void GameTests::OnPropChangeOkClick() {
    // Blank fields turn into 0. For the id that leads to the refusal below, while a count of 0 is
    // accepted.
    const int id = WholeNumber(propIndex).value_or(0);
    const int count = WholeNumber(propCount).value_or(0);
    // Item 0 is nothing at all: saving it would add a stock of no item.
    if (id <= 0 || count < 0) return ShowMessageError(BadItem);
    PlayerInfo::Instance().ChangePropCount(id, count);
    ShowMessageError(fmt::format(ItemAdded, id, count));
}

// --- unlocking

void GameTests::OnGameUnlockClick() {
    SoundManager::Instance().Click();
    // In the holiday scene only the first field is used, and it means the holiday progress instead
    // of a restaurant.
    if (GameManager::Instance().CheckHolidayHalloween()) return UnlockHolidayProgress();
    const std::optional<int> shop = WholeNumber(unlockShopLevel);
    const std::optional<int> level = WholeNumber(unockLevel);
    const std::optional<int> order = WholeNumber(unlockGroup);
    // A restaurant below 1 has no level table at all.
    if (!shop || !level || !order || *shop < 1) return ShowMessageError(BadUnlock);
    // The checks go from missing numbers to restaurant to order, and the first failure decides the
    // message: order 4 of an existing restaurant reports the order. The level has no range check
    // here; UnlockShopLevel looks for its row instead.
    if (*shop > GameManager::Instance().DevelopedShops()) return ShowMessageError(ShopNotBuilt);
    if (*order < FirstOrder || *order > LastOrder) return ShowMessageError(BadOrder);
    UnlockShopLevel(*shop, *level, *order);
}

void GameTests::UnlockHolidayProgress() {
    const std::optional<int> progress = WholeNumber(unlockShopLevel);
    if (!progress) return ShowMessageError(BadHolidayLevel);
    GameData& data = GameData::Instance();
    // Checked before the holiday itself, so an entry of 25 is reported as out of range even when
    // no holiday is running.
    if (*progress < 0 || *progress > LastHolidayProgress)
        return ShowMessageError(data.GetLanguage(HolidayOutOfRangeText));
    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    if (!holiday) return ShowMessageError(data.GetLanguage(NoHolidayText));
    PlayerInfo::Instance().SetHolidayShopProgess(holiday->id, *progress);
    // Progress counts finished checkpoints while the map is given the next one to play: 0 shows
    // checkpoint 1, and 24 shows checkpoint 25.
    if (HalloweenMap* map = HalloweenMap::Instance()) map->SetMapShowByProgess(*progress + 1);
}

void GameTests::UnlockShopLevel(int shop, int level, int order) {
    // Looks the row up before anything is written, so a refused entry leaves the progress as it
    // was. After that it opens the restaurant, the group, the keys and the level, fills in
    // everything earlier, and finishes with the requested order. Each message replaces the one
    // before, so the last one is what remains to be read.
    const auto& rows = GameData::Instance().GetChapter(shop);
    const Chapter* match = nullptr;
    for (const Chapter* row : rows)
        if (row && row->Level == level && row->Orde == order) match = row;
    // Without its row the order does not exist: finishing it would store progress the map can never show.
    if (!match) return ShowMessageError(BadUnlock);

    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    // The opened restaurant is only ever raised; unlocking a level in an earlier one must not
    // close those after it.
    if (shop > game.OpenedShop()) {
        game.SetOpenedShop(shop);
        // The map is rebuilt only in the main scene. Elsewhere only the stored value changes.
        if (game.CheckMainScene())
            if (Map* map = Map::Instance()) map->InitMapShop();
        ShowMessageError(fmt::format(ShopOpened, shop));
    }
    for (const Chapter* row : rows)
        if (row && row->Level == level && row->Orde == order) player.SetUnLockGroup(shop, row->Group);
    const int group = match->Group;

    // Counts the keys the player would have earned by now. For level 5, order 2, in a group that
    // also holds level 4 with three key orders, that is 3 from level 4 plus 2 from level 5, so 5.
    // Rows with CanGetkey at -1 give none.
    int keys = 0;
    for (const Chapter* row : rows) {
        if (!row || row->CanGetkey == -1) continue;
        const bool thisLevel = row->Level == level && row->Orde <= order;
        const bool earlierInGroup = row->Level < level && row->Group == group;
        if (thisLevel || earlierInGroup) ++keys;
    }
    player.SetGroupKey(shop, group, keys);
    player.SetOpenedLv(shop, level);
    ShowMessageError(fmt::format(LevelOpened, shop, level));
    // Every earlier level is done, and each earlier group holds the keys it needs.
    int lastGroup = group;
    for (int earlier = level - 1; earlier >= 1; --earlier) {
        player.SetFinishOrde(shop, earlier, LastOrder);
        for (const Chapter* row : rows) {
            // Walking down, a group is written once, at its highest earlier level. If levels 4 and
            // 5 share group 2 and levels 1 to 3 share group 1, unlocking level 5 skips level 4,
            // stores group 1's keys at level 3 and skips levels 2 and 1. The comparison relies on
            // a group's levels being consecutive.
            if (!row || row->Level != earlier || row->Orde != LastOrder || row->Group == lastGroup) continue;
            player.SetGroupKey(shop, row->Group, row->NeedKey);
            lastGroup = row->Group;
        }
    }
    // The requested level gets the typed order, not LastOrder: with order 2 its third order is
    // still left to play.
    player.SetFinishOrde(shop, level, order);
    ShowMessageError(fmt::format(OrderFinished, shop, level, order));
}

}  // namespace ladle
