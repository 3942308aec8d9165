#include "restaurant_info/ChefAndDaliyChangePanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/Shown.h"
#include "menu/DailyTask.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace ladle {

namespace {

constexpr int LastStar = 2;
constexpr const char* None = "-1";
constexpr float FoodScale = 0.5f;
constexpr float IconScale = 0.7f;
constexpr const char* ChefButtonPath = "MainMenuPanel/TopContainer/ReplacementChef";

engine::Ref<ChefAndDaliyChangePanel> instance_;

int ToInt(std::string_view text, int fallback = -1) {
    int value = fallback;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void SetNumber(engine::Node* card, std::string_view path, int value) {
    if (auto* text = Tools::Find<engine::Text>(card, path)) text->SetText(fmt::format("{}", value));
}

/// The sprite at its native size times `scale`.
void SetScaledSprite(engine::Image& image, std::string_view name, float scale) {
    image.SetSprite(ResourcesManager::Instance().GetSprite(name));
    image.SetNativeSize();
    image.GetNode().SetSizeDelta(image.GetNode().SizeDelta() * scale);
}

}  // namespace

ChefAndDaliyChangePanel* ChefAndDaliyChangePanel::Instance() {
    return MenuPanel(instance_, MenuPanels::ChefAndDaliyChangePanel);
}

ChefAndDaliyChangePanel* ChefAndDaliyChangePanel::InMenu() {
    const MenuUIManager* menu = MenuUIManager::Instance();
    if (!menu || !menu->GetNode().Find(MenuPanels::ChefAndDaliyChangePanel.path)) return nullptr;
    return Instance();
}

void ChefAndDaliyChangePanel::Init() {
    engine::Node& root = GetNode();
    trans_Chef = root.Find("Chef");
    trans_Daliy = root.Find("Daliy");
    const engine::vec2 half = engine::app().GetScreen().CanvasSize() * 0.5f;
    if (engine::Node* chef = trans_Chef.Get()) {
        const engine::vec3 at = chef->LocalPosition();
        y_ChefTarget = at.y;
        pos_ChefInit = engine::vec3(at.x, y_ChefTarget + std::floor(half.y), 0);
        chef->SetLocalPosition(pos_ChefInit);
    }
    if (engine::Node* daily = trans_Daliy.Get()) {
        const engine::vec3 at = daily->LocalPosition();
        x_DaliyTarget = at.x;
        pos_DaliyInit = engine::vec3(x_DaliyTarget + std::floor(half.x), at.y, 0);
        daily->SetLocalPosition(pos_DaliyInit);
    }
}

void ChefAndDaliyChangePanel::SetData() {
    if (!trans_Chef.Get()) Init();
    ShowChef();
    ShowDaily();
}

bool ChefAndDaliyChangePanel::ShowChef() {
    GameManager& game = GameManager::Instance();
    const MenuUIManager* menu = MenuUIManager::Instance();
    const engine::Node* chefButton = menu ? menu->GetNode().Find(ChefButtonPath) : nullptr;
    // Kept for a later call while the bar's chef button is hidden.
    if (game.ChefId_CurrentTips == 0 || !chefButton || !chefButton->ActiveInHierarchy()) return false;
    const int chefId = std::exchange(game.ChefId_CurrentTips, 0);
    int current = 0, max = 0;
    const GameData& data = GameData::Instance();
    data.GetChefCurrentAndMaxDebris(chefId, current, max);
    engine::Node* card = trans_Chef.Get();
    if (max <= 0 || !card) return false;
    GetNode().SetActive(true);
    if (const PropData* prop = data.GetProp(chefId))
        if (auto* icon = Tools::Find<engine::Image>(card, "Chef_Icon"))
            icon->SetSprite(ResourcesManager::Instance().GetSprite(prop->icon_1));
    SetNumber(card, "txt_ChefCurrent", current);
    SetNumber(card, "txt_ChefCurrent/txt_ChefTagret", max);
    card->SetActive(true);
    engine::Tw::LocalMoveY(*card, y_ChefTarget, SlideIn).SetOwner(*this).OnComplete([this] {
        if (IsActive()) StartRoutine(CloseAfter(StaySeconds));
    });
    return true;
}

bool ChefAndDaliyChangePanel::ShowDaily() {
    GameManager& game = GameManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    // Kept while the day's last star is claimed already.
    if (!game.DaliyHadChanged || player.GetFinishStar(LastStar) == 1) return false;
    game.DaliyHadChanged = false;
    engine::Node* card = trans_Daliy.Get();
    const Daytask* task = GameData::Instance().GetDailyTaskBy(player.DailyTaskId);
    // Without the task's row there is nothing to show.
    if (!card || !task) return false;
    GetNode().SetActive(true);
    MainMenuPanel* bar = MainMenuPanel::Instance();
    const DailyTask* widget = bar ? bar->GetDailyTask() : nullptr;
    const bool reached = widget && widget->Finished();
    SetNumber(card, "txt_DaliyCurrent", reached ? task->target_Arg2 : player.DialyTaskNum.Get());
    SetNumber(card, "txt_DaliyCurrent/txt_DaliyTagret", task->target_Arg2);
    if (auto* icon = Tools::Find<engine::Image>(card, "DaliyIcon")) {
        for (const auto& child : icon->GetNode().Children())
            child->Destroy();
        SetTaskPicture(*icon, *task);
    }
    card->SetActive(true);
    engine::Tw::LocalMoveX(*card, x_DaliyTarget, SlideIn).SetOwner(*this).OnComplete([this] {
        if (IsActive()) StartRoutine(CloseAfter(StaySeconds));
    });
    return true;
}

void ChefAndDaliyChangePanel::SetTaskPicture(engine::Image& icon, const Daytask& task) {
    const GameData& data = GameData::Instance();
    const FoodData* food = task.icon == None && task.target_Arg1 != -1 ? data.GetFoodDataBy(task.target_Arg1) : nullptr;
    if (food) {
        std::vector<std::string> layers;
        for (const std::string& layer : Tools::StringSplit(food->img_container, ","))
            if (layer != None) layers.push_back(layer);
        for (const std::string& layer : Tools::StringSplit(food->needfoodImg, ","))
            layers.push_back(layer);
        const std::string groupsCell =
            food->group_container != None
                ? food->group_container + "," + food->ingredients_group1 + "," + food->ingredients_group2
                : food->ingredients_group1 + "," + food->ingredients_group2;
        const std::vector<std::string> groups = Tools::StringSplit(groupsCell, ",");
        std::vector<int> levels(layers.size(), 0);
        const PlayerInfo& player = PlayerInfo::Instance();
        for (std::size_t i = 0; i < groups.size() && i < levels.size(); ++i) {
            if (groups[i] == None) continue;
            levels[i] = player.GetMateriaLv(ToInt(groups[i], 0));
            if (groups[i] == "4" && !levels.empty()) levels.back() = player.GetMateriaLv(4);
        }
        if (layers.empty()) return;
        const auto layerSprite = [&](std::size_t i) {
            return FillPlaceholder(layers[i], "{0}", std::to_string(levels[i]));
        };
        SetScaledSprite(icon, layerSprite(0), FoodScale);
        for (std::size_t i = 1; i < layers.size(); ++i) {
            engine::Node& sub = icon.GetNode().AddChild(fmt::format("subfood{}", food->id));
            sub.SetLocalPosition(engine::vec3(0, 0, 0));
            sub.SetLocalScale(1);
            SetScaledSprite(sub.Add<engine::Image>(), layerSprite(i), FoodScale);
        }
        return;
    }
    if (task.icon != None) SetScaledSprite(icon, task.icon, IconScale);
}

engine::Routine ChefAndDaliyChangePanel::CloseAfter(float seconds) {
    co_await engine::Seconds{seconds};
    Close();
}

void ChefAndDaliyChangePanel::Close() {
    if (!IsActive()) return;
    engine::Ref<ChefAndDaliyChangePanel> self = *this;
    if (engine::Node* chef = trans_Chef.Get(); chef && chef->ActiveSelf()) {
        engine::Tw::LocalMoveY(*chef, pos_ChefInit.y, SlideOut).SetOwner(*this).OnComplete([self] {
            ChefAndDaliyChangePanel* panel = self.Get();
            if (!panel) return;
            SetShown(panel->trans_Chef, false);
            panel->GetNode().SetActive(false);
        });
    }
    if (engine::Node* daily = trans_Daliy.Get(); daily && daily->ActiveSelf()) {
        engine::Tw::LocalMoveX(*daily, pos_DaliyInit.x, SlideOut).SetOwner(*this).OnComplete([self] {
            ChefAndDaliyChangePanel* panel = self.Get();
            if (!panel) return;
            SetShown(panel->trans_Daliy, false);
            if (panel->GetNode().ActiveSelf()) panel->GetNode().SetActive(false);
        });
    }
}

}  // namespace ladle
