/*
 * Dresses a row of the achievements list for one tier and handles the claim on it. The tier's
 * saved record decides the look, and the look decides medal, colours, sprites, button state and
 * whether the claim mark or the progress bar is visible. A claim changes the record, starts the
 * reward's flight, saves, and dresses the same row again for the next tier; when the flight ends,
 * the panel is told to rebuild its list. Since a row is dressed more than once, the dressing must
 * also undo what an earlier look left behind.
 */
#include "menu/AchievementItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/Shown.h"
#include "menu/AchievementPanel.h"
#include "menu/RewardAnimPanel.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {

constexpr int Stars = 3;
constexpr int GemType = 2;
constexpr float DescribeSize = 26;
constexpr float CountSize = 30;

/// The colours of one look: title, its outline, description, count, its outline.
struct Palette {
    engine::Color title, titleOutline, describe, count, countOutline;
    const char* frame;
    const char* background;
};

engine::Color Hex(const char* text) {
    return engine::Color::Hex(text);
}

void SetSprite(engine::Image* image, std::string_view name, bool native = false) {
    if (!image) return;
    image->SetSprite(ResourcesManager::Instance().GetSprite(name));
    if (native) image->SetNativeSize();
}

// An empty outline leaves the text's outline as it is, and size 0 keeps its font size.
void Paint(engine::Text* text, engine::Color color, std::optional<engine::Color> outline, float size = 0) {
    if (!text) return;
    text->SetColor(color);
    if (outline) {
        text->SetOutline(true);
        text->SetOutlineColor(*outline);
    }
    if (size > 0) text->SetFontSize(size);
}

// The pointer leads into the player's own list, so a write through it changes the player's data;
// it holds only until that list grows or shrinks. Null means the tier has no record.
AchievementData* FindRecord(int num) {
    std::vector<AchievementData>& datas = PlayerInfo::Instance().GetAchievementData();
    const auto it = std::find_if(datas.begin(), datas.end(), [num](const AchievementData& d) { return d.Id == num; });
    return it == datas.end() ? nullptr : &*it;
}

}  // namespace

AchievementItem::Look AchievementItem::LookOf(const AchievementData* record) {
    if (!record) return Look::Uncounted;
    switch (record->Status) {
        case 0:
            return Look::Running;
        case 1:
            return Look::Claimable;
        case 2:
            return Look::Claimed;
        default:
            return Look::Other;
    }
}

void AchievementItem::OnCreate() {
    Bind();
}

// Runs from OnCreate and from InitAchievementItem, whichever comes first; bound_ keeps the click
// from being added twice, which would run the claim twice per tap.
void AchievementItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    btnReceive = root.Get<engine::Button>();
    rewardType = Tools::Find<engine::Image>(&root, "Reward/RewardType");
    titleInfo = Tools::Find<engine::Text>(&root, "Title");
    describe = Tools::Find<engine::Text>(&root, "Info");
    reward = Tools::Find<engine::Image>(&root, "Reward");
    rewardCount = Tools::Find<engine::Text>(&root, "Reward/RewardCount");
    if (engine::Button* button = btnReceive.Get()) button->onClick.Add(*this, [this] { OnAchievementItemClick(); });
}

void AchievementItem::InitAchievementItem(const Achievement& row) {
    Bind();
    achievement = &row;
    const GameData& data = GameData::Instance();
    if (engine::Text* title = titleInfo.Get()) title->SetText(data.GetLanguage(row.groupName_Id));
    if (engine::Text* info = describe.Get()) info->SetText(data.GetLanguage(row.itemName_Id));
    SetReward(row.reward, rewardCount.Get());
    const AchievementData* record = FindRecord(row.num);
    SetStateLook(LookOf(record), record);
}

void AchievementItem::SetStateLook(Look look, const AchievementData* record) {
    // A record whose status is outside 0 to 2 keeps the look from before, though the name, goal
    // and reward are already the new tier's.
    if (look == Look::Other) return;
    const Achievement& row = *achievement;
    engine::Node& root = GetNode();
    engine::Node* state = root.Find("State");
    engine::Node* receive = root.Find("State/Receive");
    engine::Node* progress = root.Find("State/Progress");
    const bool claimable = look == Look::Claimable;
    if (engine::Button* button = btnReceive.Get()) button->SetInteractable(claimable);

    Palette palette{};
    switch (look) {
        case Look::Running:
            // A tier adds its star only when claimed: with orde 2 the medal shows 1 star while
            // running or claimable and 2 afterwards.
            SetMedalType(row.orde - 1, false);
            palette = {Hex("#fff66d"), Hex("#ba8a2d"),        Hex("#b8643a"),       Hex("#d69770"),
                       Hex("#d69770"), "trophy/RewardFrame2", "AchievementItemHave"};
            break;
        case Look::Claimable:
            SetMedalType(row.orde - 1, true);
            palette = {engine::Color::White(), Hex("#018fbe"),        Hex("#46abbd"),         engine::Color::White(),
                       Hex("#1e75a7"),         "trophy/RewardFrame1", "AchievementItemFinish"};
            break;
        case Look::Claimed:
            SetMedalType(row.orde, true);
            palette = {engine::Color::White(),
                       engine::Color::Bytes(24, 163, 162),
                       engine::Color::Bytes(72, 170, 184),
                       engine::Color::White(),
                       engine::Color::Black(),
                       "trophy/RewardFrame1",
                       "AchievementItemFinish"};
            break;
        default:
            SetMedalType(0, false);
            palette = {engine::Color::Bytes(253, 244, 103),
                       engine::Color::Bytes(201, 167, 56),
                       engine::Color::Bytes(185, 105, 64),
                       engine::Color::Bytes(214, 155, 115),
                       engine::Color::Bytes(249, 224, 193),
                       "trophy/RewardFrame2",
                       "AchievementItemHave"};
            break;
    }
    const bool sized = look == Look::Running || look == Look::Claimable;
    Paint(titleInfo.Get(), palette.title, palette.titleOutline);
    Paint(describe.Get(), palette.describe, std::nullopt, sized ? DescribeSize : 0);
    Paint(rewardCount.Get(), palette.count, palette.countOutline, sized ? CountSize : 0);
    SetSprite(reward.Get(), palette.frame);
    SetSprite(Tools::Find<engine::Image>(&root, "BgFrom"), palette.background);

    const bool counting = look == Look::Running || look == Look::Uncounted;
    // State is the parent of the claim mark and the bar, so hiding it hides both for a claimed
    // tier. It is set for the other looks too because a claim switches it off before the row is
    // dressed again.
    SetShown(state, look != Look::Claimed);
    SetShown(reward, look != Look::Claimed);
    SetShown(receive, claimable);
    SetShown(progress, counting);
    if (!counting) return;
    const int done = record ? record->Progress : 0;
    // Progress 3 of 12 fills 0.25; the casts avoid an integer division, which would give 0, and a
    // goal of 0 or less shows an empty bar.
    if (auto* bar = Tools::Find<engine::Image>(&root, "State/Progress/ProgressSlide"))
        bar->SetFillAmount(row.target_Arg2 > 0 ? static_cast<float>(done) / static_cast<float>(row.target_Arg2) : 0);
    if (auto* numbers = Tools::Find<engine::Text>(&root, "State/Progress/Text"))
        numbers->SetText(fmt::format("{}/{}", done, row.target_Arg2));
}

void AchievementItem::SetMedalType(int type, bool isBlue) {
    engine::Node& root = GetNode();
    SetSprite(Tools::Find<engine::Image>(&root, "Icon"), fmt::format("AchievementIcon{}", type), true);
    for (int j = 1; j <= Stars; ++j) {
        // Type 2 fills stars 1 and 2 and leaves the third in the empty sprite that isBlue picks;
        // type 0 fills none.
        const char* star = type > 0 && j <= type ? "ChefhadFinish" : isBlue ? "ChefhadUnStart_Blue" : "ChefhadUnStart";
        SetSprite(Tools::Find<engine::Image>(&root, fmt::format("Chefhad/Chefhad{}", j)), star);
    }
}

void AchievementItem::SetReward(const std::string& rewardStr, engine::Text* count) {
    // A text such as "2,50" gives the gem picture and the count 50; another type leaves the
    // picture alone, and a text of one field leaves the count.
    const std::vector<std::string> fields = Tools::StringSplit(rewardStr, ",");
    if (!fields.empty() && fields[0] == std::to_string(GemType)) SetSprite(rewardType.Get(), "Diamonds");
    if (count && fields.size() >= 2) count->SetText(fields[1]);
}

void AchievementItem::OnAchievementItemClick() {
    if (!achievement) return;
    const Achievement& row = *achievement;
    // Switched off before anything else, so that a second tap does not start another claim;
    // dressing the row again decides it anew.
    if (engine::Button* button = btnReceive.Get()) button->SetInteractable(false);
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    RewardAnimPanel* grant = RewardAnimPanel::Instance();
    // The record turns claimed only when the reward can be granted too; without the reward panel
    // it stays claimable.
    if (AchievementData* record = FindRecord(row.num); record && record->Status == 1 && grant) {
        record->Status = 2;
        SetShown(GetNode().Find("State"), false);
        std::vector<engine::Ref<engine::Node>> from;
        if (engine::Image* picture = rewardType.Get()) from.emplace_back(picture->GetNode());
        // Looks the panel up when the flight ends and keeps nothing of this row, which may be back
        // in the pool by then.
        auto done = [] {
            if (AchievementPanel* panel = AchievementPanel::Instance()) panel->ChangeAchProgress();
        };
        grant->ChangePropAnim(from, row.reward, done, 0, true);
    }
    player.SaveAchievementData(player.GetAchievementData());
    player.RemoveAchFinishId(row.num);
    // Tiers of one achievement must have consecutive nums: num 11 with orde 2 goes on to 12, while
    // orde 3 is the last and the row shows the same tier again, now claimed.
    const int next = row.orde <= 2 ? row.num + 1 : row.num;
    for (const Achievement* candidate : TaskManager::Instance().achievements)
        if (candidate && candidate->num == next) return InitAchievementItem(*candidate);
}

}  // namespace ladle
