#pragma once
// Steps that every level driver takes the same way, whichever kitchen's rules it plays by: fitting the level to
// the screen, its pictures, constraints and ingredient levels, the levels its stations start with, the trash
// lid, the automatic service's marks and hand-out, and the burn reset of a second chance.

#include "engine/core/Ref.h"
#include "foundation/tables/GameData.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
class Image;
class Node;
class Sprite;
}  // namespace engine

namespace ladle {

struct Chapter;
struct Chapter_target;
struct ShopBgData;
class BaseFoodPlate;
class BaseMachineTools;
class GuestManager;

namespace level_routines {

/// The level root and its HUD scale to the screen's shape; the backdrop hangs from the top edge.
void FitScreen(engine::Component& root, engine::Component* hud);
/// Puts a picture row's backdrop and counter (the holiday's while one runs) on the two images.
void LoadPictures(const ShopBgData* row, bool holiday, engine::Image* bg, engine::Image* desk);
/// The level's constraint row (null for none) and its ids in `ids`.
const Chapter_target* ReadConstraints(const Chapter& chapter, std::vector<int>& ids);
/// Every "group,level;group,level" entry of these rows' ingredient levels, in order (later rows win).
void ApplyIngredientLevels(const GameData::List<Chapter>& rows, const std::function<void(int group, int level)>& set);

/// The levels a station (pot group) or machine of group `groupId` starts with, read from the kitchen's rows:
/// the station's product level and its pots' level, or the machine's level and its product's level; 0 and 0
/// when `unlocked` says no.
struct StationRules {
    const GameData::List<ShopUpgradeData>& rows;
    std::function<int(int group)> levelOf;
    std::function<bool(int group, int level)> unlocked;
};
void StationLevels(const StationRules& rules, int groupId, int& level, int& foodLevel);
void MachineLevels(const StationRules& rules, int groupId, int& level, int& foodLevel);

/// A discard of `value` coins at the trash: the sound, the lid open for 0.3 s more (`lidTimer`), and the cost
/// rising above the lid.
void ShowDiscard(engine::Image* lid, const engine::Ref<engine::Sprite>& openSprite, float& lidTimer, int value);
/// The automatic service's mark popping up at a point and away.
void ShowAutomaticMark(engine::Node& point);
/// Hands ready plates of `wantFoods` to the waiting customers who want them; `dishOf` names a plate's dish.
void MatchPlates(const std::vector<engine::Ref<BaseFoodPlate>>& plates, const std::vector<int>& wantFoods,
                 const std::function<const FoodData*(BaseFoodPlate&)>& dishOf);
/// The customers' orders in serving order, the least patient first, as the automatic service takes them.
std::vector<std::vector<int>> WaitingOrders(const GuestManager& guests);
/// The automatic service starts: its mark pops up at every point (`mark`), then every waiting customer of the
/// scene's customer manager is offered what is ready (`match`), the least patient first.
void StartAutomaticService(const std::vector<engine::Ref<engine::Node>>& points,
                           const std::function<void(engine::Node&)>& mark,
                           const std::function<void(const std::vector<int>&)>& match);
/// A level whose goal is missed has nothing left to play: a count level with no customer left to come, or a
/// timed level whose clock has run out.
bool NothingLeftToPlay(const Chapter& chapter, float restTime);
/// The second chance after burnt food: burning food starts its countdown over, burnt food is cleared.
void ResetBurnt(const std::vector<engine::Ref<BaseFoodPlate>>& plates,
                const std::vector<engine::Ref<BaseMachineTools>>& machines);
/// Makes one copy of each effect now, while the level loads (the first copy costs the most).
void WarmEffects(std::initializer_list<const char*> names);

}  // namespace level_routines
}  // namespace ladle
