/*
 * Sets up and runs one button of the level path. Init resets what a pooled button may carry over,
 * then compares the saved progress with the button's level to choose between the lock and the
 * stars, and hands itself to the parent ShopInfoPanel if its level is the current checkpoint. A
 * tap takes the other way to the panel, through SelectLevel. While the selection frame is shown,
 * OnFrame rocks the key mark.
 */
#include "restaurant_info/LVItemControl.h"
#include "foundation/widgets/Shown.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "restaurant_info/ShopInfoPanel.h"

#include <array>
#include <string>

namespace ladle {

namespace {

/// One star's place and tilt in the star panel.
struct StarPose {
    // Places with false are hidden, though their zero pose is still applied to the node.
    bool shown;
    float x, y, degrees;
};

/// The star panel for 0 to 3 finished orders: a lone empty star, one lit star, two tilted, three in an arc.
constexpr std::array<std::array<StarPose, 3>, 4> StarLayouts = {{
    {{{true, 0, 0, 0}, {false, 0, 0, 0}, {false, 0, 0, 0}}},
    {{{true, 0, 0, 0}, {false, 0, 0, 0}, {false, 0, 0, 0}}},
    {{{true, -18, 5, -15}, {true, 18, 5, 15}, {false, 0, 0, 0}}},
    {{{true, -32, 5, -15}, {true, 0, 0, 0}, {true, 32, 5, 15}}},
}};

}  // namespace

void LVItemControl::OnCreate() {
    FindChildren();
    // Bound once for the object's life: a pooled button set up again keeps its one listener.
    if (engine::Button* button = mSelect.Get()) button->onClick.Add(*this, [this] { OnSelectLevelClick(); });
}

// Looks the parts up by name below the button's node. Each may come back null, so the code that
// uses them tests first.
void LVItemControl::FindChildren() {
    engine::Node& root = GetNode();
    mSelect = root.Get<engine::Button>();
    mUnlock = root.Find("Unlock");
    key = root.Find("Key");
    engine::Node* number = root.Find("LevelTxt");
    mLevelTxt = number ? number->Get<engine::Text>() : nullptr;
    mStarPanel = root.Find("StarPanel");
    select = root.Find("Selected");
}

// Order matters here: first the reset to a locked, unselected look, then the progress, and last
// the selection, which passes this button to the panel once it is fully drawn.
void LVItemControl::Init(const Chapter& chapter) {
    // Keeps a pointer to the table row, not a copy, so the row must outlive this setup.
    // GameItemControl reads the selected level through it.
    mChapter = &chapter;
    level = chapter.Level;
    // Covers a call to Init that comes before OnCreate has looked up the children.
    if (!mSelect.Get()) FindChildren();
    if (engine::Node* mark = key.Get()) {
        mark->SetActive(false);
        mark->SetLocalRotation(0);
    }
    key_Timer = 0;
    IsSelected = false;
    // Starts out locked; the branch for opened levels takes the cover off again.
    SetShown(mUnlock.Get(), true);
    // A recycled button may still wear the last selection.
    SetShown(select.Get(), false);
    GetNode().SetLocalScale(1.0f);
    if (engine::Text* number = mLevelTxt.Get()) number->SetColor(engine::Color::Bytes(177, 113, 91));
    if (engine::Node* stars = mStarPanel.Get())
        for (const auto& star : stars->Children()) {
            SetShown(star->Find("Select"), false);
            SetShown(star->Find("NotSelect"), true);
        }

    GameManager& game = GameManager::Instance();
    const int shop = game.ShopLevel();
    PlayerInfo& player = PlayerInfo::Instance();
    const int opened = player.GetOpenedLv(shop);
    const int f = player.GetFinishOrde(shop, level);
    // Levels up to and including `opened` are playable: with 5 opened, level 5 shows stars and
    // level 6 keeps its lock.
    if (opened < level) {
        SetShown(key.Get(), false);
        SetShown(mStarPanel.Get(), false);
    } else {
        SetShown(mStarPanel.Get(), true);
        SetShown(mUnlock.Get(), false);
        if (engine::Node* stars = mStarPanel.Get()) {
            // The clamp keeps the index inside the four layouts, so 5 finished orders still draw
            // three stars. Rows 0 and 1 are alike; the `f > 0` test below is what lights the star,
            // under both the selected and the unselected look.
            const auto& layout = StarLayouts[std::clamp(f, 0, 3)];
            for (int i = 0; i < 3 && i < stars->ChildCount(); ++i) {
                engine::Node& star = stars->Child(i);
                const StarPose& pose = layout[i];
                star.SetActive(pose.shown);
                star.SetLocalPosition(engine::vec3(pose.x, pose.y, 0));
                star.SetLocalRotation(pose.degrees);
                for (const char* look : {"NotSelect/Star", "Select/Star"})
                    SetShown(star.Find(look), f > 0);
            }
        }
        // The key mark stays while an order that gives a key is still unfinished: a key on order 2
        // shows with 1 order finished and goes with 2.
        bool keyToWin = false;
        for (const Chapter* order : GameData::Instance().GetChapterByLv(shop, level))
            if (order->CanGetkey == 1 && order->Orde > f) keyToWin = true;
        SetShown(key.Get(), keyToWin);
    }
    if (engine::Text* number = mLevelTxt.Get()) number->SetText(std::to_string(level));
    // A locked level still tells its number, under the lock.
    if (engine::Node* cover = mUnlock.Get())
        if (engine::Node* lockedNumber = cover->Find("Num"))
            if (engine::Text* text = lockedNumber->Get<engine::Text>()) text->SetText(std::to_string(level));
    // Null when the button isn't under a ShopInfoPanel; it is then drawn but selects nothing.
    ShopInfoPanel* panel = GetNode().GetInParent<ShopInfoPanel>();
    if (chapter.Level == game.Checkpoint && panel) {
        IsSelected = true;
        panel->ShowInfo(this);
        panel->ChangeLevelSelect(&GetNode());
    }
    // Same comparison as the lock above, so a covered button takes no taps.
    if (engine::Button* button = mSelect.Get()) button->SetInteractable(opened >= level);
}

void LVItemControl::OnSelectLevelClick() {
    SoundManager::Instance().Click();
    SelectLevel();
}

// SetLevelSelect runs before this button is passed on as the new selection. Init skips that call
// when it selects the checkpoint's button.
void LVItemControl::SelectLevel() {
    ShopInfoPanel* panel = GetNode().GetInParent<ShopInfoPanel>();
    if (!panel) return;
    panel->SetLevelSelect();
    panel->ChangeLevelSelect(&GetNode());
    panel->ShowInfo(this);
}

// The timer advances while the frame is shown and restarts every 2 seconds. The first 0.4 seconds
// hold one full sine swing: 12 degrees at 0.1 s, back through 0 at 0.2 s, -12 at 0.3 s, then
// upright for the rest of the cycle.
void LVItemControl::OnFrame(float dt) {
    engine::Node* frame = select.Get();
    if (!frame || !frame->ActiveSelf()) return;
    key_Timer += dt;
    if (key_Timer >= key_TimeLimit) key_Timer = 0;
    // The key mark of the selected level rocks gently once a cycle.
    if (engine::Node* mark = key.Get(); mark && mark->ActiveSelf())
        mark->SetLocalRotation(key_Timer < 0.4f ? 12 * std::sin(key_Timer / 0.4f * 6.2831853f) : 0);
}

}  // namespace ladle
