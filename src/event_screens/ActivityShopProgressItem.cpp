/*
 * Draws the level path of an event restaurant, one row per level, and handles the claim of a
 * level's reward. ActivityLevelPath loads two parallel tables, builds the rows over several frames
 * and puts the flag at the revive level; each row fills itself in SetData from its two table
 * entries and the saved progress. A tap on a claimable reward goes through OnRewardReceive, the
 * reward pop-up and CompleteClaim to FinishRestaurant. The last reward also leaves the
 * restaurant's id in the saved RestActivityShopByReceive, and FinishRestaurant resets the
 * restaurant only when it finds an id there.
 */
#include "event_screens/ActivityShopProgressItem.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/PrefStore.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityShopInfo.h"
#include "event_screens/ActivityShopPanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/widgets/ButtonScaleTweener.h"
#include "foundation/widgets/OutLine.h"
#include "menu/MainMenuPanel.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {

constexpr const char* ReviveOutline = "#408215";  // a passed or current revive level
constexpr const char* PassedOutline = "#de7300";
constexpr const char* AheadOutline = "#35a1e5";
// Length of one direction of the pulse; brightening and fading back takes twice as long, 1.6.
constexpr float GlowPulse = 0.8f;
constexpr float ClaimPulseScale = 1.1f;
constexpr int RewardPopupIndex = 1;
constexpr int RewardPopupKind = 6;
// The saved restaurant is not moved on beyond this id.
constexpr int LastEventShop = 105;

// Accepts null, as Under does, so a row without a reward group can go through the same calls
// without checks.
void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

engine::Node* Under(engine::Node* parent, std::string_view path) {
    return parent ? parent->Find(path) : nullptr;
}

void SetOutline(engine::Text* text, const char* hex) {
    if (!text) return;
    // A text without an OutLine component is left as it is.
    if (OutLine* outline = text->GetNode().Get<OutLine>()) {
        outline->effectColor = Tools::HexToColor(hex);
        outline->Apply();
    }
}

}  // namespace

void ActivityShopProgressItem::OnCreate() {
    BindWidgets();
}

// Finds the widgets by their paths in the row's template; a renamed node there leaves its
// reference null.
void ActivityShopProgressItem::BindWidgets() {
    engine::Node& root = GetNode();
    trans_AwardType1 = root.Find("AwardType1");
    trans_AwardType2 = root.Find("AwardType2");
    trans_AwardType3 = root.Find("AwardType3");
    trans_Buttom = root.Find("Buttom");
    obj_ProFinsh = root.Find("Buttom/ProgessFinsh");
    obj_ProUnFinsh = root.Find("Buttom/ProgessUnFinsh");
    img_LevelName = Tools::Find<engine::Image>(&root, "Buttom/ShopLevelNameBG");
    txt_LevelName = Tools::Find<engine::Text>(&root, "Buttom/ShopLevelNameBG/level");
}

// Null for a row without a reward, which the code below uses as the test for having one.
engine::Node* ActivityShopProgressItem::AwardGroup() const {
    switch (curAwardType_) {
        case AwardType::One:
            return trans_AwardType1.Get();
        case AwardType::Two:
            return trans_AwardType2.Get();
        case AwardType::Three:
            return trans_AwardType3.Get();
        case AwardType::None:
            break;
    }
    return nullptr;
}

void ActivityShopProgressItem::isFinsh(bool finished) {
    Show(obj_ProFinsh.Get(), finished);
    Show(obj_ProUnFinsh.Get(), !finished);
}

// World x of the level label, or of the row itself when the label is missing. The flag is placed
// from it.
float ActivityShopProgressItem::GetFlagPos_X() const {
    const engine::Text* text = txt_LevelName.Get();
    return text ? text->GetNode().Position().x : GetNode().Position().x;
}

// Sets the whole look of the row from its table entries and the saved progress: the reward group
// first, then one of the states passed, current or ahead. With progress 4, levels 1 to 3 are
// passed, 4 is current and 5 onwards lie ahead.
void ActivityShopProgressItem::SetData(const Chapter& chapter, const SkillChooseData& skillChooseData, int maxcount) {
    // SetData may be called before OnCreate has run, so the widgets are bound here if they are not
    // yet.
    if (!trans_Buttom) BindWidgets();
    // The row keeps pointers, not copies: both entries must outlive it, because the claim reads
    // them later.
    cur_Chapter_ = &chapter;
    cur_SkillChooseData_ = &skillChooseData;
    if (engine::Text* text = txt_LevelName.Get()) text->SetText(fmt::format("{0}", chapter.Level));
    haveReward_ = false;

    // The reward group that fits the number of entries.
    engine::Node* groups[] = {trans_AwardType1.Get(), trans_AwardType2.Get(), trans_AwardType3.Get()};
    // All groups are hidden first, so that a row filled a second time does not keep the group of
    // its former reward.
    for (engine::Node* group : groups)
        Show(group, false);
    curAwardType_ = AwardType::None;
    // Either mark, "-1" as the award or -1 in is_reward, means that the level gives nothing.
    const std::vector<std::string> entries = chapter.Award == "-1" || skillChooseData.is_reward == -1
                                                 ? std::vector<std::string>{}
                                                 : Tools::StringSplitEx(chapter.Award, ";");
    // More than three entries have no group to show them; such a row shows none.
    if (!entries.empty() && entries.size() <= 3) {
        // The cast needs the enum values of One, Two and Three to equal the number of entries: an
        // award of two entries picks AwardType2 and fills its Award1 and Award2.
        curAwardType_ = static_cast<AwardType>(entries.size());
        engine::Node* group = AwardGroup();
        Show(group, true);
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::optional<std::pair<int, int>> entry = ParseIntPair(entries[i]);
            // An entry that is not a pair of numbers is skipped, and the later ones keep their
            // places, as the widget number comes from i.
            if (!entry) continue;
            const PropData* prop = GameData::Instance().GetProp(entry->first);
            // Both faces of the group are filled now, because a claim later only switches from
            // Receive to Normal.
            for (const char* part : {"Normal", "Receive"}) {
                const std::string award = fmt::format("{0}/Award{1}", part, i + 1);
                if (engine::Image* icon = Tools::Find<engine::Image>(group, award); icon && prop)
                    icon->SetSprite(ResourcesManager::Instance().GetSprite(prop->icon_1));
                if (engine::Text* count = Tools::Find<engine::Text>(group, award + "/Count"))
                    count->SetText(fmt::format("X{0}", entry->second));
            }
        }
        const bool english = GameManager::Instance().languageType() == LanguageType::English;
        // The state marks are tilted for English only; other languages get 0, which also undoes an
        // earlier tilt.
        for (const char* mark : {"Normal/AwardState", "Receive/AwardState"})
            if (engine::Node* state = Under(group, mark)) state->SetLocalRotation(english ? -45.0f : 0.0f);
    }

    engine::Node* group = AwardGroup();
    // Shows the Normal face with either the received mark or the lock, never both, and hides the
    // claimable face.
    auto showLocked = [group](bool received) {
        Show(Under(group, "Normal"), true);
        Show(Under(group, "Normal/Received"), received);
        Show(Under(group, "Normal/Lock"), !received);
        Show(Under(group, "Receive"), false);
    };
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = player.ActivityShop;
    const int p = player.GetActivityShopProgess(shop);
    const int level = skillChooseData.Level;
    engine::Image* plate = img_LevelName.Get();
    // Shared by passed and current rows. A current row that is not a revive level therefore has
    // the outline of a passed one and differs from it by its plate.
    const char* passedColour = skillChooseData.is_resurrection == 1 ? ReviveOutline : PassedOutline;
    if (level < p) {
        isFinsh(true);
        if (plate) plate->SetSprite(ResourcesManager::Instance().GetSprite(skillChooseData.mission_2));
        SetOutline(txt_LevelName.Get(), passedColour);
        if (group) {
            // Asked before is_reward, so that a reward already claimed is not offered again.
            if (player.ActivityShopAwardIsReceive(shop, level)) {
                showLocked(true);
            } else if (skillChooseData.is_reward == 1) {
                haveReward_ = true;
                // The info page is told only while it is active; the row's own haveReward_ is set
                // in either case and is what the claim checks.
                if (ActivityShopInfo* info = ActivityShopInfo::Instance(); info && info->IsActive())
                    info->HaveReward(true);
                Show(Under(group, "Normal"), false);
                if (engine::Node* receive = Under(group, "Receive")) {
                    engine::Button& button = receive->GetOrAdd<engine::Button>();
                    receive->SetActive(true);
                    OpenReceiveTipsTween(*receive);
                    // Outside the main scene the reward is still shown and pulses, but gets no
                    // click handler here.
                    if (GameManager::Instance().CheckMainScene()) {
                        ButtonScaleTweener& press = receive->GetOrAdd<ButtonScaleTweener>();
                        press.button = &button;
                        press.tweenTarget = receive;
                        // The button may be there from an earlier SetData; without the clear, one
                        // tap would call the claim once for each time the row was filled.
                        button.onClick.Clear();
                        button.onClick.Add(*this, [this] { OnRewardReceive(); });
                    }
                }
            } else {
                // A reward that is not claimable (is_reward neither 1 nor -1) stays locked, and the page keeps
                // its challenge button.
                showLocked(false);
            }
        }
    } else {
        isFinsh(false);
        const bool current = level == p;
        if (plate)
            plate->SetSprite(ResourcesManager::Instance().GetSprite(current ? skillChooseData.mission_3
                                                                            : skillChooseData.mission_1));
        SetOutline(txt_LevelName.Get(), current ? passedColour : AheadOutline);
        if (group) showLocked(false);
    }
    // The sprites of the three states may differ in size, so the plate is resized after the sprite
    // is set.
    if (plate) plate->SetNativeSize();
    // The last level has no progress mark after it. This must come after isFinsh, which has just
    // shown one of the two: on a path of nine levels, the row of level 9 hides both.
    if (chapter.Level == maxcount) {
        Show(obj_ProFinsh.Get(), false);
        Show(obj_ProUnFinsh.Get(), false);
    }
}

// Both tweens loop without end, so their handles are kept for CloseReceiveTipsTween to stop them.
void ActivityShopProgressItem::OpenReceiveTipsTween(engine::Node& trans_Rec) {
    if (engine::Image* light = Tools::Find<engine::Image>(&trans_Rec, "Light")) {
        // The light starts fully transparent, so the fade runs over the whole range from 0 to 1.
        light->SetColor(engine::Color{1, 1, 1, 0});
        _light = &engine::Tw::Fade(*light, 1, GlowPulse).SetLoops(-1, engine::LoopType::Yoyo);
    }
    _scale = &engine::Tw::Scale(trans_Rec, ClaimPulseScale, GlowPulse).SetLoops(-1, engine::LoopType::Yoyo);
}

// The tweens are killed before scale and colour are set back; a running tween would overwrite the
// values on its next step.
void ActivityShopProgressItem::CloseReceiveTipsTween(engine::Node& trans_Rec) {
    if (engine::Tween* light = _light.Get()) light->Kill();
    if (engine::Tween* scale = _scale.Get()) scale->Kill();
    _light = nullptr;
    _scale = nullptr;
    trans_Rec.SetLocalScale(1.0f);
    if (engine::Image* light = Tools::Find<engine::Image>(&trans_Rec, "Light")) light->SetColor(engine::Color::White());
}

// Records the claim first and shows the pop-up afterwards. The row's face, the gem counter and a
// due reset follow in CompleteClaim, once the pop-up calls back.
void ActivityShopProgressItem::OnRewardReceive() {
    if (!cur_SkillChooseData_ || !cur_Chapter_) return;
    if (cur_SkillChooseData_->is_reward != 1 || !haveReward_) return;
    engine::Node* group = AwardGroup();
    if (engine::Node* receive = Under(group, "Receive")) CloseReceiveTipsTween(*receive);
    // Cleared before the pop-up opens, so a second tap meanwhile stops at the check above and the
    // reward is given once.
    haveReward_ = false;
    if (ActivityShopInfo* info = ActivityShopInfo::Instance()) info->HaveReward(false);

    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = player.ActivityShop;
    const int level = cur_SkillChooseData_->Level;
    // Saved under the level, so that a row built again for this level shows the reward as
    // received.
    player.SetActivityShopAwardReceive(shop, level);
    // Written before the pop-up, so that the reset still happens if the game stops before the claim ends.
    if (Tools::IsLastRewardLevel(shop, level)) player.RestActivityShopByReceive = shop;
    // The event number is the level divided by 3: levels 3, 6 and 9 send Magic_Reward1,
    // Magic_Reward2 and Magic_Reward3.
    if (level == 3 || level == 6 || level == 9)
        NimSDK::Instance().FireBaseParamEvent(fmt::format("Magic_Reward{0}", level / 3), std::to_string(shop), true);
    if (RewardPanel* reward = RewardPanel::Instance())
        reward->OnShowPanel(
            RewardPopupIndex, RewardPopupKind, cur_Chapter_->Award,
            [self = engine::Ref<ActivityShopProgressItem>(this)] {
                // The row may have been rebuilt meanwhile; the restaurant's reset is due all the same.
                if (ActivityShopProgressItem* row = self.Get())
                    row->CompleteClaim();
                else
                    FinishRestaurant();
            },
            false);
    else
        CompleteClaim();
}

// Gives the claimed row the look that SetData gives a received one, without filling it again.
// FinishRestaurant comes last, because it may rebuild the path and with it this row.
void ActivityShopProgressItem::CompleteClaim() {
    engine::Node* group = AwardGroup();
    Show(Under(group, "Normal"), true);
    Show(Under(group, "Normal/Lock"), false);
    Show(Under(group, "Normal/Received"), true);
    Show(Under(group, "Receive"), false);
    if (ActivityShopInfo* info = ActivityShopInfo::Instance()) info->ChangePlayerGem();
    FinishRestaurant();
}

// Does nothing unless the last reward has left a restaurant id behind. The first finish of a
// restaurant moves the player on to the next one; a later finish stays and only refreshes its
// card. It needs no row, so it can run after the claiming row is gone.
void ActivityShopProgressItem::FinishRestaurant() {
    ActivityShopInfo* info = ActivityShopInfo::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const int s = player.RestActivityShopByReceive;
    if (s == 0) return;
    // Cleared before the reset, so that another call finds 0 and does not reset the restaurant
    // twice.
    player.RestActivityShopByReceive = 0;
    GameManager::Instance().RestActivityShopProgess(s);
    // The rebuild destroys the claiming row at the end of the frame; nothing of it is used here.
    if (info) info->SetData(s);
    engine::PrefStore* prefs = engine::app().Prefs();
    // Built before ActivityShop is raised below, so the key names the restaurant that was just
    // finished.
    const std::string key = fmt::format("Reward_{0}", player.ActivityShop.Get());
    if (prefs && prefs->HasKey(key)) {
        if (ActivityShopPanel* panel = ActivityShopPanel::Instance()) panel->FreshActivityItemShow();
        return;
    }
    if (prefs) prefs->SetInt(key, 1);
    if (ActivityShopPanel* panel = ActivityShopPanel::Instance()) panel->GetNode().SetActive(false);
    // From 103 the player moves on to 104, while at 105 the value stays 105.
    player.ActivityShop = std::min(player.ActivityShop.Get() + 1, LastEventShop);
    // Opens the selection again with the new saved restaurant, which has to be set before this
    // call.
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ShowActivityShop(false, false);
}

// --- the path

bool ActivityLevelPath::Load(int shop, GameData::List<Chapter>& chapters, GameData::List<SkillChooseData>& choices) {
    GameData& data = GameData::Instance();
    chapters = data.GetChapter(shop);
    choices = data.GetChooseDatasGroup(shop);
    if (chapters.size() == choices.size()) return true;
    engine::Log::Error("数据异常 ===>  chapters: {0}   ====> skillChooseDatas:  {1}", chapters.size(), choices.size());
    return false;
}

// The lists and references are taken by value, because the routine goes on after its caller has
// returned. rows and flagged are plain pointers, and what they point to must live until the
// routine ends.
engine::Routine ActivityLevelPath::Build(engine::Ref<engine::Node> content, engine::Ref<engine::Node> flag,
                                         std::vector<engine::Ref<ActivityShopProgressItem>>* rows,
                                         GameData::List<Chapter> chapters, GameData::List<SkillChooseData> choices,
                                         float timer, engine::Ref<ActivityShopProgressItem>* flagged) {
    if (engine::Node* parent = content.Get())
        for (int i = parent->ChildCount() - 1; i >= 0; --i)
            parent->Child(i).Destroy();
    rows->clear();
    if (flagged) *flagged = nullptr;
    // Destroyed rows stay among the children until the frame ends, so the new ones are added a
    // frame later.
    co_await engine::NextFrame{};
    const int count = static_cast<int>(chapters.size());
    for (int i = 0; i < count && i < static_cast<int>(choices.size()); ++i) {
        engine::Node* parent = content.Get();
        // A missing table entry leaves out its row, while the names and levels of the others stay
        // as they are.
        if (!parent || !chapters[i] || !choices[i]) continue;
        engine::Node* node = ResourcesManager::Instance().GetObject(RowTemplate);
        if (!node) continue;
        node->SetName(fmt::format("ShopProgressItem{0}", i + 1));
        node->SetParent(parent);
        node->SetLocalScale(1.0f);
        node->SetLocalRotation(0);
        ActivityShopProgressItem* row = node->Get<ActivityShopProgressItem>();
        if (!row) continue;
        // The number of levels goes in as maxcount, by which the last row knows itself.
        row->SetData(*chapters[i], *choices[i], count);
        rows->emplace_back(*row);
    }
    // The flag takes its x from the rows' world positions, so it is placed only after this wait.
    // Rows or flag may be destroyed during it, hence the null checks that follow.
    co_await engine::Seconds{timer};
    const PlayerInfo& player = PlayerInfo::Instance();
    const int shop = player.ActivityShop;
    const int revive = Tools::GetResurrectionLevel(shop, player.GetActivityShopProgess(shop));
    engine::Node* marker = flag.Get();
    if (!marker) co_return;
    for (const engine::Ref<ActivityShopProgressItem>& ref : *rows) {
        const ActivityShopProgressItem* row = ref.Get();
        const SkillChooseData* choice = row ? row->cur_SkillChooseData() : nullptr;
        // The row must have the revive level and also be marked as one in its table entry; the
        // first such row gets the flag.
        if (!choice || choice->Level != revive || choice->is_resurrection != 1) continue;
        FollowFlag(marker, row);
        if (flagged) *flagged = ref;
        break;
    }
    // Also reached when no row matched; the flag then appears where it already stood.
    marker->SetActive(true);
}

// Moves the flag along x only and keeps its height. The position is written only if it differs, so
// repeated calls for a row that stands still change nothing.
void ActivityLevelPath::FollowFlag(engine::Node* flag, const ActivityShopProgressItem* row) {
    if (!flag || !row) return;
    const engine::vec3 at = flag->Position();
    const float x = row->GetFlagPos_X() + 0.1f;
    if (at.x != x) flag->SetPosition(engine::vec3(x, at.y, 0));
}

// The path scrolls sideways only with more than StillLevels levels; with exactly that many it
// stands still.
void ActivityLevelPath::SetScrolls(engine::ScrollView* view, int levels) {
    if (view) view->SetDirections(levels > StillLevels, false);
}

// Compares height to width, with the limit at 9:16: 1920 x 1080 gives exactly 0.5625 and counts as
// narrow, 2400 x 1080 gives 0.45 and does not. A window without width counts as not narrow, which
// also avoids the division by zero.
bool ActivityLevelPath::NarrowScreen() {
    const engine::vec2 window = engine::app().GetScreen().WindowPixels();
    if (window.x <= 0) return false;
    return static_cast<double>(window.y) / static_cast<double>(window.x) >= 0.5625;
}

// The flag's place is worked out from its designed position each time, not from the current one,
// so repeated calls do not shrink it further: a designed x of 200 becomes 170 on a narrow screen
// and 200 again on a wide one.
void ActivityLevelPath::FitToScreen(const std::vector<engine::Node*>& nodes, engine::Node* flag,
                                    engine::vec3 flagDesigned) {
    const bool narrow = NarrowScreen();
    for (engine::Node* node : nodes)
        if (node) node->SetLocalScale(narrow ? 0.85f : 1.0f);
    if (flag) flag->SetLocalPosition(narrow ? flagDesigned * 0.85f : flagDesigned);
}

}  // namespace ladle
