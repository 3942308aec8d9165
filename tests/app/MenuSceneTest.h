#pragma once
// A test on the real menu scene: the game started on the Android stand-in with the privacy terms agreed, the
// menu loaded and its opening given time to settle.
#include "tests/platform_bridge/BridgeFixture.h"

#include <functional>

namespace menutest {

class MenuSceneTest : public bridgetest::BridgeTest {
protected:
    /// Loads the menu; `before` runs first, for saved values the menu reads as it opens. `settle` is how long
    /// the menu runs after its first frames.
    void LoadMenu(const std::function<void()>& before = {}, float settle = 0.5f) {
        Start(ladle::PlatformChoice::Android);
        Player().IsAgreenPrivacyPolicy = true;
        if (before) before();
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        Run(settle);
    }
};

}  // namespace menutest
