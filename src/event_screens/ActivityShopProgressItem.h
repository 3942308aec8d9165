#pragma once
// One row of an event restaurant's level path: the level's plate (passed, current or ahead), the piece of path
// to the next row, and a milestone's rewards, locked, claimable (pulsing) or claimed. The path itself, one row
// per level with the revive flag on the row where a revived run restarts, is built by ActivityLevelPath for
// the info page and for the lose panel alike.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/tables/GameData.h"

#include <string_view>
#include <vector>

namespace engine {
class Image;
class Node;
class ScrollView;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct Chapter;
struct SkillChooseData;

class ActivityShopProgressItem : public engine::Component {
public:
    /// The reward groups of one, two and three entries.
    enum class AwardType { None, One, Two, Three };

    /// Fills the row for a level and its milestone; `maxcount` is the number of rows of the path.
    void SetData(const Chapter& chapter, const SkillChooseData& skillChooseData, int maxcount);
    /// Claims the row's reward: records it and opens the reward pop-up, whose end completes the claim.
    void OnRewardReceive();
    /// The claim button under `trans_Rec` glows and pulses.
    void OpenReceiveTipsTween(engine::Node& trans_Rec);
    /// Stops the glow and pulse.
    void CloseReceiveTipsTween(engine::Node& trans_Rec);

    /// The filled piece of path after the row, or the empty one.
    void isFinsh(bool finished);
    /// The world x of the level's number, where the revive flag stands.
    float GetFlagPos_X() const;

    const Chapter* cur_Chapter() const { return cur_Chapter_; }
    const SkillChooseData* cur_SkillChooseData() const { return cur_SkillChooseData_; }
    bool HaveReward() const { return haveReward_; }
    AwardType curAwardType() const { return curAwardType_; }

    void OnCreate() override;

    engine::Ref<engine::Node> trans_AwardType1;
    engine::Ref<engine::Node> trans_AwardType2;
    engine::Ref<engine::Node> trans_AwardType3;
    engine::Ref<engine::Node> trans_Buttom;
    engine::Ref<engine::Node> obj_ProFinsh;
    engine::Ref<engine::Node> obj_ProUnFinsh;
    engine::Ref<engine::Image> img_LevelName;
    engine::Ref<engine::Text> txt_LevelName;

private:
    void BindWidgets();
    engine::Node* AwardGroup() const;
    /// After the reward pop-up: the tick, the counters, and the restaurant's reset after its last reward.
    void CompleteClaim();
    /// The end of the last milestone's claim: the restaurant starts over, and its first clear moves the
    /// selection to the next restaurant.
    static void FinishRestaurant();

    const Chapter* cur_Chapter_ = nullptr;
    const SkillChooseData* cur_SkillChooseData_ = nullptr;
    AwardType curAwardType_ = AwardType::None;
    bool haveReward_ = false;
    engine::Ref<engine::Tween> _light;
    engine::Ref<engine::Tween> _scale;
};

/// The level path of an event restaurant, shared by the info page and the lose panel.
class ActivityLevelPath {
public:
    /// The object template of one row.
    static constexpr std::string_view RowTemplate = "ShopProgressItem";
    /// More levels than this make the path scroll sideways.
    static constexpr int StillLevels = 9;

    /// The restaurant's level and milestone rows, which the path pairs by position. False, with an error,
    /// when their counts differ.
    static bool Load(int shop, GameData::List<Chapter>& chapters, GameData::List<SkillChooseData>& choices);
    /// Destroys the rows under `content`, waits a fixed step, makes one row per level (waiting `timer` after
    /// the rows), then puts `flag` on the row of the revive level of the saved progress and shows it.
    static engine::Routine Build(engine::Ref<engine::Node> content, engine::Ref<engine::Node> flag,
                                 std::vector<engine::Ref<ActivityShopProgressItem>>* rows,
                                 GameData::List<Chapter> chapters, GameData::List<SkillChooseData> choices,
                                 float timer);
    /// Whether the path's view scrolls: only past nine levels.
    static void SetScrolls(engine::ScrollView* view, int levels);
    /// On a screen at least 0.5625 high for its width, `nodes` take scale 0.85 and the flag 0.85 of its
    /// designed place; otherwise 1 and the designed place.
    static void FitToScreen(const std::vector<engine::Node*>& nodes, engine::Node* flag, engine::vec3 flagDesigned);
    /// Whether the screen counts as narrow for FitToScreen.
    static bool NarrowScreen();
};

}  // namespace ladle
