/*
 * Fills and drives the info page of one event restaurant. SetData is the way in: it settles a
 * pending reset, shows the page, loads the chapters and skills of the level path, and starts a
 * routine that adds the rows. If the page is hidden at that moment, the build waits in
 * buildWhenShown_ until OnEnable picks it up. The build also reports the row that carries the
 * revive flag, and OnFrame keeps the flag on that row. Button presses meet in OnBtnClick, which
 * hands closing and challenging to the selection panel and a claim to the row that holds the
 * reward.
 */
#include "event_screens/ActivityShopInfo.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityShopPanel.h"
#include "event_screens/ActivityShopProgressItem.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/AnimTween.h"
#include "platform_bridge/NimSDK.h"
#include "store/GameStorePanel.h"

#include <fmt/format.h>

#include <utility>

namespace ladle {

void ActivityShopInfo::OnCreate() {
    instance_ = this;
    BindWidgets();
    // The four buttons share one handler, and each callback carries its own button so that
    // OnBtnClick can tell them apart by pointer. A button missing from the template is skipped.
    for (engine::Button* button : {btn_Close.Get(), btn_plus.Get(), btn_Challenge.Get(), btn_Receive.Get()})
        if (button) button->onClick.Add(*this, [this, button] { OnBtnClick(button); });
}

void ActivityShopInfo::OnDestroy() {
    // The check keeps a page that goes away late from clearing the entry of another page that has
    // registered since.
    if (instance_.Get() == this) instance_ = nullptr;
}

void ActivityShopInfo::BindWidgets() {
    engine::Node& root = GetNode();
    btn_Close = Tools::Find<engine::Button>(&root, "btnClose");
    txt_Diamond = Tools::Find<engine::Text>(&root, "GameDiamonds/Num");
    btn_plus = Tools::Find<engine::Button>(&root, "GameDiamonds/BtnPlus");
    btn_Challenge = Tools::Find<engine::Button>(&root, "btnChallenge");
    btn_Receive = Tools::Find<engine::Button>(&root, "btnReceive");
    img_ShopPic = Tools::Find<engine::Image>(&root, "ActivityShopPic");
    txt_ShopName = Tools::Find<engine::Text>(&root, "ActivityShopPic/ShopName");
    rect_ActivityShopProgess = Tools::Find<engine::ScrollView>(&root, "ActivityShopProgess");
    trans_Content = root.Find("ActivityShopProgess/Viewport/Content");
    Flag = root.Find("ActivityShopProgess/Viewport/Img_ResurrectionFlag");
    trans_ActivityTitle = root.Find("ActivityTitle");
    // Remembered before anything moves the flag, so each later fit starts from the designed place
    // and not from one already fitted or shifted by FollowFlag.
    if (engine::Node* flag = Flag.Get()) flagDesigned_ = flag->LocalPosition();
}

// The two buttons are exact opposites, so one of them is offered at a time. The value is stored
// even if a button is missing.
void ActivityShopInfo::HaveReward(bool value) {
    haveReward_ = value;
    if (engine::Button* receive = btn_Receive.Get()) receive->GetNode().SetActive(value);
    if (engine::Button* challenge = btn_Challenge.Get()) challenge->GetNode().SetActive(!value);
}

// Call this one on the page, not the panel's, when both counters must change: the panel's
// ChangePlayerGem leaves this page's text alone.
void ActivityShopInfo::ChangePlayerGem() {
    if (engine::Text* text = txt_Diamond.Get())
        text->SetText(fmt::format("{0}", PlayerInfo::Instance().PlayerGem.Get()));
    if (ActivityShopPanel* panel = ActivityShopPanel::Instance()) panel->ChangePlayerGem();
}

void ActivityShopInfo::SetItemScaleByCanvasRote() {
    engine::Node* view = rect_ActivityShopProgess ? &rect_ActivityShopProgess->GetNode() : nullptr;
    engine::Node* picture = img_ShopPic ? &img_ShopPic->GetNode() : nullptr;
    ActivityLevelPath::FitToScreen({view, picture, trans_ActivityTitle.Get()}, Flag.Get(), flagDesigned_);
}

void ActivityShopInfo::SetData(int shopId) {
    PlayerInfo& player = PlayerInfo::Instance();
    // A reset left due by a claim whose end never ran.
    if (player.RestActivityShopByReceive != 0 && player.RestActivityShopByReceive == shopId) {
        // The mark is cleared before the reset, which runs ahead of the path loading below. A
        // reset due for another restaurant stays: with 3 pending, opening 2 leaves it, and opening
        // 3 clears it and resets 3. The test against 0 keeps "nothing pending" from matching a
        // shopId of 0.
        player.RestActivityShopByReceive = 0;
        GameManager::Instance().RestActivityShopProgess(shopId);
    }
    GetNode().SetActive(true);
    SetItemScaleByCanvasRote();
    ChangePlayerGem();
    HaveReward(false);
    // The flag stays hidden while rows are added, which also keeps OnFrame from moving it towards
    // a row of the previous build.
    if (engine::Node* flag = Flag.Get()) flag->SetActive(false);

    // A false result still lets the picture and name be set below, but no rows are built.
    const bool matched = ActivityLevelPath::Load(shopId, chapters, skillChooseDatas);
    ActivityLevelPath::SetScrolls(rect_ActivityShopProgess.Get(), static_cast<int>(chapters.size()));
    // Without a table row the old picture and name remain; without a sprite the old picture does.
    if (const ShopActivityData* row = GameData::Instance().GetShopActivityDataById(shopId)) {
        if (engine::Image* picture = img_ShopPic.Get())
            if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetSprite(row->shop_img3))
                picture->SetSprite(sprite);
        if (engine::Text* name = txt_ShopName.Get()) name->SetText(GameData::Instance().GetLanguage(row->name_id));
    }
    if (matched) {
        // An earlier build still adding rows would fill the same list as the new one.
        StopRoutine(building_);
        // Set up behind a panel that has closed meanwhile (a page change ending as it went), the page builds its
        // rows when it next shows.
        buildWhenShown_ = !GetNode().ActiveInHierarchy();
        if (!buildWhenShown_) building_ = StartRoutine(CreateItem(0.1f));
    }
}

void ActivityShopInfo::OnEnable() {
    // The exchange reads and clears the request in one step, so showing the page again later does
    // not build the rows twice.
    if (!std::exchange(buildWhenShown_, false)) return;
    StopRoutine(building_);
    building_ = StartRoutine(CreateItem(0.1f));
}

engine::Routine ActivityShopInfo::CreateItem(float timer) {
    return ActivityLevelPath::Build(trans_Content, Flag, &activityShopProgressItems, chapters, skillChooseDatas, timer,
                                    &flagRow_);
}

void ActivityShopInfo::OnFrame(float) {
    // The flag hangs under the viewport, beside the scrolled content and not inside it, so it has
    // to be moved after its row on every frame.
    if (engine::Node* flag = Flag.Get(); flag && flag->ActiveSelf())
        ActivityLevelPath::FollowFlag(flag, flagRow_.Get());
}

void ActivityShopInfo::OnBtnClick(engine::Button* sender) {
    if (!sender) return;
    if (sender == btn_Close.Get()) {
        // No click sound here, because OnReturnActivityShop plays it, and stays silent if the
        // panel is already closing.
        if (ActivityShopPanel* panel = ActivityShopPanel::Instance()) panel->OnReturnActivityShop();
    } else if (sender == btn_plus.Get()) {
        SoundManager::Instance().Click();
        ActivityShopPanel* panel = ActivityShopPanel::Instance();
        if (!panel) return;
        // The store opens when the pop-down has ended, after the page and the selection are
        // hidden.
        AnimTween::WindowPopDown(panel->GetNode(), [this, panel = engine::Ref<ActivityShopPanel>(panel)] {
            GetNode().SetActive(false);
            if (ActivityShopPanel* selection = panel.Get()) selection->GetNode().SetActive(false);
            if (GameStorePanel* store = GameStorePanel::Instance()) store->InitShopPanel(ShopType::Gem, false, true);
        });
    } else if (sender == btn_Challenge.Get()) {
        SoundManager::Instance().Click();
        NimSDK::Instance().FireBaseParamEvent("Magic_WindownClick",
                                              std::to_string(PlayerInfo::Instance().ActivityShop.Get()), true);
        if (ActivityShopPanel* panel = ActivityShopPanel::Instance()) panel->OnActivityChallenge();
    } else if (sender == btn_Receive.Get()) {
        // One press claims one reward, the first in path order. If rows 2 and 5 both hold one,
        // this press goes to row 2 and the loop stops there.
        for (const engine::Ref<ActivityShopProgressItem>& ref : activityShopProgressItems)
            if (ActivityShopProgressItem* row = ref.Get(); row && row->HaveReward()) {
                row->OnRewardReceive();
                break;
            }
    }
}

}  // namespace ladle
