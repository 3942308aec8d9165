/*
 * Prepares a restaurant level and starts play in it. SetUp fetches the rows for the game type,
 * turns them into clock and energy values, then initialises the HUD before the customers; it hands
 * over to ShopStart, or pauses the level behind the privacy notice. ShopStart relies on the
 * chapter and remaining time that SetUp stored, and readies the stations before it applies the
 * chosen boosters. Pausing, unlock checks and the lookup of tutorial targets read the same shared
 * state during play.
 */
#include "kitchen/ShopManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestManager.h"
#include "kitchen/LevelRoutines.h"
#include "level_screens/BuyPropPanel.h"
#include "menu/PrivacyPolicyPanel.h"
#include "platform_bridge/NimSDK.h"

#include <array>
#include <charconv>
#include <utility>

namespace ladle {

namespace {

// The whole text has to be one number: "12" gives 12, while "12s", " 12", an empty text or a value
// too large for an int gives the fallback, silently.
int ParseInt(const std::string& text, int fallback) {
    int value = fallback;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// As strict as ParseInt, but a bad text is logged and counts as 0; "1.5x" does not pass as 1.5.
float ParseFloat(const std::string& text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("Chapter: \"{}\" is not a number", text);
        return 0;
    }
    return value;
}

/// The analytics event of the chef in a normal level, of the chef in a holiday level and its parameter.
struct ChefEvent {
    int id;
    const char* normal;
    const char* holiday;
    const char* param;
};
// The parameter does not follow from the id (100 sends "1", 200 sends "2", 101 sends "5"), so a
// new chef needs a row of its own here.
constexpr std::array<ChefEvent, 9> ChefEvents{{
    {100, "Chef_Steve_used", "FestivalSteve_Choose", "1"},
    {101, "Chef_Amy_used", "FestivalAmy_Choose", "5"},
    {102, "Chef_Peter_used", "FestivalPeter_Choose", "6"},
    {103, "Chef_Justin_used", "FestivalJustin_Choose", "7"},
    {104, "Chef_Anthony_used", "FestivalAnthony_Choose", "8"},
    {105, "Chef_Green_used", "FestivalGreen_Choose", "9"},
    {200, "Chef_Charlotte_used", "FestivalCharlotte_Choose", "2"},
    {201, "Chef_Jojo_used", "FestivalJojo_Choose", "3"},
    {202, "Chef_Robot_used", "FestivalRobot_Choose", "4"},
}};

// Null for a chef without a row; ShopStart then sends no chef event at all.
const ChefEvent* FindChefEvent(int chefId) {
    for (const ChefEvent& e : ChefEvents)
        if (e.id == chefId) return &e;
    return nullptr;
}

}  // namespace

// The remembered driver counts only while its node belongs to the current scene, so after a scene
// change the search runs again. A failed search stores null, which means that the next call
// searches and logs once more.
ShopManager* ShopManager::Instance() {
    engine::Scene& scene = engine::app().Scenes().Current();
    if (ShopManager* cached = _instance.Get(); cached && cached->GetNode().GetScene() == &scene) return cached;
    ShopManager* shop = scene.FindOfType<ShopManager>(true);
    _instance = shop;
    if (!shop) engine::Log::Error("Get Shop Manager Is Null");
    return shop;
}

// The field is written before the event goes out, so a listener that asks IsPaused() already gets
// the new answer.
void ShopManager::GamePauseRestart(bool isGamePaused) {
    GamePause = isGamePaused;
    GamePauseEvent.Invoke(isGamePaused);
}

void ShopManager::OnCreate() {
    // The provider looks the driver up at each call instead of capturing this one, so it follows
    // scene changes and gives an empty list where no driver exists.
    Live().kitchen.ShopFoodDatas.Set([] {
        ShopManager* shop = engine::app().Scenes().Current().FindOfType<ShopManager>(true);
        return shop ? shop->FoodDatas : GameData::List<FoodData>{};
    });
    // A replacement set before creation is kept.
    if (!pointerPressed) pointerPressed = [] { return engine::app().Events().PointerPressedThisFrame(); };
}

// The scene's roots are adopted one by one, the HUD after the level root: the set-up waits for all of them.
void ShopManager::OnStart() {
    SetUp();
}

void ShopManager::SetUp() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    GameData& data = GameData::Instance();
    ChefManager::Instance().LevelSetUpClear();

    InitMachineTools();
    player.isTaskKill = true;

    GameUIManager* hud = GameUIManager::Instance();
    level_routines::FitScreen(*this, hud);
    // Both pictures must be found before SetShopBg, which passes them on to be filled.
    rawimg_Bg = Find<engine::Image>("BackGround");
    rawimg_Desk = Find<engine::Image>("Desktop");
    SetShopBg();

    game.CollectionKey = 0;
    HolidayManager& holiday = HolidayManager::Instance();
    // Depends on a holiday being current, not on the game type, so HolidayLook() can be true in a
    // normal level too.
    if (holiday.CurrentHolidayData) CurHolidayData = holiday.CurrentHolidayData;

    if (game.GameType == GameType::NormalGame) {
        chapter = data.GetChapter(game.ShopLevel(), game.Checkpoint);
        FoodDatas = data.GetAllFoodData(game.ShopLevel());
        shopUpgradeDatas = data.GetShopUpgradeDatas(game.ShopLevel());
    } else if (game.GameType == GameType::Holiday) {
        const int shopLevel = holiday.HolidayShopLevel();
        // The callback writes the group levels it is handed into the player's holiday progress,
        // before the holiday's food and upgrade rows are fetched below.
        level_routines::ApplyIngredientLevels(
            data.GetLastChapter(shopLevel, holiday.HolidayShopOrder()),
            [&player](int group, int level) { player.SetHolidayMateriaLv(group, level); });
        chapter = data.GetChapter(shopLevel, holiday.HolidayShopOrder());
        FoodDatas = data.GetHolidayFoodDatas(shopLevel);
        shopUpgradeDatas = data.GetHolidayUpgradeDatas(shopLevel);
    }
    // The steps below read through the chapter. Stopping here leaves the level without clock, HUD
    // values or customers, and play does not start.
    if (!chapter) {
        engine::Log::Error("Can not Chapter Data");
        return;
    }

    Chapter_Target = level_routines::ReadConstraints(*chapter, ChepterTargetIdList);

    // An unreadable energy interval becomes 0 with a log line; an unreadable starting energy
    // becomes 0 without one.
    timeAddEnergy = ParseFloat(chapter->time_energy);
    allEnergy = ParseInt(chapter->EnergyInitial, 0);
    gameRestTime = static_cast<float>(chapter->ColdDown);

    if (hud) hud->Init();
    if (GuestManager* guests = engine::app().Scenes().Current().FindOfType<GuestManager>(true)) guests->Init();
    WarmEffects();

    // On iOS play starts without asking. Elsewhere a player who has not agreed gets a paused
    // level, and ShopStart is left for after the agreement.
    if (player.IsAgreenPrivacyPolicy || NimSDK::Instance().platformType == PlatformType::iOS) {
        ShopStart();
        return;
    }
    GamePauseRestart(true);
    engine::Node* privacy = hud ? hud->GetNode().Find("PrivacyPolicyPanel") : nullptr;
    if (PrivacyPolicyPanel* panel = privacy ? privacy->Get<PrivacyPolicyPanel>() : nullptr)
        panel->Show(true);
    else
        engine::Log::Error("Get Panel Instance Is Null: PrivacyPolicyPanel");
}

void ShopManager::WarmEffects() {
    level_routines::WarmEffects({"Combo", "Automatic", "TrashText", "RefreshEnergy1", "RefreshEnergy2"});
}

// The picture id comes from the holiday checkpoint's Chapter or from the normal shop level, and
// stays 0 when neither applies. The holiday flag passed to the loader is separate: it only says
// that a holiday is current.
void ShopManager::SetShopBg() {
    GameManager& game = GameManager::Instance();
    HolidayManager& holiday = HolidayManager::Instance();
    int id = 0;
    if (game.GameType == GameType::Holiday && holiday.CurHoliday_CheckpointData)
        id = holiday.CurHoliday_CheckpointData->Chapter;
    else if (game.GameType == GameType::NormalGame)
        id = game.ShopLevel();
    shopBgData_ = GameData::Instance().GetShopBgDataById(id);
    level_routines::LoadPictures(shopBgData_, holiday.CurrentHolidayData != nullptr, rawimg_Bg.Get(),
                                 rawimg_Desk.Get());
}

void ShopManager::ShopStart() {
    GameManager& game = GameManager::Instance();
    // Guards the call that comes from the privacy notice, since SetUp may have ended early without
    // a row.
    if (!chapter) return;
    if (game.GameType == GameType::NormalGame)
        GuideManager::Instance().CheckGuideData(GuideEventType::LevelStart, game.ShopLevel(), chapter->Level,
                                                chapter->Orde, 0, 0);
    if (GameUIManager* hud = GameUIManager::Instance()) hud->GameProgress(2, static_cast<int>(gameRestTime), false);
    trash = Find<engine::Image>("Content/Trash/Cover");

    // A slot that this restaurant leaves unset goes in as null, so the position in the list still
    // matches the field's number.
    InitStations(
        {machineController1.Get(), machineController2.Get()},
        {machineTools1.Get(), machineTools2.Get(), machineTools3.Get(), machineTools4.Get(), machineTools5.Get(),
         machineTools6.Get(), machineTools7.Get(), machineTools8.Get(), machineTools9.Get()});

    PlayerInfo& player = PlayerInfo::Instance();
    // Boosters come after the stations, because a restaurant's overrides of these operations may
    // act on its machines.
    for (int id : {11, 12, 13, 14}) {
        // A booster that was not chosen is neither applied nor charged nor counted as an
        // achievement.
        if (!game.CheckUseProp(id)) continue;
        switch (id) {
            case 11:
                PropThermostat(true);
                break;
            case 12:
                PropDoubleIntegral(true);
                break;
            case 13:
                PropFastCooker(true);
                break;
            // Only 14 can arrive here, as the list above holds four ids. The second argument marks
            // the service as coming from the booster rather than from a chef buff.
            default:
                PropAutomaticService(true, true);
                break;
        }
        player.SetPropNum(id, -1);
        TaskManager::Instance().CheckAchievement(1, id, 1);
    }

    NimSDK& sdk = NimSDK::Instance();
    // The two modes keep their chef in different places. A normal level sends one event; a holiday
    // level sends a shared event with the chef's parameter and then the chef's own: chef 201 gives
    // FestivalChef_Choose with "3", then FestivalJojo_Choose.
    if (game.GameType == GameType::NormalGame) {
        const ChefData* chef = ChefManager::Instance().curChefData();
        if (const ChefEvent* e = chef ? FindChefEvent(chef->id) : nullptr) sdk.FireBaseEvent(e->normal, "");
    } else if (game.GameType == GameType::Holiday) {
        const ChefData* chef = HolidayManager::Instance().Cur_ChefData;
        if (const ChefEvent* e = chef ? FindChefEvent(chef->id) : nullptr) {
            sdk.FireBaseParamEvent("FestivalChef_Choose", e->param, false);
            sdk.GACustomEvent(e->holiday);
        }
    }
}

// Restaurants override this and run this body for the flag and the event. The event goes out for
// switching off as well, and only the flag is set when there is no chapter.
void ShopManager::PropDoubleIntegral(bool on) {
    doubleIntegral = on;
    if (chapter)
        NimSDK::Instance().FireBaseEventByParam("PropsLevel_{0}_{1}_{2}",
                                                {GameManager::Instance().ShopLevel(), chapter->Level, chapter->Orde});
}

// Sends the same event name as PropDoubleIntegral, so the event does not tell the two boosters
// apart.
void ShopManager::PropThermostat(bool on) {
    thermostat = on;
    if (chapter)
        NimSDK::Instance().FireBaseEventByParam("PropsLevel_{0}_{1}_{2}",
                                                {GameManager::Instance().ShopLevel(), chapter->Level, chapter->Orde});
}

bool ShopManager::IsUnLock(int group, int level) const {
    GameManager& game = GameManager::Instance();
    GameData& data = GameData::Instance();
    if (game.GameType == GameType::NormalGame) {
        // A group with no row at that level is not unlocked: there is nothing to play with. Otherwise the group
        // is there once its first level is: a row's condition is the opened level from which the step after it
        // can be bought, so a level bought early never takes the machine out of the kitchen.
        const ShopUpgradeData* row = data.GetShopUpgradeData(game.ShopLevel(), group, level);
        // Example: level 3 has condition 12, level 1 has condition 4 and the player has opened
        // level 5. The first level's row replaces the other, 4 <= 5 holds, and the group is
        // unlocked.
        const ShopUpgradeData* first = data.GetShopUpgradeData(game.ShopLevel(), group, 1);
        if (row && first) row = first;
        return row && row->unlock_conditions <= PlayerInfo::Instance().GetOpenedLv(game.ShopLevel());
    }
    if (game.GameType == GameType::Holiday) {
        HolidayManager& holiday = HolidayManager::Instance();
        // Holiday rows are judged by their own level's condition against the holiday order,
        // without falling back on the first level.
        const ShopUpgradeData* row = data.GetHolidayUpgradeData(holiday.HolidayShopLevel(), group, level);
        return row && row->unlock_holiday_conditions <= holiday.HolidayShopOrder();
    }
    // Other game types have no unlock conditions here.
    return true;
}

// Ids 5 to 10 and 34 are looked up under the HUD, 33 is whatever guideTarget holds now, and the
// rest take a table path searched below the level root. A missing HUD, panel or path gives null,
// so callers have to check.
engine::Node* ShopManager::GetUIMapTarget(int mapID) {
    GameUIManager* hud = GameUIManager::Instance();
    auto hudNode = [hud](const char* path) { return hud ? hud->GetNode().Find(path) : nullptr; };
    switch (mapID) {
        case 5:
            return hudNode("Title/GameShop/Gold");
        case 6:
            return hudNode("Title/GameShop/SpecialConditions");
        case 7:
            return hudNode("Title/GameShop/GameTime");
        case 8:
            return hudNode("Title/GameShop/Combo");
        case 9:
            return hudNode("Title/GameShop/GamePause");
        case 10:
            return hudNode("Title/GameShop/Skill/EnergyPoint");
        case 33:
            return guideTarget.Get();
        case 34: {
            engine::Node* offer = hudNode("BuyPropPanel");
            BuyPropPanel* panel = offer ? offer->Get<BuyPropPanel>() : nullptr;
            return panel ? panel->btnOk.Get() : nullptr;
        }
        default: {
            const std::string path = GameData::Instance().GetUIMapPath(mapID);
            return path.empty() ? nullptr : GetNode().Find(path);
        }
    }
}

}  // namespace ladle
