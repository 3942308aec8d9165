// The Halloween cleared and help panels and the holiday's tutorials, on the shipped tables and scene: when the
// cleared panel lets itself be closed and what it hands back, its music, the help pages, and the two tutorial
// groups with what their steps point at.
#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/core/CivilTime.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "holiday/HalloweenHelpPanel.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenThroughPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "tests/app/HolidayFixture.h"

#include <string>

using namespace ladle;
using namespace holidaytest;

namespace {

class HolidayClearedHelpTest : public holidaytest::HolidayTest {
protected:
    void Enter() {
        LoadHoliday();
        Run(0.5f);
        root = HalloweenUIManager::Instance();
        through = HalloweenThroughPanel::Instance();
        help = HalloweenHelpPanel::Instance();
        ASSERT_TRUE(root && through && help);
    }
    /// A tap in the screen's corner, away from the panels' buttons (the hub's map button lies under it).
    void TapCorner() {
        app_->Events().InjectPointerDown({20, 20});
        app_->Events().InjectPointerUp({20, 20});
        Frames(1);
    }
    static std::string Music() {
        const engine::AudioSource* source = SoundManager::Instance().BgSource();
        return source && source->Clip() ? source->Clip()->Name() : std::string();
    }
    GuideManager& Guide() { return GuideManager::Instance(); }

    HalloweenUIManager* root = nullptr;
    HalloweenThroughPanel* through = nullptr;
    HalloweenHelpPanel* help = nullptr;
};

TEST_F(HolidayClearedHelpTest, TheClearedPanelClosesOnceItsButtonHasGrownAndRunsItsCallbackOnce) {
    Enter();
    int calls = 0;
    bool hiddenFirst = false;
    through->Show([&] {
        ++calls;
        hiddenFirst = !through->IsActive();
    });
    EXPECT_TRUE(through->IsActive());
    // The window pops up in 0.3 s and the button grows in 0.3 s more: taps until then do nothing.
    float at = 0;
    for (const float next : {0.05f, 0.3f, 0.5f}) {
        Run(next - at);
        at = next;
        TapCorner();
        through->CloseView();
        EXPECT_FALSE(through->IsClosing()) << "a tap at " << at << " s";
    }
    // Once popped up, both holiday cannons have fired their sparks.
    for (engine::Rig* cannon : {through->ske_SaluteSpineLeft.Get(), through->ske_SaluteSpineRight.Get()}) {
        ASSERT_NE(cannon, nullptr);
        EXPECT_EQ(cannon->Skin(), HalloweenThroughPanel::CannonSkin);
        EXPECT_EQ(cannon->CurrentClip(0), Salutes::FireClip);
    }
    EXPECT_GT(through->part_Left->Count(), 0);
    EXPECT_GT(through->part_Right->Count(), 0);
    Run(0.2f);
    EXPECT_EQ(through->btn_Challenge->GetNode().LocalScale().x, 1.0f);
    TapCorner();
    EXPECT_TRUE(through->IsClosing());
    // Taps and the button during the close are ignored.
    Run(0.1f);
    TapCorner();
    through->btn_Challenge->onClick.Invoke();
    EXPECT_EQ(calls, 0) << "the callback waits for the end of the close";
    Run(0.4f);
    EXPECT_FALSE(through->IsActive());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenFirst);
    through->CloseView();
    Run(0.5f);
    EXPECT_EQ(calls, 1);

    // Shown again without a callback, it just closes; the button starts small again.
    through->Show(nullptr);
    EXPECT_EQ(through->btn_Challenge->GetNode().LocalScale().x, 0.0f);
    Run(0.7f);
    through->btn_Challenge->onClick.Invoke();
    Run(0.4f);
    EXPECT_FALSE(through->IsActive());
    EXPECT_EQ(calls, 1);
}

TEST_F(HolidayClearedHelpTest, TheMusicFromBeforeComesBackWhenThePieceEndsOpenOrClosed) {
    for (const bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed before the end of the piece" : "still open");
        Enter();
        // The holiday's tune, which the loading scene starts on the way in.
        SoundManager::Instance().PlayBackSound(HolidayManager::Instance().CurrentHolidayData->mapBgm);
        const std::string before = Music();
        ASSERT_FALSE(before.empty());
        through->Show([] {});
        const std::string piece = Music();
        EXPECT_NE(piece, before);
        const float length = SoundManager::Instance().BgSource()->Clip()->Length();
        ASSERT_GT(length, 1.2f);
        if (closeEarly) {
            Run(0.7f);
            TapCorner();
            Run(0.4f);
            EXPECT_FALSE(through->IsActive());
            EXPECT_EQ(Music(), piece) << "the piece plays to its end";
        }
        Run(length);
        EXPECT_EQ(Music(), before);
        EXPECT_EQ(through->IsActive(), !closeEarly);
        Kill();
    }
}

TEST_F(HolidayClearedHelpTest, TheHelpPagesGoFromFirstToLastAndOpenOnTheFirst) {
    Enter();
    help->Show();
    Run(0.4f);
    ASSERT_EQ(help->PageCount(), 4);
    const auto shown = [&](const char* path) { return help->GetNode().Find(path)->ActiveSelf(); };
    EXPECT_EQ(help->CurrentPage(), 0);
    EXPECT_FALSE(help->btn_Prev->GetNode().ActiveSelf());
    for (int page = 1; page < 4; ++page)
        help->btn_Next->onClick.Invoke();
    EXPECT_EQ(help->CurrentPage(), 3);
    EXPECT_TRUE(shown("Background/Pages/Page4"));
    EXPECT_FALSE(shown("Background/Pages/Page1"));
    EXPECT_TRUE(shown("Background/Dots/Dot4/On"));
    EXPECT_FALSE(help->btn_Next->GetNode().ActiveSelf());
    help->btn_Prev->onClick.Invoke();
    EXPECT_EQ(help->CurrentPage(), 2);
    help->btn_Close->onClick.Invoke();
    Run(0.4f);
    EXPECT_FALSE(help->IsActive());
    help->Show();
    EXPECT_EQ(help->CurrentPage(), 0);
    EXPECT_TRUE(shown("Background/Pages/Page1"));
}

TEST_F(HolidayClearedHelpTest, EachHolidayTutorialStartsOnceAndPointsAtWhatShows) {
    Enter();
    struct Case {
        const char* what;
        GuideEventType type;
        int p1;
        int group;  // started, 0 none
    };
    using E = GuideEventType;
    const Case cases[] = {
        {"a cleared checkpoint other than the first", E::HolidayCheckpointCleared, 2, 0},
        {"the first cleared checkpoint", E::HolidayCheckpointCleared, 1, 24},
        {"the first checkpoint again", E::HolidayCheckpointCleared, 1, 0},
        {"the level info", E::HolidayLevelInfo, 0, 23},
        {"the level info again", E::HolidayLevelInfo, 0, 0},
    };
    HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance();
    ASSERT_NE(info, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.type == E::HolidayLevelInfo) {
            // The level info reports its own event when it opens.
            info->InitPanel();
        } else {
            Guide().CheckGuideData(c.type, c.p1, 0, 0, 0, 0);
        }
        const GuideData* step = Guide().curGuide();
        EXPECT_EQ(Guide().CheckGuideNode() ? step->group : 0, c.group);
        // Each step's target shows on screen when the step does; a tap anywhere goes on.
        while (Guide().CheckGuideNode()) {
            Run(0.9f);
            step = Guide().curGuide();
            if (step->guide1 != -1) {
                engine::Node* target = root->GetUIMapTarget(step->guide1);
                ASSERT_NE(target, nullptr) << "target " << step->guide1;
                EXPECT_TRUE(target->ActiveInHierarchy()) << "target " << step->guide1;
                EXPECT_GT(target->WorldRect().w, 0) << "target " << step->guide1;
            }
            TapCorner();
            Run(0.5f);
        }
    }
    EXPECT_TRUE(info->IsActive()) << "the level info stays for the player";
}

}  // namespace
