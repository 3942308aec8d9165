/*
 * Runs one row of the growth fund from its table record to the paid reward. Init ties the row to
 * its record and button and sets a neutral look, over which refulsh lays the claimable or taken
 * state. A tap goes to OnClaim, which marks the row taken in PlayerInfo before it hands the reward
 * to RewardAnimPanel. The list offset is a static shared by the rows.
 */
#include "store/FundItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/Shown.h"
#include "menu/RewardAnimPanel.h"

#include <cstdlib>

namespace ladle {

namespace {
constexpr int ClaimText = 8991;

template <class T>
engine::Node* NodeOf(const engine::Ref<T>& ref) {
    T* c = ref.Get();
    return c ? &c->GetNode() : nullptr;
}
}  // namespace

// With "2,3,5" the row needs OpenedShop() of at least 2, GetOpenedLv(2) of at least 3 and
// GetFinishOrde(2, 3) of at least 5. Fewer than three fields never pass, and text that is not a
// number counts as 0.
bool FundItem::Claimable(const std::string& condition) {
    const std::vector<std::string> parts = Tools::StringSplit(condition, ",");
    if (parts.size() < 3) return false;
    const int shop = std::atoi(parts[0].c_str());
    const int level = std::atoi(parts[1].c_str());
    const int orders = std::atoi(parts[2].c_str());
    const PlayerInfo& player = PlayerInfo::Instance();
    return GameManager::Instance().OpenedShop() >= shop && player.IsBuyFund && player.GetOpenedLv(shop) >= level &&
           player.GetFinishOrde(shop, level) >= orders;
}

// OnCreate and Init both call this; the flag lets whichever comes first do the lookups.
void FundItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    GetButton = Tools::Find<engine::Button>(&root, "GetBtn");
    GetImage = Tools::Find<engine::Image>(&root, "Get");
    BtnText = Tools::Find<engine::Text>(&root, "GetBtn/Text");
    InfoText = Tools::Find<engine::Text>(&root, "Info");
    GemNum = Tools::Find<engine::Text>(&root, "Gem/Text");
    GemImage = Tools::Find<engine::Image>(&root, "Icon");
}

void FundItem::OnCreate() {
    Bind();
}

void FundItem::Init(const FundData& data, engine::Node* content) {
    Bind();
    Content = content;
    // Only the address is kept, so the record must outlive the row.
    Data = &data;
    Condition = data.condition;
    if (engine::Button* b = GetButton.Get()) {
        b->onClick.Clear();
        b->onClick.Add(*this, [this] { OnClaim(); });
    }
    if (engine::Text* t = BtnText.Get()) t->SetText(Language(ClaimText));
    if (engine::Image* icon = GemImage.Get())
        icon->SetSprite(ResourcesManager::Instance().GetSprite(data.fundreward_icon));
    const std::vector<std::string> reward = Tools::StringSplit(data.fund_reward, ",");
    // A reward of "2,50" shows 50; without a second field the text is blank.
    if (engine::Text* t = GemNum.Get()) t->SetText(reward.size() > 1 ? reward[1] : std::string());
    if (engine::Text* t = InfoText.Get()) t->SetText(Language(data.condition_info_id));
    // refulsh does not restore this state, so it has to be set before that call.
    SetShown(NodeOf(GetButton), false);
    SetShown(NodeOf(GetImage), false);
    SetShown(NodeOf(InfoText), true);
    refulsh();
}

void FundItem::refulsh() {
    if (!Data) return;
    if (engine::Text* t = InfoText.Get()) t->SetText(Language(Data->condition_info_id));
    if (Claimable(Condition)) {
        SetShown(NodeOf(GetButton), true);
        SetShown(NodeOf(GetImage), false);
        SetShown(NodeOf(InfoText), false);
    }
    // Comes last because a taken row still meets its condition and would otherwise show the button
    // again.
    if (!PlayerInfo::Instance().GetFundGet(Data->id)) return;
    SetShown(NodeOf(GetButton), false);
    SetShown(NodeOf(GetImage), true);
    // Each refresh of a taken row moves the shared offset by its width: from 0, two taken rows 200
    // wide leave the list at -400.
    ConditionPosX -= GetNode().Size().x;
    if (engine::Node* list = Content.Get()) list->SetLocalPosition(engine::vec3(ConditionPosX, 0, 0));
}

void FundItem::OnClaim() {
    if (!Data) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // A row is taken once: a second tap in the same moment finds it taken.
    if (player.GetFundGet(Data->id)) return;
    player.SetFundGet(Data->id, true);
    SetShown(NodeOf(GetButton), false);
    SetShown(NodeOf(GetImage), true);
    std::vector<engine::Ref<engine::Node>> points;
    if (engine::Node* from = NodeOf(GemImage)) points.emplace_back(*from);
    if (RewardAnimPanel* grant = RewardAnimPanel::Instance())
        grant->ChangePropAnim(points, Data->fund_reward, {}, 0, true);
    else
        engine::Log::Error("The growth fund's reward {} found no grant panel", Data->fund_reward);
}

}  // namespace ladle
