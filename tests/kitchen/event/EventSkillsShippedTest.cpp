// The run skills as the player gets them: the shipped skill and buff rows on the café's shipped event scene
// (kitchen, customers, HUD and levels), each level played with and without one skill, and what the skill
// changed read off the running level. Where a skill acts late in a level (a combo's end, a settled level's end
// check, a burnt, thrown-away or lost order) the level is played on until then.
#include "app/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_kitchen/ActivityGuestCtrl.h"
#include "event_kitchen/ActivityGuestManager.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "event_screens/ActivityGameHintPanel.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/CheckpointOverPanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Shop = 101;

class EventSkillsShippedTest : public servicetest::ServiceTest {
protected:
    EventSkillsShippedTest() {
        ladle::RegisterGameComponents(app_.Components());
        Tables();
        ladle::PlayerInfo::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        ladle::PoolManager::Instance().Init(true);
        // The event kitchen's burn wait, the second number of the shipped setting.
        const std::string burn = ladle::GameData::Instance().GetGlableDateValue(ladle::GlableKey::BurnUpDur);
        ladle::GameManager::Instance().activityBurnUpDur = std::stof(burn.substr(burn.find(',') + 1));
    }

    /// The café's event level `level` with the run skills `skills`, past its banner and until a customer waits.
    ladle::ActivityManager& Play(int level, std::vector<int> skills) {
        ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
        player.ActivityShop = Shop;
        player.SetActivityShopProgess(Shop, level);
        player.SetActivityShopSkill(Shop, skills);
        player.HadUsedSkill_118 = false;  // each play is its run's first try: the second chance is unspent
        ladle::GameManager::Instance().isFirstEnterautomaticSkill = true;
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene("005-ActivityShop1");
        ladle::ActivityManager* driver = ladle::ActivityManager::Instance();
        EXPECT_NE(driver, nullptr);
        app_.Frame(0);  // the start-up runs before the first frame
        startClock = driver ? driver->gameRestTime : 0;
        for (float t = 0; t < 15 && !Waiting(); t += 0.02f)
            app_.Frame(0.02f);
        EXPECT_TRUE(Waiting()) << "no customer waits at level " << level;
        return *driver;
    }
    /// The level's clock as its start-up set it (the clock runs down while the customers come in).
    static inline float startClock = 0;
    static ladle::ActivityGuestManager& Guests() { return *ladle::ActivityGuestManager::Instance(); }
    static bool Waiting() {
        ladle::ActivityGuestManager* guests = ladle::ActivityGuestManager::Instance();
        if (!guests) return false;
        for (auto& g : guests->mOnlineGuest)
            if (g && g->IsShowNeed) return true;
        return false;
    }
    static ladle::GuestCtrl& FirstWaiting() {
        for (auto& g : Guests().mOnlineGuest)
            if (g && g->IsShowNeed) return *g;
        throw std::runtime_error("nobody waits");
    }
    /// Plays on in frames of 0.02 s until `done` holds, for at most `limit` seconds; the seconds played.
    float Until(const std::function<bool()>& done, float limit) {
        float t = 0;
        for (; t < limit && !done(); t += 0.02f)
            app_.Frame(0.02f);
        return t;
    }
    /// A ready plate holding upgrade group `group` among the servable plates and those in the pots, or null.
    static ladle::BaseFoodPlate* Ready(ladle::ActivityManager& d, int group) {
        d.GetAllFoodDatas();
        for (auto& plate : d.allFoodDatas)
            if (plate && plate->matureType == ladle::MatureType::Mature &&
                std::any_of(plate->groupList.begin(), plate->groupList.end(),
                            [group](const ladle::ShopUpgradeData* row) { return row && row->group_id == group; }))
                return plate.Get();
        return nullptr;
    }
    /// The plate in the roaster's pots, or null.
    static ladle::BaseFoodPlate* InAPot(ladle::ActivityManager& d) {
        for (auto& pot : d.machineController1->MachineToolses)
            for (int i = 0; pot && i < pot->GetNode().ChildCount(); ++i)
                if (auto* plate = pot->GetNode().Child(i).Get<ladle::BaseFoodPlate>()) return plate;
        return nullptr;
    }
    /// The first customer of the café's first level, who orders a tea, is served one by a tap on a ready cup;
    /// true once it has eaten it.
    bool ServeTea(ladle::ActivityManager& d) {
        ladle::GuestCtrl& guest = FirstWaiting();
        Until([&] { return Ready(d, 21) != nullptr; }, 10);
        if (ladle::BaseFoodPlate* cup = Ready(d, 21)) cup->OnClick();
        Until([&] { return guest.isEated; }, 2);
        return guest.isEated;
    }
    /// A tap on the roaster starts a bread; once done, a tap on its pot moves it onto the bread box. The bread
    /// there, or null.
    ladle::BaseFoodPlate* BreadOnTheBox(ladle::ActivityManager& d) {
        d.machineController1->OnClick();
        Until([&] { return InAPot(d) && InAPot(d)->matureType == ladle::MatureType::Mature; }, 15);
        if (ladle::BaseFoodPlate* bread = InAPot(d)) bread->machineTools->OnClick();
        app_.Frame(0.02f);
        for (auto& point : d.machineTools6->points)
            for (int i = 0; point && i < point->ChildCount(); ++i)
                if (auto* plate = point->Child(i).Get<ladle::BaseFoodPlate>()) return plate;
        return nullptr;
    }
    /// Plays the level on until it is settled and then until its end check has run: the level stopped for the
    /// continue offer, or plays on.
    void UntilTheEndCheck(ladle::ActivityManager& d) {
        Until([&] { return d.ActivityGameSettlement; }, 300);
        Until([&] { return d.ActivityGamePause || !d.ActivityGameSettlement; }, 10);
    }
    static bool Shown(const engine::Component* panel) { return panel && panel->GetNode().ActiveSelf(); }
};

/// The café's first upgrade row of `group`.
const ladle::ShopUpgradeData& Row(int group) {
    const ladle::ShopUpgradeData* row = ladle::GameData::Instance().GetActivityUpgradeData(Shop, group, 1);
    if (!row) throw std::runtime_error("no row");
    return *row;
}

/// What a skill changes, measured on a level without it and on the same level with it.
struct Measure {
    const char* what;
    int skill;
    int level;
    std::function<double(ladle::ActivityManager&)> read;
    double without, with;
    /// A skill with a random effect: what it reads lies from `with` to `with` + `spread`.
    double spread = 0;
};

TEST_F(EventSkillsShippedTest, EachShippedSkillChangesWhatItSaysInAShippedLevel) {
    const std::vector<Measure> cases = {
        {"patience maximum (s)", 101, 1, [](auto&) { return FirstWaiting().mWaitMaxTime; }, 55, 60},
        {"customers of a count level", 102, 1, [](auto&) { return double(Guests().curMission.size()); }, 6, 8},
        {"clock of a timed level (s)", 103, 2, [](auto&) { return double(startClock); }, 70, 85},
        {"clock of a count level", 103, 1, [](auto&) { return double(startClock); }, -1, -1},
        {"experience needed", 104, 1,
         [](auto&) { return double(ladle::ActivityUIManager::Instance()->GetNextLevelCondition()); }, 4, 3},
        {"combo hold (s)", 106, 1,
         [](auto&) { return double(ladle::ActivityUIManager::Instance()->comboHoldMaxTimer); }, 3, 5},
        {"cards of a level-up's choice", 115, 1,
         [](auto& d) {
             d.IsNextLevel = 1;
             ladle::CheckpointOverPanel& choice = *ladle::CheckpointOverPanel::Instance();
             choice.InitCheckpointOver();
             return double(choice.skillContainer->ChildCount());
         },
         3, 4},
        {"count level's extra interval (s)", 110, 1, [](auto&) { return double(Guests().extraInterval); }, 0, 2},
        {"timed level's extra interval (s)", 110, 2, [](auto&) { return double(Guests().extraInterval); }, 0, 0},
        {"impatient mark", 111, 1, [](auto&) { return double(FirstWaiting().IMPATIENT); }, 0.5, 0},
        {"angry mark", 111, 1, [](auto&) { return double(FirstWaiting().ANGER); }, 0.25, 0},
        {"automatic service cadence (s)", 117, 1, [](auto& d) { return double(d.delayTime); }, 0, 30},
        {"automatic service duration (s)", 117, 1, [](auto& d) { return double(d.automaticTime); }, 0, 8},
        {"finished bread's wait before it burns (s)", 105, 1,
         [](auto& d) { return double(d.BurnTime(Row(28), nullptr)); }, 6, 9},
        {"bread pot's cooking time (s)", 211, 1, [](auto& d) { return double(d.CookingTime(Row(28))); }, 7, 5},
        {"tea machine's time with the bread skill (s)", 211, 1, [](auto& d) { return double(d.CookingTime(Row(27))); },
         4, 4},
        {"wait from a settled level to its end check (s)", 106, 2,
         [this](auto& d) {
             Until([&] { return d.ActivityGameSettlement; }, 90);
             const float wait = Until([&] { return d.ActivityGamePause; }, 10);
             return std::round(wait * 10) / 10;
         },
         5, 7.5},
        {"coins of a one-dish combo", 107, 1,
         [this](auto& d) {
             EXPECT_TRUE(ServeTea(d));
             Until([] { return ladle::ActivityUIManager::Instance()->comboHoldTimer <= 0; }, 6);
             return double(d.allComboEarn);
         },
         5, 10},
        {"coins a tea customer pays", 108, 1,
         [this](auto& d) {
             EXPECT_TRUE(ServeTea(d));
             return double(d.targetNum);
         },
         10, 11, 2},
        {"thumb an impatient customer keeps", 109, 3,
         [this](auto&) {
             ladle::GuestCtrl& guest = FirstWaiting();
             Until([&] { return guest.mEmotion != ladle::GuestCtrl::Emotion::Kaixin; }, 60);
             EXPECT_EQ(guest.mEmotion, ladle::GuestCtrl::Emotion::Buanifan);
             return double(guest.mZan && guest.mZan->GetNode().ActiveSelf());
         },
         0, 1},
        {"coins a thrown-away bread costs", 116, 1,
         [this](auto& d) {
             EXPECT_TRUE(ServeTea(d));
             ladle::BaseFoodPlate* bread = BreadOnTheBox(d);
             if (!bread) return -1.0;
             const int before = d.targetNum;
             bread->DropLitter();
             const int cost = before - d.targetNum;
             engine::Node* label = d.trash->GetNode().Find("TrashText");
             engine::Text* text = label ? label->template Get<engine::Text>() : nullptr;
             EXPECT_EQ(text ? text->GetText() : "", fmt::format("-{}", cost)) << "what the trash shows";
             return double(cost);
         },
         6, 0},
        {"customers to come after a count level's missed goal", 118, 1,
         [this](auto& d) {
             UntilTheEndCheck(d);
             EXPECT_EQ(d.ActivityGamePause, Shown(ladle::ActivityBuyPropPanel::Instance()));
             return double(Guests().leaveIndex);
         },
         0, 2},
        {"clock after a timed level's missed goal (s)", 118, 2,
         [this](auto& d) {
             UntilTheEndCheck(d);
             EXPECT_EQ(d.ActivityGamePause, Shown(ladle::ActivityBuyPropPanel::Instance()));
             return std::round(std::max(0.0f, d.gameRestTime));
         },
         0, 20},
    };
    for (const Measure& m : cases) {
        SCOPED_TRACE(m.what);
        EXPECT_DOUBLE_EQ(m.read(Play(m.level, {})), m.without);
        const double with = m.read(Play(m.level, {m.skill}));
        if (m.spread == 0) {
            EXPECT_DOUBLE_EQ(with, m.with);
        } else {
            EXPECT_GE(with, m.with);
            EXPECT_LE(with, m.with + m.spread);
        }
    }
}

/// A level's rule, what breaks it and the failure its hint and continue offer name.
struct Rule {
    const char* what;
    int skill;
    int level;
    std::function<void(ladle::ActivityManager&)> breakIt;
    int failure;
};

TEST_F(EventSkillsShippedTest, EachRuleSkillLetsTheShippedLevelGoOnWhereTheBrokenRuleWouldStopIt) {
    const std::vector<Rule> rules = {
        {"no burnt food", 112, 5,
         [this](auto& d) {
             d.machineController1->OnClick();
             Until([&] { return InAPot(d) && InAPot(d)->matureType == ladle::MatureType::Pasty; }, 30);
         },
         13},
        {"nothing thrown away", 114, 9,
         [this](auto& d) {
             if (ladle::BaseFoodPlate* bread = BreadOnTheBox(d)) bread->DropLitter();
         },
         14},
        {"no customer lost", 113, 11,
         [this](auto& d) {
             ladle::GuestCtrl& guest = FirstWaiting();
             // Out of patience: it stays for the hint, or walks out cross.
             Until([&] { return d.ActivityGamePause || guest.mEmotion == ladle::GuestCtrl::Emotion::Fennu; }, 80);
         },
         15},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.what);
        // Without the skill the break stops the level behind its hint, and the hint hands over to the offer.
        ladle::ActivityManager& without = Play(r.level, {});
        r.breakIt(without);
        app_.Frame(0.02f);
        EXPECT_TRUE(without.ActivityGamePause);
        EXPECT_TRUE(Shown(ladle::ActivityGameHintPanel::Instance()));
        ladle::ActivityBuyPropPanel* offer = ladle::ActivityBuyPropPanel::Instance();
        Until([&] { return Shown(offer); }, 5);
        ASSERT_TRUE(Shown(offer));
        EXPECT_EQ(offer->propId, r.failure);

        // With it the skill's tip shows and the level plays on.
        ladle::ActivityManager& with = Play(r.level, {r.skill});
        r.breakIt(with);
        app_.Frame(0.02f);
        const std::vector<int>& tips = ladle::ActivityUIManager::Instance()->ActivitySkills;
        EXPECT_NE(std::find(tips.begin(), tips.end(), r.skill), tips.end());
        Until([] { return false; }, 5);
        EXPECT_FALSE(with.ActivityGamePause);
        EXPECT_FALSE(Shown(ladle::ActivityGameHintPanel::Instance()));
        EXPECT_FALSE(Shown(ladle::ActivityBuyPropPanel::Instance()));
    }
}

}  // namespace
