#pragma once

namespace ladle {

/// The numbered events that play, menu and holiday code report to the tutorial.
enum class GuideEventType {
    LevelStart = 1,
    LevelListAfterResult = 2,
    FoodBurnt = 3,
    FirstLifeLost = 4,
    KeyRewardWithMaterials = 5,
    TimedLevelFailed = 6,
    ContinueOffer = 7,
    MenuAfterLevel = 8,
    KeyReward = 9,
    ChefSkillReady = 10,
    HolidayLevelInfo = 11,
    HolidayCheckpointCleared = 12,
    ShopInfoFailureTip = 13,
};

}  // namespace ladle
