// The test driver's "play-on" command: from wherever the game is, it taps on through the restaurants as a player
// does, one look and one tap at a time, until every restaurant is played through.
#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/KitchenLevel.h"
#include "restaurant_info/FoodPanelControl.h"
#include "restaurant_info/FoodPanelItemControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "tests/playtest/AutoPlayer.h"
#include "tests/playtest/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace playtest {

namespace {

// The upgrade lists of a restaurant's info panel: the machine tab and the dish tab, by the row types they show.
struct UpgradeTab {
    const char* button;
    const char* panel;
    std::vector<int> types;
};
const std::vector<UpgradeTab>& UpgradeTabs() {
    static const std::vector<UpgradeTab> tabs = {
        {"ShopInfoPanel/TypeListPanel/btnShopFood", "FoodPanel", {4, 5}},
        {"ShopInfoPanel/TypeListPanel/btnShopItem", "ItemPanel", {1, 2, 3, 6}}};
    return tabs;
}

/// The upgrade row of `group` at the player's level when its next level can be bought now with coins alone.
const ladle::ShopUpgradeData* AffordableRow(int shop, int group) {
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    const ladle::ShopUpgradeData* row =
        ladle::GameData::Instance().GetShopUpgradeData(shop, group, player.GetMateriaLv(group));
    if (!row || row->level >= row->level_max) return nullptr;
    if (player.GetOpenedLv(shop) < row->unlock_conditions) return nullptr;
    return player.PlayerGold >= row->upgrade_gold ? row : nullptr;
}

/// A group of the tab whose next level the player's coins buy now, or 0.
int AffordableGroup(int shop, const UpgradeTab& tab) {
    for (const ladle::ShopUpgradeData* row : ladle::GameData::Instance().GetShopUpgradeDatas(shop))
        if (row->chapter_id == shop && std::find(tab.types.begin(), tab.types.end(), row->type) != tab.types.end() &&
            AffordableRow(shop, row->group_id))
            return row->group_id;
    return 0;
}

int GroupsOf(int shop) {
    int groups = 0;
    for (const ladle::Chapter* row : ladle::GameData::Instance().GetChapter(shop))
        groups = std::max(groups, row->Group);
    return groups;
}

/// Every order of the restaurant is won and every gift box of it opened.
bool PlayedThrough(int shop) {
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    for (const ladle::Chapter* row : ladle::GameData::Instance().GetChapter(shop))
        if (player.GetFinishOrde(shop, row->Level) < row->Orde) return false;
    return player.GetUnLockGroup(shop) > GroupsOf(shop);
}

/// The first restaurant with something left to do, or 0 when all are played through.
int NextRestaurant() {
    const int shops = ladle::GameManager::Instance().DevelopedShops();
    for (int shop = 1; shop <= shops; ++shop)
        if (!PlayedThrough(shop)) return shop;
    return 0;
}

constexpr float ScrollStep = 150;  // one drag of a list, in canvas pixels
constexpr float MapStep = 400;     // the longest drag of the map

bool Verbose() {
    return std::getenv("PLAYTEST_VERBOSE") != nullptr;
}

}  // namespace

engine::Node* Driver::Tappable(const std::string& tail) const {
    for (engine::Node* node : Matches(tail, true)) {
        engine::vec2 p;
        if (!TapObstacle(*node, p).empty()) continue;
        if (auto* button = node->Get<engine::Button>(); button && !button->IsInteractable()) continue;
        return node;
    }
    return nullptr;
}

std::optional<Driver::PlayerTap> Driver::NextPlayerTap() {
    engine::App& app = *app_;
    // A tutorial leads: its hand's target, or its talk tapped away; until it is armed the player waits.
    if (ladle::GuideManager::Instance().CheckGuideNode()) {
        if (auto tap = NextAutoTap(app)) return PlayerTap{tap->node, tap->why};
        return std::nullopt;
    }
    const auto pick = [&](const std::string& tail, const char* why) -> std::optional<PlayerTap> {
        if (engine::Node* node = Tappable(tail)) return PlayerTap{node, why};
        return std::nullopt;
    };

    // After a level: on to the menu when won; when lost, no second chance is bought and the level is played again.
    if (app.Scenes().FindOfType<ladle::KitchenLevel>()) {
        if (auto tap = pick("GameWinPanel/btnContinue", "leave the won level")) return tap;
        if (auto tap = pick("BuyPropPanel/btnClose", "decline the second chance")) return tap;
        if (auto tap = pick("GameLosePanel/btnReplay", "play the lost level again")) return tap;
        return std::nullopt;
    }

    // What the menu hands over or announces: claimed, then closed; an offer is closed without buying.
    if (auto tap = pick("RewardPanel/Background/Canvas/ButtonGroup/GetRewardOne", "claim a reward")) return tap;
    const engine::Rect view = app.GetScreen().Viewport();
    // The new restaurant's celebration takes a tap anywhere; an achievement's note, a tap on the dim beside it.
    if (!Matches("UnlockHintPanel", true).empty())
        return PlayerTap{nullptr, "close the new restaurant's news", {view.x + view.w / 2, view.y + view.h / 2}};
    if (!Matches("AchievementHint/Hint", true).empty())
        return PlayerTap{nullptr, "close the achievement's note", {view.x + view.w / 20, view.y + view.h / 2}};
    for (const char* close : {"btnClose", "Close", "Btn_Close", "BtnClose", "btn_Close"})
        for (engine::Node* node : Matches(close, true)) {
            // The restaurant's own panel is where the player is going, and stays open.
            if (node->Path().find("ShopInfoPanel") != std::string::npos) continue;
            engine::vec2 p;
            if (TapObstacle(*node, p).empty()) return PlayerTap{node, "close " + node->Path()};
        }

    ladle::ShopInfoPanel* info = app.Scenes().FindOfType<ladle::ShopInfoPanel>();
    if (info && info->IsOpen()) {
        const int shop = ladle::GameManager::Instance().ShopLevel();
        // An upgrade tab: the affordable rows are bought one by one, then back to the levels.
        for (const UpgradeTab& tab : UpgradeTabs()) {
            engine::Node* panel = info->GetNode().Find(tab.panel);
            if (!panel || !panel->ActiveInHierarchy()) continue;
            auto* list = panel->Get<ladle::FoodPanelControl>();
            if (!list || list->Rebuilding()) return std::nullopt;
            const int group = AffordableGroup(shop, tab);
            if (group == 0) return pick("ShopInfoPanel/TypeListPanel/btnShopLevel", "back to the levels");
            if (list->mGroupID == group)
                return pick(std::string("ShopInfoPanel/") + tab.panel + "/Upgrade", "buy an upgrade");
            if (ladle::FoodPanelItemControl* row = list->GetFoolPalelItem(group)) {
                engine::vec2 p;
                if (TapObstacle(row->GetNode(), p).empty()) return PlayerTap{&row->GetNode(), "pick an upgrade"};
                // A row outside the list's window is scrolled to: the list is dragged towards it.
                engine::Node* window = panel->Find("ItemList/Viewport");
                if (!window) return std::nullopt;
                const float below = window->WorldRect().Center().y - row->GetNode().WorldRect().Center().y;
                return PlayerTap{window, "scroll to an upgrade", {}, 0, below > 0 ? ScrollStep : -ScrollStep};
            }
            return std::nullopt;
        }
        for (const UpgradeTab& tab : UpgradeTabs())
            if (AffordableGroup(shop, tab) != 0)
                if (auto tap = pick(tab.button, "look at the upgrades")) return tap;
        if (auto tap = pick("ShopInfoPanel/LVPanel/FullScaleHint/Challenge", "go on to the next box")) return tap;
        if (!Matches("ShopInfoPanel/LVPanel/LevelView/Viewport/Content/GiftBox/effect_lingqulihejiangli", true).empty())
            if (auto tap = pick("ShopInfoPanel/LVPanel/LevelView/Viewport/Content/GiftBox", "open the gift box"))
                return tap;
        return pick("ShopInfoPanel/LVPanel/LevelInfo/Begin", "play the next level");
    }

    // The map: the first restaurant with something left to do.
    const int shop = NextRestaurant();
    if (shop == 0) return std::nullopt;
    const std::string name = fmt::format("Map/Viewport/Content/MapBg/Shop{}", shop);
    if (auto tap = pick(name, "open a restaurant")) return tap;
    // A restaurant off the screen is brought in by dragging the map towards it (a drag glides on about three times
    // its length).
    engine::Node* restaurant = FindNode(name);
    engine::Node* map = Tappable("Map/Viewport");
    if (!restaurant || !map) return std::nullopt;
    engine::vec2 at;
    if (TapObstacle(*restaurant, at).find("off screen") == std::string::npos) return std::nullopt;
    const float dx = (view.x + view.w / 2 - at.x) / app.GetScreen().Scale() / 3;
    return PlayerTap{map, "bring a restaurant in", {}, std::clamp(dx, -MapStep, MapStep)};
}

void Driver::PlayOn(float limit) {
    constexpr float ReactionSeconds = 0.6f;  // from seeing the next thing to tap to the finger landing
    constexpr float LookSeconds = 0.1f;      // how often a waiting player looks again
    constexpr float RestSeconds = 0.5f;      // after a tap, before looking for the next one
    constexpr float IdleSeconds = 30;        // nothing to tap for this long: the game is stuck
    const long start = frames_;
    const auto played = [&] { return static_cast<float>(frames_ - start) * FrameSeconds; };
    float idle = 0;
    while (true) {
        if (played() > limit)
            Fail(fmt::format("play-on: restaurant {} is not played through after {} s of play", NextRestaurant(),
                             limit));
        // A level is played by the automatic player until it ends or a panel over it wants an answer (a
        // second chance offered when a rule of the level is broken, the result).
        const auto asked = [&] {
            return Tappable("BuyPropPanel/btnClose") || Tappable("GameLosePanel/btnReplay") ||
                   Tappable("GameWinPanel/btnContinue");
        };
        if (!AutoPlayFinished(*app_) && !asked()) {
            AutoPlay({}, std::numeric_limits<float>::infinity(), asked);
            idle = 0;
            continue;
        }
        std::optional<PlayerTap> next = NextPlayerTap();
        if (!next) {
            Step(static_cast<int>(LookSeconds / FrameSeconds));
            idle += LookSeconds;
            // Played through, with the last news tapped away.
            if (NextRestaurant() == 0 && idle > 3) return;
            if (idle > IdleSeconds) {
                const engine::Rect view = app_->GetScreen().Viewport();
                auto hits = app_->Events().RaycastAll({view.x + view.w / 2, view.y + view.h / 2});
                if (Verbose()) PrintTree();
                Fail(fmt::format("play-on: nothing to tap for {} s in {}; the middle of the screen is {}", IdleSeconds,
                                 app_->Scenes().Current().Name(), hits.empty() ? "empty" : hits.front()->Path()));
            }
            continue;
        }
        idle = 0;
        // The player taps what is still there once the eye has found it.
        engine::Ref<engine::Node> target = next->node;
        Step(static_cast<int>(ReactionSeconds / FrameSeconds));
        engine::vec2 p = next->point;
        if (next->node && (!target || !TapObstacle(*target, p).empty())) continue;
        if (Verbose()) std::printf("play-on: %s\n", next->why.c_str());
        if (next->dragX != 0 || next->dragY != 0) {
            Drag(target->Path(), next->dragX, next->dragY);
        } else {
            TapAt(p);
        }
        Step(static_cast<int>(RestSeconds / FrameSeconds));
    }
}

}  // namespace playtest
