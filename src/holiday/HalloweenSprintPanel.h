#pragma once
// The holiday sprint: the current window's goal, its countdown, the bar of points with three gifts claimed
// strictly in order, and a help page. The window arithmetic and the saved points are HolidayManager's.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "holiday/HolidayPanelWindow.h"
#include "menu/SprintBar.h"
#include "menu/SprintWindow.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace ladle {

struct Sprint;

/// The sprint bar of the holiday window: the points and the three gifts.
class HalloweenSprintProgess final : public SprintBar {
public:
    /// Fills the bar from the window's list and the saved points, then draws the gifts.
    void Show();
    /// Marks the gifts claimed or waiting, and offers the next one once its target is reached.
    void FreshView();
    /// Claims the next gift, only while the saved points reach it.
    void ReceiveAward();
    void OnItemClick(const Sprint& sprint, engine::Node* item) override;

private:
    void OfferGift() override;
};

class HalloweenSprintPanel final : public SprintWindow {
public:
    static constexpr float MainMaskAlpha = 0.5688889f;
    static constexpr float HelpMaskAlpha = 0.8888889f;

    /// The sprint panel of the holiday scene, or null (with an error) outside it.
    static HalloweenSprintPanel* Instance();

    /// Opens the panel (the hub's sprint button).
    void InitPanel();
    /// After a claim: the window's step again, and the hub's glow.
    void ReceiveAwardComplete();
    void OnClose();
    /// The sprint window turned under the open panel: its points, gifts and goal are drawn again.
    void OnWindowTurned();

    engine::Ref<HalloweenSprintProgess> sprintProgess;
    engine::Ref<engine::Image> mask;

private:
    void OnCreate() override;
    void Bind();
    void ShowCountdown();
    void SetMaskAlpha(float alpha);
    void OnClickStart();
    /// Pops the main window down; once it is down the panel goes, the hub follows and `then` runs.
    void CloseWindow(std::function<void()> then);
    void SwapPagesUnder(engine::Node* from, engine::Node* to, float maskAlpha);

    bool bound_ = false;
    HolidayPanelWindow window_;
    static inline engine::Ref<HalloweenSprintPanel> instance_;
};

}  // namespace ladle
