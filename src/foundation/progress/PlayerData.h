/*
 * Gives the saved progress's text keys compile-time names, so that a mistyped constant fails to
 * build instead of silently naming another entry. In most cases the text is the constant's name in
 * capitals, but several differ, so take the text from the constant and never derive it from the
 * name. The constants are pointers to literals: compare keys as text, since == on two of them
 * compares addresses. The groups are only for reading; the compiler does not notice two constants
 * with the same text, so check a new one against every group.
 */
#pragma once
// The keys of the saved progress, each named once. The texts are the saved keys themselves: misspellings and
// mixed case included, since changing one would lose what players have saved.

namespace ladle::PlayerData {

// Items and rewards
inline constexpr const char* Gold = "GOLD";
inline constexpr const char* Gem = "GEM";
inline constexpr const char* GamePropDic = "GAMEPROPDIC";
inline constexpr const char* ChefDebrisDic = "CHEFDEBRISDIC";

// Restaurant progress
inline constexpr const char* FinishShopDic = "FINISHSHOPDIC";
inline constexpr const char* FinishOrderDic = "FINISHORDERDIC";
inline constexpr const char* GroupKeyDic = "GROUPKEYDIC";
inline constexpr const char* UnlockGroupDic = "UNLOCKGROUPDIC";
// The text is MATERIA, LV and DIC run together, with a single L in the middle. Writing it as
// "MATERIALLVDIC" would name a different entry.
inline constexpr const char* MateriaLvDic = "MATERIALVDIC";
inline constexpr const char* OpenFoodAnims = "OPENFOODANIMS";
inline constexpr const char* ShopMaxLevel = "SHOPMAXLEVEL";
inline constexpr const char* IsTaskKill = "ISTASKKILL";
inline constexpr const char* SizeDeltaX = "SIZEDELTAX";

// Daily tasks, achievements, sign-in and login
inline constexpr const char* DailyTaskId = "DAILYTASKID";
// This text begins with DIALY where its neighbours begin with DAILY, so a key put together from
// "DAILYTASK" and an ending would miss it.
inline constexpr const char* DialyTaskCount = "DIALYTASKCOUNT";
inline constexpr const char* DailyTaskStar = "DAILYTASKSTAR";
// Differs from DailyTaskTimes in the last letter only, and the compiler accepts either, so check
// which one a call means.
inline constexpr const char* DailyTaskTimer = "DAILYTASKTIMER";
inline constexpr const char* FinishStar = "FINISHSTAR";
inline constexpr const char* CheckDailyStarting = "CHECKDAILYSTARTING";
// Both the DALIY and the three Ts in a row are part of the saved text.
inline constexpr const char* DaliyTaskButttonClick = "DALIYTASKBUTTTONCLICK";
inline constexpr const char* FirstRefreshDailyTask = "FIRSTREFRESHDAILYTASK";
inline constexpr const char* DailyTaskTimes = "DAILYTASKTIMES";
inline constexpr const char* AchievementDatas = "ACHIEVEMENTDATAS";
inline constexpr const char* AchievementFinishIds = "ACHIEVEMENTFINISHIDS";
inline constexpr const char* IsShowAchievement = "ISSHOWACHIEVEMENT";
inline constexpr const char* GameRunGuest = "GAMERUNGUEST";
inline constexpr const char* NotBurnFood = "NOTBURNFOOD";
inline constexpr const char* NotDiscard = "NOTDISCARD";
// Separate from DayContinuousWin: the two texts differ, so resetting one leaves the other as it
// was.
inline constexpr const char* ContinuousWin = "CONTINUOUSWIN";
inline constexpr const char* DayContinuousWin = "DAYCONTINUOUSWIN";
inline constexpr const char* DayWinDateTime = "DAYWINDATETIME";
// The underscore is part of the text, unlike in the other keys of this group.
inline constexpr const char* LoginDay_Achievement = "LOGINDAY_ACHIEVEMENT";
inline constexpr const char* RetentionTime = "RETENTIONTIME";
inline constexpr const char* RetentionCount = "RETENTIONCOUNT";
inline constexpr const char* LastGetDaliyAwardTime = "LASTGETDALIYAWARDTIME";
inline constexpr const char* LastOnLineTimer = "LASTONLINETIMER";
inline constexpr const char* ContinuousLoginDays = "CONTINUOUSLOGINDAYS";
inline constexpr const char* GuideAchievements = "GUIDEACHIEVEMENTS";
inline constexpr const char* GuideReleaseSkillIds = "GUIDERELEASESKILLIDS";
inline constexpr const char* FailureGuideCount = "FAILUREGUIDECOUNT";
inline constexpr const char* GameIsRate = "GAMEISRATE";
inline constexpr const char* RateShowConditions = "RATESHOWCONDITIONS";
// The constant's name has an n after AGREE that the text lacks, so putting the name in capitals
// does not give the key.
inline constexpr const char* IsAgreenPrivacyPolicy = "ISAGREEPRIVACYPOLICY";

// Offers, purchases and ad counters
inline constexpr const char* NoviceState = "NOVICESTATE";
inline constexpr const char* NoviceShow = "NOVICESHOW";
inline constexpr const char* GetFirst = "GETFIRST";
// FirstPurch, FirstPurInShop and FirstBuyGem are three entries with similar names; setting one
// does not set the others.
inline constexpr const char* FirstPurch = "FIRSTPURCH";
inline constexpr const char* FirstPurInShop = "FIRSTPURINSHOP";
inline constexpr const char* FirstBuyGem = "FIRSTBUYGEM";
inline constexpr const char* IsBuyFund = "ISBUYFUND";
// This is only the front part of a key: for id 3 the full text is "FUNDGET3". No other text here
// begins with FUNDGET, and a new one should not, or it could meet one of the built keys.
inline constexpr const char* FundGet = "FUNDGET";  ///< followed by the growth-fund reward id
inline constexpr const char* GrowthFundOpen = "GROWTHFUNDOPEN";
inline constexpr const char* FinishedId = "FINISHEDID";
inline constexpr const char* NumberPiggyHas = "NUMBERPIGGYHAS";
inline constexpr const char* PiggyHasTime = "PIGGYHASTIME";
inline constexpr const char* CheckPiggyStarting = "CHECKPIGGYSTARTING";
inline constexpr const char* GameHasAd = "GAMEHASAD";
inline constexpr const char* NormalBoxNumAd = "NORMALBOXNUMAD";
inline constexpr const char* LastStroreBoxByAdTimer = "LASTSTROREBOXBYADTIMER";
inline constexpr const char* LuxBoxFreeTime = "LUXBOXFREETIME";
inline constexpr const char* LuxBoxFreeFirst = "LUXBOXFREEFIRST";
inline constexpr const char* ReceiveVip = "RECEIVEVIP";
inline constexpr const char* PurchaseHistory = "PURCHASEHISTORY";
inline constexpr const char* HistoryPurchaseInfo = "HISTORYPURCHASEINFO";
inline constexpr const char* GameCodeDic = "GAMECODEDIC";
// The Times keys here and the First keys further down, such as FirstFreeCoin, are separate
// entries, so clearing a count does not clear its First key.
inline constexpr const char* FreeCoinTimes = "FREECOINTIMES";
inline constexpr const char* FreeGemTimes = "FREEGEMTIMES";
inline constexpr const char* DoubleCoinTimes = "DOUBLECOINTIMES";
inline constexpr const char* SecretTimes = "SECRETTIMES";
inline constexpr const char* ShowAddLove = "SHOWADDLOVE";
inline constexpr const char* ShowWinAd = "SHOWWINAD";
inline constexpr const char* LastIsShowSecretVideo = "LASTISSHOWSECRETVIDEO";
/// The reward of a reward pop-up on screen and not yet claimed.
inline constexpr const char* PendingReward = "PENDINGREWARD";
inline constexpr const char* FirstPower = "FIRSTPOWER";
inline constexpr const char* DaliyWacthVideoCount = "DALIYWACTHVIDEOCOUNT";
inline constexpr const char* InsertAd_GameWinNum = "INSERTAD_GAMEWINNUM";
inline constexpr const char* InsertAd_GameLoseNum = "INSERTAD_GAMELOSENUM";
inline constexpr const char* InsertAd_GameQuitNum = "INSERTAD_GAMEQUITNUM";
// The three activity keys carry an extra T after WIN, LOSE and QUIT, which the plain ones above do
// not. Inserting ACTIVITY into a plain key therefore does not give its activity form.
inline constexpr const char* InsertAd_ActivityGameWintNum = "INSERTAD_ACTIVITYGAMEWINTNUM";
inline constexpr const char* InsertAd_ActivityGameLosetNum = "INSERTAD_ACTIVITYGAMELOSETNUM";
inline constexpr const char* InsertAd_ActivityGameQuittNum = "INSERTAD_ACTIVITYGAMEQUITTNUM";
// The holiday keys are saved in mixed case, unlike the InsertAd texts above, so a lookup that
// capitalised them would find nothing.
inline constexpr const char* InsertAd_HolidayWinNum = "InsertAd_HolidayWinNum";
// Two constants carry this text, so one loss and one quit counted through them leave 2 under it,
// and a reset through either clears both.
inline constexpr const char* InsertAd_HolidayLoseNum = "InsertAd_HolidayLoseNum";
// Meant: the holiday quit counter shares the lose counter's key.
inline constexpr const char* InsertAd_HolidayGameQuitNum = "InsertAd_HolidayLoseNum";
inline constexpr const char* ShopFailureProcessDic = "SHOPFAILUREPROCESSDIC";
// The numbers are part of the texts and unevenly spaced (20, 50, 90, 130, 151), so a loop with a
// fixed step cannot produce these keys; name each one.
inline constexpr const char* AdjustEvent_Key_20 = "ADJUSTEVENT_KEY_20";
inline constexpr const char* AdjustEvent_Key_50 = "ADJUSTEVENT_KEY_50";
inline constexpr const char* AdjustEvent_Key_90 = "ADJUSTEVENT_KEY_90";
inline constexpr const char* AdjustEvent_Key_130 = "ADJUSTEVENT_KEY_130";
inline constexpr const char* AdjustEvent_Key_151 = "ADJUSTEVENT_KEY_151";
inline constexpr const char* FirstDoubleCoin = "FIRSTDOUBLECOIN";
inline constexpr const char* FirstFreeCoin = "FIRSTFREECOIN";
inline constexpr const char* FirstFreeGem = "FIRSTFREEGEM";
inline constexpr const char* FirstSecret = "FIRSTSECRET";
inline constexpr const char* FirstAd = "FIRSTAD";

// Chefs, cooking sprint and holidays
inline constexpr const char* GameChefId = "GAMECHEFID";
inline constexpr const char* ChefSkills = "CHEFSKILLS";
inline constexpr const char* ChefTrialId = "CHEFTRIALID";
inline constexpr const char* ChefTrialTime = "CHEFTRIALTIME";
inline constexpr const char* LastChooseChefId = "LASTCHOOSECHEFID";
inline constexpr const char* UsedChefTrialCount = "USEDCHEFTRIALCOUNT";
// Saved in mixed case, unlike the chef keys around it.
inline constexpr const char* LastShowChefTrialTimeDate = "LastShowChefTrialTimeDate";
inline constexpr const char* ShowTrailChef = "SHOWTRAILCHEF";
inline constexpr const char* UnLockChefIds = "UNLOCKCHEFIDS";
inline constexpr const char* ChefTrialShowConditions = "CHEFTRIALSHOWCONDITIONS";
inline constexpr const char* CookingSprintProgess = "COOKINGSPRINTPROGESS";
inline constexpr const char* CookingSprintReceiveCount = "COOKINGSPRINTRECEIVECOUNT";
inline constexpr const char* CookingSprintEndTime = "COOKINGSPRINTENDTIME";
// PROGESS is spelt without its second R here, as in the sprint keys and in ActivityShopProgessDic.
inline constexpr const char* HolidayShopProgessDic = "HOLIDAYSHOPPROGESSDIC";
inline constexpr const char* HolidayTrophyDic = "HOLIDAYTROPHYDIC";
// Begins with HOLIDA, without the Y that the received and end-time keys of the sprint have, so the
// three do not share a HOLIDAYSPRINT prefix.
inline constexpr const char* HolidaSprintProgessDic = "HOLIDASPRINTPROGESSDIC";
inline constexpr const char* HolidaySprintReceivedDic = "HOLIDAYSPRINTRECEIVEDDIC";
inline constexpr const char* HolidaySprintEndTime = "HOLIDAYSPRINTENDTIME";
inline constexpr const char* HolidaySignDic = "HOLIDAYSIGNDIC";
inline constexpr const char* HolidaySignRecivedDataTimeDic = "HOLIDAYSIGNRECIVEDDATATIMEDIC";
inline constexpr const char* HolidayBuyPackageIdDic = "HOLIDAYBUYPACKAGEIDDIC";
// The text ends in CurShow, without the Id of the constant's name, and keeps the capital D in
// HoliDay.
inline constexpr const char* HoliDayBuyPackage1CurShowId = "HoliDayBuyPackage1CurShow";
inline constexpr const char* HolidayBuyTimeHourLevel = "HOLIDAYBUYTIMEHOURLEVEL";
// Both the missing Y and the mixed case belong to the key.
inline constexpr const char* HolidaLastOpenPackPanelDataTime = "HolidaLastOpenPackPanelDataTime";

// Event restaurants
inline constexpr const char* ActivityShop = "ACTIVITYSHOP";
// ActivityLevel, ActivityPlayerCurrentLevel and ActivityPlayerLevel are three entries; mixing them
// up compiles and reads a different value.
inline constexpr const char* ActivityLevel = "ACTIVITYLEVEL";
inline constexpr const char* CurActivityExp = "CURACTIVITYEXP";
inline constexpr const char* ActivityPlayerCurrentLevel = "ACTIVITYPLAYERCURRENTLEVEL";
// The 118 is fixed in the text, so this entry serves that one number; another would need its own
// constant.
inline constexpr const char* HadUsedSkill_118 = "HADUSEDSKILL_118";
inline constexpr const char* ActivityChallenge = "ACTIVITYCHALLENGE";
inline constexpr const char* FirstEnterChallenge = "FIRSTENTERCHALLENGE";
inline constexpr const char* CurrentPlayActivityShopId = "CURRENTPLAYACTIVITYSHOPID";
// The one key of this group saved in mixed case.
inline constexpr const char* RestActivityShopByReceive = "RestActivityShopByReceive";
inline constexpr const char* PlayActivityShopCount = "PLAYACTIVITYSHOPCOUNT";
inline constexpr const char* HistoryDateTime = "HISTORYDATETIME";
inline constexpr const char* ContinuouslyPlay = "CONTINUOUSLYPLAY";
inline constexpr const char* ActivityPlayerLevel = "ACTIVITYPLAYERLEVEL";
// This entry and ActivityShopEnterPlayerLevel stand apart from the Dic keys below, whose names
// begin with ActivityPlayerEnter instead. Adding DIC to this text does not give any of them.
inline constexpr const char* ActivityShopEnterExp = "ACTIVITYSHOPENTEREXP";
inline constexpr const char* ActivityShopEnterPlayerLevel = "ACTIVITYSHOPENTERPLAYERLEVEL";
inline constexpr const char* PreviousChallengeTime = "PREVIOUSCHALLENGETIME";
inline constexpr const char* CurActivitySkill = "CURACTIVITYSKILL";
inline constexpr const char* ActivityShopProgessDic = "ACTIVITYSHOPPROGESSDIC";
inline constexpr const char* ActivityPlayerEnterExpDic = "ACTIVITYPLAYERENTEREXPDIC";
inline constexpr const char* ActivityPlayerEnterPlayerLevelDic = "ACTIVITYPLAYERENTERPLAYERLEVELDIC";
inline constexpr const char* ActivityShopSkillDic = "ACTIVITYSHOPSKILLDIC";
// Level, experience, player level and skill each have a resurrection entry of their own, so code
// that replaces or clears the set has to touch all four; ActivityIsResurrectionDic is a further
// key with a different prefix.
inline constexpr const char* ActivityShopResurrectionLevelDic = "ACTIVITYSHOPRESURRECTIONLEVELDIC";
inline constexpr const char* ActivityShopResurrectionExpDic = "ACTIVITYSHOPRESURRECTIONEXPDIC";
inline constexpr const char* ActivityShopResurrectionPlayerLevelDic = "ACTIVITYSHOPRESURRECTIONPLAYERLEVELDIC";
inline constexpr const char* ActivityShopResurrectionSkillDic = "ACTIVITYSHOPRESURRECTIONSKILLDIC";
inline constexpr const char* ActivityIsResurrectionDic = "ACTIVITYISRESURRECTIONDIC";
inline constexpr const char* ActivityShopAwardReceiveDic = "ACTIVITYSHOPAWARDRECEIVEDIC";
inline constexpr const char* ActivityShopScore = "ACTIVITYSHOPSCORE";
// Separate from MateriaLvDic, whose text is the same without the ACTIVITY in front, so a change
// under one does not show under the other.
inline constexpr const char* ActivityMateriaLvDic = "ACTIVITYMATERIALVDIC";

// Once-only analytics lists
inline constexpr const char* FirebaseEventList = "FIREBASEEVENTLIST";
// Kept apart from FirebaseEventList: an event noted in one list is not thereby noted in the other.
inline constexpr const char* GAEventList = "GAEVENTLIST";

// Plain keys that the lives code writes and the progress reads.
inline constexpr const char* OffLineTime = "OFFLINETIME";

}  // namespace ladle::PlayerData
