#pragma once
// What must hold after every frame of a play run, whatever the taps: the kitchen's seats, orders and counts, the
// player's goods, the panels' dim and order, and the saved progress against the store. Each check reads the
// visible state (active flags, sibling order, the store) and keeps what it needs of earlier frames itself, so
// that the game runs no code of its own for it.

#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class App;
class Graphic;
class Node;
}  // namespace engine
namespace ladle {
class GuestCtrl;
class GuestManager;
class GuideManager;
class KitchenDriver;
class PlayerInfo;
class UIManagerBase;
}  // namespace ladle

namespace playtest {

/// One broken invariant: which, and the node paths (or keys) involved.
struct Broken {
    std::string invariant;
    std::string what;
    std::string paths;
};

class Invariants final {
public:
    /// The invariants' names, as `expect-invariant` names them.
    static const std::vector<std::string>& Names();

    explicit Invariants(engine::App& app) : app_(app) {}
    ~Invariants();
    Invariants(const Invariants&) = delete;
    Invariants& operator=(const Invariants&) = delete;

    /// Checks the frame that has just ended (after the store's commit); what is broken now.
    std::vector<Broken> AfterFrame(long frame);
    /// The back key is pressed in the coming frame.
    void BackPressed();
    /// The screen is touched in the coming frame.
    void Tapped();
    /// A driver command has set a count the checks follow (such as the event level's target): they start afresh.
    void Resync() { resync_ = true; }
    /// The invariant is not checked again in this run (one that a script broke on purpose).
    void Mute(const std::string& invariant) { muted_.insert(invariant); }

private:
    /// The scene's managers, found again after a scene change and while one is missing.
    void FindManagers(long frame);
    void CheckKitchen(std::vector<Broken>& out, long frame);
    void CheckGoods(std::vector<Broken>& out);
    void CheckClock(std::vector<Broken>& out);
    void CheckPanels(std::vector<Broken>& out, long frame);
    void CheckPanelsOf(ladle::UIManagerBase& ui, std::vector<Broken>& out, long frame);
    void CheckSave(std::vector<Broken>& out);
    bool On(const char* invariant) const { return !muted_.contains(invariant); }
    /// What a streak is about: a kind and the objects (compared, never read).
    struct LastingKey {
        int kind;
        const void* a;
        const void* b;
        auto operator<=>(const LastingKey&) const = default;
    };
    /// Whether `broken` has now held for `frames` frames in a row (a panel's open or close takes a moment).
    bool Lasting(const LastingKey& key, bool broken, int frames);

    engine::App& app_;
    std::set<std::string> muted_;
    bool resync_ = false;

    std::int64_t sceneChanges_ = -1;
    long lastSearch_ = -1000;
    int searches_ = 0;
    std::vector<engine::Ref<ladle::GuestManager>> guestManagers_;
    engine::Ref<ladle::KitchenDriver> driver_;
    std::vector<engine::Ref<ladle::UIManagerBase>> uis_;
    engine::Ref<ladle::PlayerInfo> player_;
    engine::Ref<ladle::GuideManager> guide_;

    // --- the kitchen's counts between frames
    struct GuestSeen {
        engine::Ref<ladle::GuestCtrl> guest;
        std::vector<int> served;                 // mFoodDoubleList as last seen
        std::vector<long> landedAt = {0, 0, 0};  // the frame each slot's plate landed, 0 none
        int state = 0;                           // GuestState as last seen
    };
    std::map<const ladle::GuestCtrl*, GuestSeen> guests_;
    const ladle::KitchenDriver* countedDriver_ = nullptr;
    int targetNum_ = 0;
    float clock_ = 0;

    // --- the panels between frames
    std::map<const engine::Node*, long> shownSince_;  // the frame each panel last became shown
    std::map<const engine::Graphic*, float> maskAlpha_;
    std::set<std::string> dimmedPanels_;  // names of panels that brought the dim as they opened: they are modal
    struct BackPress {
        long frame = 0;
        engine::Ref<engine::Node> top;
        std::vector<engine::Ref<engine::Node>> under;
    };
    struct UiSeen {
        bool dims = false;
        engine::Ref<engine::Node> aboveMask;
        engine::Ref<engine::Node> top;                 // the top modal panel at the frame's end
        std::vector<engine::Ref<engine::Node>> under;  // and the modal panels under it that were not closing
        std::vector<BackPress> presses;                // the back key's presses of the last moments
    };
    std::map<const ladle::UIManagerBase*, UiSeen> uiSeen_;
    std::map<LastingKey, int> lasting_;
    std::set<LastingKey> lastingSeen_;
    bool backPending_ = false;
    long lastTap_ = -1000;
    long currentFrame_ = 0;

    // --- the store between frames
    int collectionTurn_ = 0;  // the first saved collection the next frame compares
    bool watching_ = false;
    bool wiped_ = false;
    std::set<std::string> changedKeys_;             // what the store's watcher told of since the last look
    std::map<std::string, std::string> clearSeen_;  // each saved key's decrypted text as last read
};

}  // namespace playtest
