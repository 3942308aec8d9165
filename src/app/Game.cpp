/*
 * Prepares a new App to run as the game, and translates saved values between the typed preference
 * store and plain text. Setup fixes the host platform, fills the component registry, looks up the
 * text faces and, for Android only, connects a local platform object. The registry step is one
 * long list that also hands the registry on to the widget, kitchen and event kitchen functions.
 * The saved-value functions keep no state: each asks the App for its store and copes when there is
 * none. Encrypted writes land as texts, plain writes as integers, floats or texts, and the reader
 * probes text, integer, float in that order.
 */
#include "app/Game.h"

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextStyle.h"
#include "event_kitchen/Activity3Kitchen.h"
#include "event_kitchen/Activity3Manager.h"
#include "event_kitchen/Activity4Kitchen.h"
#include "event_kitchen/Activity4Manager.h"
#include "event_kitchen/Activity5Kitchen.h"
#include "event_kitchen/Activity5Manager.h"
#include "event_kitchen/ActivityGuestCtrl.h"
#include "event_kitchen/ActivityGuestManager.h"
#include "event_kitchen/ActivityManager.h"
#include "event_kitchen/EventKitchenComponents.h"
#include "event_screens/ActivityBuyGemPanel.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "event_screens/ActivityDialog.h"
#include "event_screens/ActivityGameHintPanel.h"
#include "event_screens/ActivityGameQuitPanel.h"
#include "event_screens/ActivityItem.h"
#include "event_screens/ActivityLevelPanel.h"
#include "event_screens/ActivityShopInfo.h"
#include "event_screens/ActivityShopLose.h"
#include "event_screens/ActivityShopPanel.h"
#include "event_screens/ActivityShopProgressItem.h"
#include "event_screens/ActivityShopWin.h"
#include "event_screens/ActivitySkillItem.h"
#include "event_screens/ActivitySkillTip.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/AvtivityPausePanel.h"
#include "event_screens/CheckpointOverPanel.h"
#include "event_screens/FirstEnterChallengePanel.h"
#include "foundation/services/EncryptHelper.h"
#include "foundation/startup/GameLoading.h"
#include "foundation/startup/GameMain.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tutorial/GuideItem.h"
#include "foundation/widgets/ButtonScaleTweener.h"
#include "foundation/widgets/GameNormalTips.h"
#include "foundation/widgets/GameTips.h"
#include "foundation/widgets/GameTipsTween.h"
#include "foundation/widgets/GraphicLoopAnim.h"
#include "foundation/widgets/GraphicText.h"
#include "foundation/widgets/IrregulaButton.h"
#include "foundation/widgets/JumpingNumber.h"
#include "foundation/widgets/Moves.h"
#include "foundation/widgets/Multilingual.h"
#include "foundation/widgets/OutLine.h"
#include "foundation/widgets/RotateSelf.h"
#include "foundation/widgets/ScaleTweener.h"
#include "foundation/widgets/ShopButtonScaleTweenr.h"
#include "foundation/widgets/SkeletonDelayAnim.h"
#include "foundation/widgets/TextBacking.h"
#include "foundation/widgets/TranslateAdButton.h"
#include "foundation/widgets/TranslateLanguage.h"
#include "holiday/HalloweenBuyGemPanel.h"
#include "holiday/HalloweenBuyPropPanel.h"
#include "holiday/HalloweenExchangePanel.h"
#include "holiday/HalloweenHelpPanel.h"
#include "holiday/HalloweenLevelInfoChefChoose.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenLevelItem.h"
#include "holiday/HalloweenMap.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenPackageItem.h"
#include "holiday/HalloweenPackagePanel.h"
#include "holiday/HalloweenRewardAnimPanel.h"
#include "holiday/HalloweenRewardPanel.h"
#include "holiday/HalloweenSignPanel.h"
#include "holiday/HalloweenSprintPanel.h"
#include "holiday/HalloweenThroughPanel.h"
#include "holiday/HalloweenTrophyPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "holiday/Holiday_HalloweenPanel.h"
#include "kitchen/BuffManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/KitchenComponents.h"
#include "level_screens/BuyGemPanel.h"
#include "level_screens/BuyPropPanel.h"
#include "level_screens/GameExitPanel.h"
#include "level_screens/GameHintPanel.h"
#include "level_screens/GameLosePanel.h"
#include "level_screens/GameTests.h"
#include "level_screens/GameWinPanel.h"
#include "level_screens/PauseGamePanel.h"
#include "level_screens/QuickStartPanel.h"
#include "level_screens/Shop_RewardPanel.h"
#include "menu/AchievementHint.h"
#include "menu/AchievementItem.h"
#include "menu/AchievementPanel.h"
#include "menu/CookingSprintPanel.h"
#include "menu/DailyTask.h"
#include "menu/DailyTaskRefreshPanel.h"
#include "menu/DaliyRewardPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/GameSettingPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/Map.h"
#include "menu/MenuUIManager.h"
#include "menu/MessageDialog.h"
#include "menu/PleaseExpectPanel.h"
#include "menu/PrivacyPolicyPanel.h"
#include "menu/RatePanel.h"
#include "menu/RewardAnimPanel.h"
#include "menu/RewardPanel.h"
#include "menu/SprinAwardTips.h"
#include "menu/SprintProgess.h"
#include "menu/TrophyAchievementPanel.h"
#include "menu/TrophyItemLine.h"
#include "menu/UnlockHintPanel.h"
#include "menu/UnlockShopPanel.h"
#include "platform_bridge/AndroidStandIn.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/VersionTips.h"
#include "platform_bridge/VexHost.h"
#include "restaurant_info/ChefAndDaliyChangePanel.h"
#include "restaurant_info/ChefTrialPanel.h"
#include "restaurant_info/FoodPanelControl.h"
#include "restaurant_info/FoodPanelItemControl.h"
#include "restaurant_info/GameItemControl.h"
#include "restaurant_info/LVItemControl.h"
#include "restaurant_info/ReplacementChefItem.h"
#include "restaurant_info/ReplacementChefPanel.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "restaurant_info/TargetItem.h"
#include "restaurant_info/UnlockChefPanel.h"
#include "restaurants/Shop2/Shop2Kitchen.h"
#include "restaurants/Shop2/Shop2Manager.h"
#include "restaurants/Shop3/Shop3Kitchen.h"
#include "restaurants/Shop3/Shop3Manager.h"
#include "restaurants/Shop4/Shop4Kitchen.h"
#include "restaurants/Shop4/Shop4Manager.h"
#include "restaurants/Shop5/Shop5Kitchen.h"
#include "restaurants/Shop5/Shop5Manager.h"
#include "restaurants/Shop6/Shop6Kitchen.h"
#include "restaurants/Shop6/Shop6Manager.h"
#include "restaurants/Shop7/Shop7Kitchen.h"
#include "restaurants/Shop7/Shop7Manager.h"
#include "store/BeginnerPackagePanel.h"
#include "store/BuyStoreProp.h"
#include "store/FirstPurchPanel.h"
#include "store/FreeGemCoinPanel.h"
#include "store/FundItem.h"
#include "store/GameGiftCode.h"
#include "store/GameStorePanel.h"
#include "store/GiftCodeTips.h"
#include "store/GrowthFundPanel.h"
#include "store/PhysicalPanel.h"
#include "store/PiggyPanel.h"
#include "store/StoreBox.h"
#include "store/StoreItem.h"
#include "store/UIBuyGemPanel.h"
#include "store/UIBuyPropPanel.h"

#include <charconv>
#include <climits>

namespace ladle {

namespace {

// Adds the small reusable components to the registry that RegisterGameComponents passes in. The
// string beside each type is the key it is found by, and it is written by hand: renaming a class
// leaves the string as it was, and the code still compiles. Spellings such as IrregulaButton and
// ShopButtonScaleTweenr therefore have to change in the scenes and templates as well, or stay as
// they are.
void RegisterWidgets(engine::ComponentRegistry& r) {
    r.Register<ButtonScaleTweener>("ButtonScaleTweener");
    r.Register<ShopButtonScaleTweenr>("ShopButtonScaleTweenr");
    r.Register<ScaleTweener>("ScaleTweener");
    r.Register<RotateSelf>("RotateSelf");
    r.Register<GraphicLoopAnim>("GraphicLoopAnim");
    r.Register<TextBacking>("TextBacking");
    r.Register<SkeletonDelayAnim>("SkeletonDelayAnim");
    r.Register<IrregulaButton>("IrregulaButton");
    r.Register<GraphicText>("GraphicText");
    r.Register<OutLine>("OutLine");
    r.Register<Moves>("Moves");
    r.Register<Multilingual>("Multilingual");
    r.Register<TranslateLanguage>("TranslateLanguage");
    r.Register<TranslateAdButton>("TranslateAdButton");
    r.Register<JumpingNumber>("JumpingNumber");
    r.Register<GameTips>("GameTips");
    r.Register<GameNormalTips>("GameNormalTips");
    r.Register<GameTipsTween>("GameTipsTween");
    // GiftCodeTips has its header in the store folder and GuideItem in the tutorial folder, but
    // both are registered here with the widgets. Look through this list before adding a name to
    // the store or menu groups below, so that it is not registered twice.
    r.Register<GiftCodeTips>("GiftCodeTips");
    r.Register<GuideItem>("GuideItem");
    r.Register<EventPenetrate>("EventPenetrate");
    r.Register<EventTriggerListener>("EventTriggerListener");
}

// Translates the command-line choice into the enum the game code uses, which keeps Options.h free
// of the game's platform type. The switch has no default, so a compiler that warns about unhandled
// enumerators can point here when PlatformChoice grows.
PlatformType ToPlatform(PlatformChoice choice) {
    switch (choice) {
        case PlatformChoice::Android:
            return PlatformType::Android;
        case PlatformChoice::Ios:
            return PlatformType::iOS;
        case PlatformChoice::None:
            break;
    }
    // None leaves the switch by its break and ends here, as would a value cast from outside the
    // enum, so every path returns something and the fallback is no platform.
    return PlatformType::None;
}

// Reads the complete text as a number of type T and tells whether that worked; WritePlain uses it
// to pick a storage type. For int, "12" gives 12, while "12.5" stops at the dot and is refused.
// std::from_chars accepts neither a leading plus sign nor leading blanks, and it ignores the
// locale, so a decimal comma does not count as part of a number. A refused text may still have
// changed out (to 12 for "12.5"), so look at the result before using it.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed. ec reports a text without a number or one outside T's range, such as
    // "99999999999" for a 32-bit int. "7days" sets no error, but ptr stops at the d, short of end.
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// Puts the game's parts into an App that already exists; main calls it after the saved-game store
// has opened and before it loads the title scene. The registry has to be full by then, because
// scenes refer to their components by name. Only the platform is read from the options here:
// window size, folders and the like reach the App through its config when it is constructed.
void SetUpGame(engine::App& app, const Options& options) {
    // The platform is set before the other steps, so whatever they run already sees the chosen
    // one. With --platform android it is PlatformType::Android, and without the option it is
    // PlatformType::None.
    GameManager::SetHostPlatform(ToPlatform(options.platform));
    RegisterGameComponents(app.Components());
    engine::TextStyle::FindFaces(app.Texts());
    // Android runs against the local stand-in; iOS has no host, so its commands answer the empty text.
    if (options.platform == PlatformChoice::Android)
        NimSDK::Instance().ConnectPlatform(std::make_unique<AndroidStandIn>());
}

// Fills the registry with one Register call for each type, made here or in the functions it calls.
// Each string in this list spells its class name exactly. A new component needs its header
// included above and a line here with the name its scene data uses. Forgetting that line is not a
// compile error: the type exists, but this list gives the registry no entry for it. The function
// needs only the registry, so it can fill one without an App.
void RegisterGameComponents(engine::ComponentRegistry& components) {
    components.Register<GameMain>("GameMain");
    components.Register<GameLoading>("GameLoading");
    RegisterWidgets(components);
    components.Register<VersionTips>("VersionTips");
    components.Register<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    components.Register<MenuUIManager>("MenuUIManager");
    components.Register<GameMaskPanel>("GameMaskPanel");
    components.Register<MessageDialog>("MessageDialog");
    components.Register<MainMenuPanel>("MainMenuPanel");
    components.Register<Map>("Map");
    components.Register<PleaseExpectPanel>("PleaseExpectPanel");
    components.Register<UnlockShopPanel>("UnlockShopPanel");
    components.Register<RewardPanel>("RewardPanel");
    components.Register<RewardAnimPanel>("RewardAnimPanel");
    components.Register<UnlockHintPanel>("UnlockHintPanel");
    components.Register<ShopInfoPanel>("ShopInfoPanel");
    components.Register<ReplacementChefPanel>("ReplacementChefPanel");
    components.Register<ReplacementChefItem>("ReplacementChefItem");
    components.Register<ChefTrialPanel>("ChefTrialPanel");
    components.Register<UnlockChefPanel>("UnlockChefPanel");
    components.Register<LVItemControl>("LVItemControl");
    components.Register<TargetItem>("TargetItem");
    components.Register<GameSettingPanel>("GameSettingPanel");
    components.Register<RatePanel>("RatePanel");
    components.Register<VexHost>("VexHost");
    // The store's offers.
    components.Register<FreeGemCoinPanel>("FreeGemCoinPanel");
    components.Register<PiggyPanel>("PiggyPanel");
    components.Register<StoreBox>("StoreBox");
    components.Register<FirstPurchPanel>("FirstPurchPanel");
    components.Register<BeginnerPackagePanel>("BeginnerPackagePanel");
    // The registry goes to a function defined outside this list, so look there when a kitchen
    // component seems to be absent here.
    RegisterKitchenComponents(components);
    // The event kitchen's driver and customers.
    components.Register<ActivityManager>("ActivityManager");
    components.Register<ActivityGuestManager>("ActivityGuestManager");
    components.Register<ActivityGuestCtrl>("ActivityGuestCtrl");
    // As with the ordinary kitchen, a separate function adds event kitchen components. The
    // managers and machines of the individual event restaurants are not left to it: they have
    // their own lines further down.
    RegisterEventKitchenComponents(components);
    components.Register<GameUIManager>("GameUIManager");
    components.Register<BuffManager>("BuffManager");
    components.Register<PauseGamePanel>("PauseGamePanel");
    components.Register<BuyPropPanel>("BuyPropPanel");
    components.Register<BuyGemPanel>("BuyGemPanel");
    components.Register<FoodPanelControl>("FoodPanelControl");
    components.Register<FoodPanelItemControl>("FoodPanelItemControl");
    components.Register<GameItemControl>("GameItemControl");
    components.Register<GameExitPanel>("GameExitPanel");
    components.Register<GameWinPanel>("GameWinPanel");
    components.Register<Shop_RewardPanel>("Shop_RewardPanel");
    components.Register<GameLosePanel>("GameLosePanel");
    components.Register<GameHintPanel>("GameHintPanel");
    components.Register<QuickStartPanel>("QuickStartPanel");
    // Registered on every start, with or without --debug, since this function does not see the
    // options.
    components.Register<GameTests>("GameTests");
    components.Register<PhysicalPanel>("PhysicalPanel");
    components.Register<GameStorePanel>("GameStorePanel");
    components.Register<StoreItem>("StoreItem");
    components.Register<BuyStoreProp>("BuyStoreProp");
    components.Register<UIBuyGemPanel>("UIBuyGemPanel");
    components.Register<UIBuyPropPanel>("UIBuyPropPanel");
    // The daily features: tasks, sign-in, cooking sprint and the growth fund.
    components.Register<DailyTask>("DailyTask");
    components.Register<DailyTaskRefreshPanel>("DailyTaskRefreshPanel");
    components.Register<DaliyRewardPanel>("DaliyRewardPanel");
    components.Register<CookingSprintPanel>("CookingSprintPanel");
    components.Register<SprintProgess>("SprintProgess");
    components.Register<SprinAwardTips>("SprinAwardTips");
    components.Register<GrowthFundPanel>("GrowthFundPanel");
    components.Register<FundItem>("FundItem");
    components.Register<AchievementPanel>("AchievementPanel");
    components.Register<AchievementItem>("AchievementItem");
    components.Register<AchievementHint>("AchievementHint");
    components.Register<TrophyAchievementPanel>("TrophyAchievementPanel");
    components.Register<TrophyItemLine>("TrophyItemLine");
    components.Register<ChefAndDaliyChangePanel>("ChefAndDaliyChangePanel");
    components.Register<GameGiftCode>("GameGiftCode");
    // The event restaurants' selection, info page and invitation.
    components.Register<ActivityShopPanel>("ActivityShopPanel");
    components.Register<ActivityItem>("ActivityItem");
    components.Register<ActivityShopInfo>("ActivityShopInfo");
    components.Register<ActivityShopProgressItem>("ActivityShopProgressItem");
    components.Register<FirstEnterChallengePanel>("FirstEnterChallengePanel");
    components.Register<ActivitySettlementPanel>("ActivitySettlementPanel");
    // The menu's invitation to the Halloween event.
    components.Register<Holiday_HalloweenPanel>("Holiday_HalloweenPanel");
    // The event level's HUD, its banner, pause, win and skill choice panels, the skill tips and cards.
    components.Register<ActivityUIManager>("ActivityUIManager");
    components.Register<ActivitySkillTip>("ActivitySkillTip");
    components.Register<ActivitySkillItem>("ActivitySkillItem");
    components.Register<ActivityLevelPanel>("ActivityLevelPanel");
    components.Register<AvtivityPausePanel>("AvtivityPausePanel");
    components.Register<ActivityShopWin>("ActivityShopWin");
    components.Register<CheckpointOverPanel>("CheckpointOverPanel");
    // The holiday scene: its root, hub, map and panels.
    components.Register<HalloweenUIManager>("HalloweenUIManager");
    components.Register<HalloweenMenuUIPanel>("HalloweenMenuUIPanel");
    components.Register<HalloweenMap>("HalloweenMap");
    components.Register<HalloweenLevelItem>("HalloweenLevelItem");
    components.Register<HalloweenLevelInfoPanel>("HalloweenLevelInfoPanel");
    components.Register<HalloweenLevelInfoChefChoose>("HalloweenLevelInfoChefChoose");
    // HalloweenChefItem, PropRecommendItem and, further down, HalloweenExchangeItem and
    // HalloweenSprintProgess have no header of the same name among the includes, so they arrive
    // through another one. Removing an include that looks unneeded can break these lines.
    components.Register<HalloweenChefItem>("HalloweenChefItem");
    components.Register<PropRecommendItem>("PropRecommendItem");
    components.Register<HalloweenBuyPropPanel>("HalloweenBuyPropPanel");
    components.Register<HalloweenBuyGemPanel>("HalloweenBuyGemPanel");
    components.Register<HalloweenThroughPanel>("HalloweenThroughPanel");
    components.Register<HalloweenHelpPanel>("HalloweenHelpPanel");
    components.Register<HalloweenSprintPanel>("HalloweenSprintPanel");
    components.Register<HalloweenSignPanel>("HalloweenSignPanel");
    components.Register<HalloweenPackagePanel>("HalloweenPackagePanel");
    components.Register<HalloweenPackageItem>("HalloweenPackageItem");
    components.Register<HalloweenExchangePanel>("HalloweenExchangePanel");
    components.Register<HalloweenExchangeItem>("HalloweenExchangeItem");
    components.Register<HalloweenTrophyPanel>("HalloweenTrophyPanel");
    components.Register<HalloweenSprintProgess>("HalloweenSprintProgess");
    components.Register<HalloweenRewardPanel>("HalloweenRewardPanel");
    components.Register<HalloweenRewardAnimPanel>("HalloweenRewardAnimPanel");
    // Restaurant 2, the burger diner.
    components.Register<Shop2Manager>("Shop2Manager");
    // Each numbered restaurant in this list is registered as the same three types: a Manager, a
    // MachineTools and a MachineController. The includes name only a Kitchen and a Manager header
    // for each, so the machine types come from those. Keep the three together when adding a
    // restaurant.
    components.Register<Shop2MachineTools>("Shop2MachineTools");
    components.Register<Shop2MachineController>("Shop2MachineController");
    // Restaurant 4, the dessert parlour.
    components.Register<Shop4Manager>("Shop4Manager");
    components.Register<Shop4MachineTools>("Shop4MachineTools");
    components.Register<Shop4MachineController>("Shop4MachineController");
    // The groups do not follow the restaurant numbers: 5 and 6 stand before 3 and 7. Each call
    // passes just its own type and name, so find a restaurant by searching for its class.
    components.Register<Shop5Manager>("Shop5Manager");
    components.Register<Shop5MachineTools>("Shop5MachineTools");
    components.Register<Shop5MachineController>("Shop5MachineController");
    components.Register<Shop6Manager>("Shop6Manager");
    components.Register<Shop6MachineTools>("Shop6MachineTools");
    components.Register<Shop6MachineController>("Shop6MachineController");
    // Restaurant 3, the charcoal grill.
    components.Register<Shop3Manager>("Shop3Manager");
    components.Register<Shop3MachineTools>("Shop3MachineTools");
    components.Register<Shop3MachineController>("Shop3MachineController");
    // Restaurant 7, the bistro.
    components.Register<Shop7Manager>("Shop7Manager");
    components.Register<Shop7MachineTools>("Shop7MachineTools");
    components.Register<Shop7MachineController>("Shop7MachineController");
    // Event restaurant 105, the tea house's event level.
    components.Register<Activity5Manager>("Activity5Manager");
    // The digit in an event class matches the last digit of its restaurant number: Activity5
    // belongs to 105, Activity3 to 103 and Activity4 to 104. The same three types are registered
    // as for the Shop classes.
    components.Register<Activity5MachineTools>("Activity5MachineTools");
    components.Register<Activity5MachineController>("Activity5MachineController");
    // Event restaurants 103 and 104, the grill's and the dessert parlour's event kitchens.
    components.Register<Activity3Manager>("Activity3Manager");
    components.Register<Activity3MachineTools>("Activity3MachineTools");
    components.Register<Activity3MachineController>("Activity3MachineController");
    components.Register<Activity4Manager>("Activity4Manager");
    components.Register<Activity4MachineTools>("Activity4MachineTools");
    components.Register<Activity4MachineController>("Activity4MachineController");
    // The event level's loss screens: the continue offer, its gem shop, the lose panel, the hint, the dialog, quit.
    components.Register<ActivityBuyPropPanel>("ActivityBuyPropPanel");
    components.Register<ActivityBuyGemPanel>("ActivityBuyGemPanel");
    components.Register<ActivityShopLose>("ActivityShopLose");
    components.Register<ActivityGameHintPanel>("ActivityGameHintPanel");
    components.Register<ActivityDialog>("ActivityDialog");
    components.Register<ActivityGameQuitPanel>("ActivityGameQuitPanel");
}

// Finds the value whatever type it was stored as and hands it back as text: the integer 5 becomes
// "5" and the float 0.5 becomes "0.5". Callers thus deal with one type, but cannot tell from the
// result which one the store holds. An App without a store is treated like a store without the
// key.
std::optional<std::string> ReadSaved(engine::App& app, const std::string& key) {
    engine::PrefStore* prefs = app.Prefs();
    // This test has to come before the probes. With an absent key they would give back their
    // defaults, and the last branch would report a number that nobody saved. From here on the key
    // exists, so a returned default means that it holds another type.
    if (!prefs || !prefs->HasKey(key)) return std::nullopt;
    // The store keeps integers, floats and texts apart; a sentinel default tells which one the key holds.
    static constexpr const char* NotText = "\x01";
    // A control character serves as the default, because an empty one could not be told apart from
    // a saved empty text.
    const std::string text = prefs->GetString(key, NotText);
    if (text != NotText) {
        // Saved progress is encrypted; plain settings and lives read as they are.
        std::string clear = EncryptHelper::AesDecrypt(text);
        // An empty result from AesDecrypt is taken to mean that the text was not encrypted, and
        // the stored text is returned unchanged. So texts from WriteSaved and from WritePlain can
        // both be read here without the caller knowing which function wrote them.
        return clear.empty() ? text : clear;
    }
    // INT_MIN does for integers what the control character does for texts. A default of 0 would
    // send a stored zero on to the float branch; this way 0 and -1 come back as "0" and "-1".
    if (const int whole = prefs->GetInt(key, INT_MIN); whole != INT_MIN) return std::to_string(whole);
    // The key exists and has answered neither as a text nor as an integer, so a float is what
    // remains and no sentinel is needed.
    const float number = prefs->GetFloat(key);
    // The shortest form of a float needs at most nine digits plus sign, point and exponent, about
    // 15 characters, so 32 leave room to spare.
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f gives "0.1", not "0.100000001". It adds no terminating zero, so the string has to be
    // built from the two ends.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// Stores the text encrypted, whatever it looks like: "12" stays a text here, while WritePlain
// would make it an integer. Without a store the value is dropped and the caller is not told.
void WriteSaved(engine::App& app, const std::string& key, const std::string& value) {
    if (engine::PrefStore* prefs = app.Prefs()) prefs->SetString(key, EncryptHelper::AesEncrypt(value));
}

// Picks the stored type from the look of the text: "3" becomes an integer, "3.5" a float and "en"
// a text. The number is kept, not its spelling, so "007" is stored as 7 and ReadSaved returns "7".
void WritePlain(engine::App& app, const std::string& key, const std::string& value) {
    engine::PrefStore* prefs = app.Prefs();
    if (!prefs) return;
    // Lives and settings are stored as the game reads them: integers, floats or texts.
    int whole = 0;
    float number = 0;
    // int has to be tried before float, since a whole number parses as a float too and would be
    // stored as one. "40" is settled here; "3000000000" does not fit a 32-bit int and goes on to
    // the float test.
    if (ParseWhole(value, whole))
        prefs->SetInt(key, whole);
    else if (ParseWhole(value, number))
        prefs->SetFloat(key, number);
    else
        prefs->SetString(key, value);
}

}  // namespace ladle
