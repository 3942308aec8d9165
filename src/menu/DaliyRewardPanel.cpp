/*
 * Paints the day buttons and the fragment bar, and hands out the sign-in rewards. ShowPanel reads
 * the web clock and passes the verdict of CanReward to FreshDalityItem, which sets the buttons
 * from PlayerInfo::RetentionCount. A tap on the open day raises that count and stamps the claim
 * time before the window shrinks, so progress does not wait for the animation. RewardPanel then
 * shows the reward, and its callback runs ShowPanel again to repaint the buttons.
 */
#include "menu/DaliyRewardPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/Shown.h"
#include "menu/DialogType.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPopUp.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace ladle {

namespace {
constexpr int NoWebClockText = 11010;
constexpr const char* FragmentSprite = "day_suipin";
engine::Ref<DaliyRewardPanel> _instance;

engine::Node* Child(engine::Node& under, std::string_view path) {
    return under.Find(path);
}
void Show(engine::Node& under, std::string_view path, bool shown) {
    if (engine::Node* n = Child(under, path)) n->SetActive(shown);
}
bool Shown(engine::Node& under, std::string_view path) {
    const engine::Node* n = Child(under, path);
    return n && n->ActiveSelf();
}
// "7,50" gives "50". Text without a comma gives an empty string, which atoi turns into 0 and a
// count label into a bare "x".
std::string SecondField(const std::string& text) {
    const std::vector<std::string> parts = Tools::StringSplit(text, ",");
    return parts.size() > 1 ? parts[1] : std::string();
}
}  // namespace

DaliyRewardPanel* DaliyRewardPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::DaliyRewardPanel);
}

// The last claim must lie on another day than `now`, and the interval between `now` and
// RetentionTime must have reached the number of claims made: with RetentionCount at 3, an interval
// of 2 refuses and 3 allows. The end of the cycle is not tested here; OnDailyRewardClick checks
// it.
bool DaliyRewardPanel::CanReward(engine::CivilTime now) {
    const PlayerInfo& player = PlayerInfo::Instance();
    return !Tools::IsSameDayByDataTime(now, player.LastGetDaliyAwardTime) &&
           Tools::GetDateTimeInterval(now, player.RetentionTime) >= player.RetentionCount;
}

void DaliyRewardPanel::OnCreate() {
    engine::Node& root = GetNode();
    DayReward = root.Find("DayReward");
    btn_Close = Tools::Find<engine::Button>(&root, "DayReward/Btn_Close");
    img_TargetChef = Tools::Find<engine::Image>(&root, "DayReward/Target_Chef/Icon");
    img_PackageSlider = Tools::Find<engine::Image>(&root, "DayReward/Slider/img_Slider");
    txt_PackageCurrent = Tools::Find<engine::Text>(&root, "DayReward/Slider/txt_CurrentNum");
    txt_Splite = Tools::Find<engine::Text>(&root, "DayReward/Slider/txt_Split");
    txt_PackageTarget = Tools::Find<engine::Text>(&root, "DayReward/Slider/txt_TargetNum");
    trans_PackageDayContain = root.Find("DayReward/Day_Contain");
    appPurchases = GameData::Instance().GetAllAppPurchases();
    if (engine::Button* b = btn_Close.Get()) window_.Bind(b, *this, [this] { OnClose(); });
}

engine::Button* DaliyRewardPanel::DayButton(int day) const {
    engine::Node* days = trans_PackageDayContain.Get();
    return days ? Tools::Find<engine::Button>(days, fmt::format("Day{}", day)) : nullptr;
}

void DaliyRewardPanel::ShowPanel() {
    engine::Node& root = GetNode();
    OpenOverMask(window_, root, GameMaskPanel::StandardAlpha);
    // The value is used as it stands, so a day can be marked open while the clock is not working;
    // OnDailyRewardClick calls CheckWork before it gives anything.
    const engine::CivilTime now = NetWorkTime::Instance().WebDateTime;
    NimSDK::Instance().FireBaseEvent("DailySignIn_Open", "");
    if (engine::Image* chef = img_TargetChef.Get())
        chef->SetSprite(ResourcesManager::Instance().GetSprite(FragmentSprite));
    FreshDalityItem(CanReward(now));
}

void DaliyRewardPanel::FreshDalityItem(bool canReward) {
    const PlayerInfo& player = PlayerInfo::Instance();
    const GameData& data = GameData::Instance();
    const int current = player.GetChefDebris(TargetChefId);
    const ChefData* chef = data.GetChefData(TargetChefId);
    // The goal starts as the chef's own fragment number. Once the player has a skill of this chef,
    // the second field of its skill_upgrade replaces it, unless that text is "-1".
    int target = chef ? chef->chef_debris_number : 0;
    const int skillId = player.GetChefSkill(TargetChefId);
    const SkillData* skill = skillId != 0 ? data.GetSkillData(skillId) : nullptr;
    if (skill && skill->skill_upgrade != "-1") target = std::atoi(SecondField(skill->skill_upgrade).c_str());
    SetText(txt_PackageCurrent, std::to_string(current));
    SetText(txt_PackageTarget, std::to_string(target));
    const bool topped = skill && skill->skill_level >= skill->skill_maxlevel;
    // 15 fragments of 60 fill a quarter of the bar. The floor of 1 prevents a division by zero
    // when the goal is 0, as with a missing chef row. At the top skill level the bar is emptied
    // and the goal hidden.
    if (engine::Image* fill = img_PackageSlider.Get())
        fill->SetFillAmount(topped ? 0.0f : static_cast<float>(current) / static_cast<float>(std::max(1, target)));
    if (engine::Text* t = txt_Splite.Get()) t->GetNode().SetActive(!topped);
    if (engine::Text* t = txt_PackageTarget.Get()) t->GetNode().SetActive(!topped);

    const int claimed = player.RetentionCount;
    for (int d = 1; d <= Days; ++d) {
        engine::Button* button = DayButton(d);
        if (!button) continue;
        const int i = d - 1;
        engine::Node& day = button->GetNode();
        // Runs at each opening, so the old handler goes first; otherwise handlers would pile up
        // and one tap would call OnDailyRewardClick more than once.
        button->onClick.Clear();
        window_.Bind(button, *this, [this, button] { OnDailyRewardClick(button); });
        const InAppPurchase* row = i < static_cast<int>(appPurchases.size()) ? appPurchases[i] : nullptr;
        const bool pictured = row && row->Decorative_pic1 != "-1";
        Show(day, "RewardItem", pictured);
        Show(day, "RewardCount", pictured);
        if (pictured) {
            if (engine::Image* icon = Tools::Find<engine::Image>(&day, "RewardItem"))
                icon->SetSprite(ResourcesManager::Instance().GetSprite(row->Decorative_pic1));
            if (engine::Text* count = Tools::Find<engine::Text>(&day, "RewardCount"))
                count->SetText(fmt::format("x{}", SecondField(row->gem_Base)));
        }
        // With two days claimed, Day1 and Day2 (i of 0 and 1) are masked, Day3 (i of 2) may open,
        // and Day4 to Day7 stay plain and locked. With all seven claimed, no button opens.
        if (i < claimed) {
            Show(day, "RewardTips", false);
            Show(day, "Mask", true);
            Show(day, "CurrentDay", false);
            button->SetInteractable(false);
        } else if (i == claimed) {
            Show(day, "RewardTips", canReward);
            Show(day, "CurrentDay", canReward);
            button->SetInteractable(canReward);
            Show(day, "Mask", false);
        } else {
            Show(day, "RewardTips", false);
            Show(day, "Mask", false);
            Show(day, "CurrentDay", false);
            button->SetInteractable(false);
        }
    }
}

void DaliyRewardPanel::OnDailyRewardClick(engine::Button* btnDaliy) {
    SoundManager::Instance().Click();
    NetWorkTime& clock = NetWorkTime::Instance();
    if (!clock.CheckWork()) {
        if (MenuUIManager* menu = MenuUIManager::Instance())
            menu->ShowDialog(DialogType::TYPEONE, GameData::Instance().GetLanguage(NoWebClockText));
        return;
    }
    GameManager::Instance().Que_GameShowPopView.clear();
    // RewardTips doubles as the claimable mark: FreshDalityItem shows it on the next day of the
    // cycle, and there only when canReward holds.
    if (!btnDaliy || window_.Closing() || !Shown(btnDaliy->GetNode(), "RewardTips")) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // The day claimed is the next day of the cycle; a cycle used up has nothing left to give.
    if (player.RetentionCount >= Days || player.RetentionCount >= static_cast<int>(appPurchases.size())) return;
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseEvent("DailySignIn_Claim", "");
    const std::string& name = btnDaliy->GetNode().Name();
    // The number in the node name feeds the analytics event alone, with 1 as the fallback; the
    // reward itself is chosen by RetentionCount.
    int day = 1;
    if (name.size() == 4 && name.starts_with("Day") && name[3] >= '2' && name[3] <= '7') day = name[3] - '0';
    sdk.FireBaseEventByParam("DailySignIn_Claim_{0}", {day});
    player.RetentionCount = player.RetentionCount + 1;
    player.LastGetDaliyAwardTime = clock.WebDateTime;
    btnDaliy->SetInteractable(false);
    // The count is already raised, so one is taken off: a claim that moves it from 2 to 3 reads
    // row 2, the reward of Day3. The text is copied for the callbacks below.
    const std::string reward = appPurchases[static_cast<std::size_t>(player.RetentionCount - 1)]->gem_Base;
    // The day counts from here on, and its reward is kept in the saved progress with it: leaving the game while
    // the panel goes down does not lose it (the reward pop-up keeps it the same way until it is taken).
    if (const std::string& held = player.PendingReward.Get(); held.empty() || held == PlayerInfo::NoPendingReward)
        player.PendingReward = reward;
    // The panel stays up at scale 0: it comes back as soon as the reward is taken.
    engine::Ref<DaliyRewardPanel> self = *this;
    window_.Shrink(GetNode(), [self, reward] {
        RewardPanel* popup = RewardPanel::Instance();
        if (!popup) return;
        popup->OnShowPanel(
            -1, RewardPanel::TypeSignIn, reward,
            [self] {
                if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckSigninHint();
                // The reference is looked up again, since the panel may be gone by the time the
                // reward is taken.
                if (DaliyRewardPanel* again = self.Get()) again->ShowPanel();
            },
            true);
    });
}

void DaliyRewardPanel::OnClose() {
    // A second tap during the pop-down would call HideMask again, which could take the mask from
    // another panel still open.
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    window_.Close(GetNode(), [] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowGamePopView(false);
    });
}

}  // namespace ladle
