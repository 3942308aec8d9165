#pragma once
// The tutorial engine, a component of the persistent root. The tutorial's steps are rows of the GuideData table,
// grouped by `group`; play, menu and holiday code report numbered events, the first group whose first row names
// the event and whose rule holds starts, and its steps show one by one on the overlay (GuideItem). While a group
// runs, CheckGuideNode() is true and the level's clock, customers, timers and most panels hold still.
//
// Groups are recorded as done (GUIDEACHIEVEMENTS) when they start, so that a group cut short by quitting is not
// shown again; level-start, chef-skill and failure-help groups are limited otherwise and never recorded.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tutorial/GuideEventType.h"

#include <string>
#include <vector>

namespace ladle {

struct GuideData;

class GuideManager final : public engine::Component {
public:
    static GuideManager& Instance();
    /// The instance when one was made, or null; for code that runs while the App winds down.
    static GuideManager* Existing() { return instance_.Get(); }

    /// The pool key and template of the overlay.
    static constexpr const char* GuideItemKey = "GuideItem";

    /// At start-up: the tutorial groups.
    void Init();

    /// A tutorial group is running (between its steps too).
    bool CheckGuideNode() const { return checkGuideNode_; }
    /// Reports an event; true when it started a tutorial group. `parameter4` is the reporter's return_UI;
    /// arguments an event does not use are 0.
    bool CheckGuideData(GuideEventType type, int parameter1, int parameter2, int parameter3, int parameter4,
                        int event_arg1);
    /// Brings up the overlay for the copied group and shows its first step.
    void NoviceGuidance();
    /// Shows the next step, or ends the group; called by the overlay when a step was dismissed.
    void NextStepGuide();
    /// The step shown now, or the last one shown; null before the first.
    const GuideData* curGuide() const { return curGuide_; }
    /// The overlay of the running group, or null.
    engine::Node* GuideItemObj() const { return guideItemObj.Get(); }
    /// The overlay of the running group is gone with its scene: the group ends here, without the clean-up of a
    /// scene that no longer exists.
    void OverlayLost(const engine::Node& overlay);

private:
    using Groups = OrderedMap<int, std::vector<const GuideData*>>;

    /// Whether the group's first row lets it start for this report; records it as done when its rule says so.
    bool GroupMayStart(const GuideData& first, GuideEventType type, int p1, int p2, int p3, int returnUI,
                       int eventArg1);
    void StartGroup(const std::vector<const GuideData*>& rows);
    /// What the scene does once a group is over, then the overlay goes back to its pool.
    void EndGroup();
    void ReleaseOverlay();
    /// Forgets the running group without any clean-up.
    void Abandon();

    const Groups* guideDataDic = nullptr;
    std::vector<const GuideData*> curGuideDatas;
    const GuideData* curGuide_ = nullptr;
    bool checkGuideNode_ = false;
    int step = 1;
    engine::Ref<engine::Node> guideItemObj;
    bool isFirstLosLive = false;

    static inline engine::Ref<GuideManager> instance_;
};

}  // namespace ladle
