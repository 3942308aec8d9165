#include "tests/playtest/Invariants.h"

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "event_kitchen/ActivityManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/progress/SavedJson.h"
#include "foundation/services/EncryptHelper.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideItem.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/GameNormalTips.h"
#include "foundation/widgets/Popup.h"
#include "foundation/widgets/UIManagerBase.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/LevelHud.h"
#include "kitchen/ShopManager.h"
#include "menu/GameMaskPanel.h"
#include "menu/MessageDialog.h"
#include "menu/PleaseExpectPanel.h"
#include "menu/TrophyAchievementPanel.h"
#include "menu/UnlockHintPanel.h"
#include "menu/UnlockShopPanel.h"
#include "store/GiftCodeTips.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace playtest {

namespace {

// A panel's open or close takes 0.3 s, in which the dim and the order may lag; a fault lasts.
constexpr int PanelFrames = 40;
// The mark of a served dish goes from its bubble within this many frames of the plate's landing.
constexpr int MarkFrames = 180;
// A panel brings the dim when it comes under it within this many frames of its opening.
constexpr int OpeningFrames = 20;
// How many of the saved collections each frame compares with the store.
constexpr int CollectionsPerFrame = 2;
// Below this alpha the mask is the menu's nearly clear touch catcher, not a dim.
constexpr float DimAlpha = 0.2f;

std::string Join(std::initializer_list<const engine::Node*> nodes) {
    std::string out;
    for (const engine::Node* n : nodes) {
        if (!n) continue;
        if (!out.empty()) out += ", ";
        out += n->Path();
    }
    return out;
}

bool Shown(const engine::Node& node) {
    if (!node.ActiveInHierarchy()) return false;
    const engine::vec2 s = node.LossyScale();
    return s.x != 0 && s.y != 0;
}

/// The nodes from the scene's root down to `node`.
std::vector<const engine::Node*> Chain(const engine::Node& node) {
    std::vector<const engine::Node*> chain;
    for (const engine::Node* n = &node; n; n = n->Parent())
        chain.push_back(n);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

int RootIndex(const engine::Node& root) {
    const engine::Scene* scene = root.GetScene();
    if (!scene) return 0;
    const auto& roots = scene->Roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == &root) return static_cast<int>(i);
    return 0;
}

/// Whether `a` is drawn after `b` and everything in it (tree order, the current scene before the persistent).
bool DrawnAbove(const engine::App& app, const engine::Node& a, const engine::Node& b) {
    if (&a == &b || a.IsChildOf(b)) return false;
    auto& scenes = const_cast<engine::App&>(app).Scenes();
    if (a.GetScene() != b.GetScene()) return a.GetScene() == &scenes.Persistent();
    const auto ca = Chain(a), cb = Chain(b);
    std::size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i])
        ++i;
    if (i == cb.size()) return false;  // b is an ancestor of a: handled above
    if (i == ca.size()) return false;  // a is an ancestor of b: drawn before it
    if (i == 0) return RootIndex(*ca[0]) > RootIndex(*cb[0]);
    return ca[i]->SiblingIndex() > cb[i]->SiblingIndex();
}

/// A panel that opens without the dim: the message dialog, toasts and hints.
bool DimsNever(const engine::Node& node) {
    return node.Get<ladle::PleaseExpectPanel>() || node.Get<ladle::TrophyAchievementPanel>() ||
           node.Get<ladle::UnlockHintPanel>() || node.Get<ladle::MessageDialog>() ||
           node.Get<ladle::UnlockShopPanel>() || node.Get<ladle::GiftCodeTips>() || node.Get<ladle::GameNormalTips>();
}

/// The scene's dim: the manager's own, the menu's mask panel, or the level HUD's mask.
engine::Node* MaskOf(ladle::UIManagerBase& ui) {
    if (engine::Node* mask = ui.Mask()) return mask;
    if (auto* hud = dynamic_cast<ladle::LevelHud*>(&ui); hud && hud->gameMask) return &hud->gameMask->GetNode();
    for (const auto& child : ui.GetNode().Children())
        if (child->Get<ladle::GameMaskPanel>()) return child.get();
    return nullptr;
}

bool Closing(const engine::Node& node) {
    const ladle::Popup* popup = node.Get<ladle::Popup>();
    return popup && popup->IsClosing();
}

}  // namespace

const std::vector<std::string>& Invariants::Names() {
    static const std::vector<std::string> names = {
        "seat-shared", "seat-taken",   "bubble",      "served-once", "goods-negative", "lives-over",   "clock-rises",
        "mask-place",  "opened-under", "drawn-above", "shown-twice", "back-key",       "save-differs", "save-json",
    };
    return names;
}

Invariants::~Invariants() {
    if (watching_)
        if (engine::PrefStore* store = app_.Prefs()) store->SetWatcher({});
}

std::vector<Broken> Invariants::AfterFrame(long frame) {
    std::vector<Broken> out;
    currentFrame_ = frame;
    lastingSeen_.clear();
    // PLAYTEST_INVARIANTS_SKIP="kitchen,panels,save" leaves those out, to weigh what each costs.
    static const std::string skip =
        std::getenv("PLAYTEST_INVARIANTS_SKIP") ? std::getenv("PLAYTEST_INVARIANTS_SKIP") : "";
    FindManagers(frame);
    if (skip.find("kitchen") == std::string::npos) {
        CheckKitchen(out, frame);
        CheckGoods(out);
        CheckClock(out);
    }
    if (skip.find("panels") == std::string::npos) CheckPanels(out, frame);
    if (skip.find("save") == std::string::npos) CheckSave(out);
    resync_ = false;
    // A streak ends with what it was about.
    std::erase_if(lasting_, [&](const auto& entry) { return !lastingSeen_.contains(entry.first); });
    return out;
}

bool Invariants::Lasting(const LastingKey& key, bool broken, int frames) {
    lastingSeen_.insert(key);
    int& n = lasting_[key];
    n = broken ? n + 1 : 0;
    return n == frames;
}

void Invariants::FindManagers(long frame) {
    engine::SceneManager& scenes = app_.Scenes();
    const bool changed = scenes.SceneChanges() != sceneChanges_;
    if (!player_) player_ = scenes.Persistent().FindOfType<ladle::PlayerInfo>(true);
    if (!guide_) guide_ = scenes.Persistent().FindOfType<ladle::GuideManager>(true);
    // A scene's managers are there once it has loaded; a few looks in its first seconds find any made later.
    if (changed) {
        sceneChanges_ = scenes.SceneChanges();
        searches_ = 0;
    }
    if (!changed && !(searches_ < 4 && frame - lastSearch_ >= 30)) return;
    ++searches_;
    lastSearch_ = frame;
    engine::Scene& scene = scenes.Current();
    driver_ = scene.FindOfType<ladle::KitchenDriver>(true);
    guestManagers_.clear();
    uis_.clear();
    for (const auto& root : scene.Roots()) {
        for (ladle::GuestManager* g : root->GetAllInChildren<ladle::GuestManager>(true))
            guestManagers_.emplace_back(g);
        for (ladle::UIManagerBase* ui : root->GetAllInChildren<ladle::UIManagerBase>(true))
            uis_.emplace_back(ui);
    }
    if (changed) {
        guests_.clear();
        shownSince_.clear();
        maskAlpha_.clear();
        uiSeen_.clear();
    }
}

// --- the kitchen

void Invariants::CheckKitchen(std::vector<Broken>& out, long frame) {
    int landings = 0;
    std::set<const ladle::GuestCtrl*> present;
    for (const auto& managerRef : guestManagers_) {
        ladle::GuestManager* manager = managerRef.Get();
        if (!manager || !manager->GetNode().ActiveInHierarchy()) continue;
        std::map<const engine::Node*, const ladle::GuestCtrl*> holders;
        std::map<const engine::Node*, const ladle::GuestCtrl*> bubbles;
        for (ladle::GuestCtrl* g : manager->GetNode().GetAllInChildren<ladle::GuestCtrl>(false)) {
            present.insert(g);
            GuestSeen& seen = guests_[g];
            // A pooled customer comes again as a new visit: its slots start afresh, empty ones marked -1.
            const bool newVisit = g->State() == ladle::GuestState::MoveIn && seen.state != g->mState;
            if (seen.guest.Get() != g || newVisit) seen = GuestSeen{g, g->mFoodDoubleList, {0, 0, 0}};
            seen.state = g->mState;
            // A plate that lands marks its slot -1: that is one served dish.
            for (int i = 0; i < 3; ++i) {
                const int now = g->mFoodDoubleList.size() > static_cast<std::size_t>(i) ? g->mFoodDoubleList[i] : 0;
                const int before = seen.served.size() > static_cast<std::size_t>(i) ? seen.served[i] : now;
                if (now == -1 && before != -1) {
                    ++landings;
                    seen.landedAt[i] = frame;
                }
                if (now != -1) seen.landedAt[i] = 0;
            }
            seen.served = g->mFoodDoubleList;

            const ladle::GuestState state = g->State();
            const bool seated = state == ladle::GuestState::MoveIn || state == ladle::GuestState::Wait;
            if (seated && !g->isLeaveOut && g->InTransform()) {
                auto [it, fresh] = holders.emplace(g->InTransform(), g);
                if (!fresh) {
                    const ladle::GuestCtrl* other = it->second;
                    const bool bothSeated =
                        state == ladle::GuestState::Wait && other->State() == ladle::GuestState::Wait;
                    const char* name = bothSeated ? "seat-shared" : "seat-taken";
                    if (On(name))
                        out.push_back({name,
                                       bothSeated ? "a seat point holds two customers"
                                                  : "a customer walks to a seat another customer holds",
                                       Join({g->InTransform(), &g->GetNode(), &other->GetNode()})});
                }
            }
            if (state != ladle::GuestState::Wait || !g->BubbleShown() || !On("bubble")) continue;
            engine::Node* bubble = g->FoodPanel();
            if (auto [it, fresh] = bubbles.emplace(bubble, g); !fresh)
                out.push_back({"bubble", "two customers show one order bubble",
                               Join({bubble, &g->GetNode(), &it->second->GetNode()})});
            for (int i = 0; i < 3; ++i) {
                engine::Node* point = g->FoodPoint(i);
                if (!point) continue;
                engine::Node* icon = g->mFoodItem[i].Get();
                const LastingKey key{i, g, point};
                if (g->mFoodList[i] > 0) {
                    const bool shows = point->ActiveSelf() && icon && icon->ActiveSelf() && icon->Parent() == point;
                    if (Lasting(key, !shows, 3))
                        out.push_back({"bubble",
                                       "the order bubble lacks an unserved dish of slot " + std::to_string(i + 1),
                                       Join({&g->GetNode(), point, icon})});
                } else {
                    const bool stale = seen.landedAt[i] > 0 && frame - seen.landedAt[i] > MarkFrames &&
                                       point->ActiveInHierarchy() && icon && icon->ActiveInHierarchy();
                    if (Lasting(key, stale, 1))
                        out.push_back({"bubble", "the order bubble still shows served dish " + std::to_string(i + 1),
                                       Join({&g->GetNode(), point, icon})});
                }
            }
        }
    }
    std::erase_if(guests_, [&](const auto& entry) { return !present.contains(entry.first) && !entry.second.guest; });

    // Each landed plate is counted once toward a dish target.
    ladle::KitchenDriver* driver = driver_.Get();
    if (driver != countedDriver_ || resync_ || !driver) {
        countedDriver_ = driver;
        targetNum_ = driver ? driver->targetNum : 0;
        return;
    }
    const int now = driver->targetNum;
    const int rise = now - targetNum_;
    targetNum_ = now;
    const bool dishTarget = driver->chapter && driver->chapter->Target_1 == 2;
    // The debug panel's "win" and "lose" set the count outright.
    const bool debugSet = app_.Config().debug && driver->chapter && (now == driver->chapter->Target_1_Num || now == 0);
    if (dishTarget && rise != landings && !debugSet && On("served-once"))
        out.push_back({"served-once", fmt::format("{} plates landed and the dish target rose by {}", landings, rise),
                       driver->GetNode().Path()});
}

void Invariants::CheckGoods(std::vector<Broken>& out) {
    ladle::PlayerInfo* player = player_.Get();
    if (!player) return;
    if (On("goods-negative")) {
        std::string what;
        auto below = [&](const std::string& name, long long value) {
            if (value < 0) what += (what.empty() ? "" : ", ") + name + " " + std::to_string(value);
        };
        below("coins", player->PlayerGold.Get());
        below("gems", player->PlayerGem.Get());
        below("lives", player->Life);
        for (const auto& [id, count] : player->GamePropDic.Value())
            below("booster " + id, count);
        if (auto* shop = dynamic_cast<ladle::ShopManager*>(driver_.Get())) below("energy", shop->allEnergy);
        if (!what.empty()) out.push_back({"goods-negative", "below zero: " + what, "PlayerInfo"});
    }
    if (On("lives-over") && player->Life > ladle::PlayerInfo::MaxLife && player->InfiniteStrength <= 0)
        out.push_back({"lives-over",
                       fmt::format("{} lives, more than the {} a player can hold, without unlimited lives",
                                   player->Life, ladle::PlayerInfo::MaxLife),
                       "PlayerInfo"});
}

void Invariants::CheckClock(std::vector<Broken>& out) {
    ladle::KitchenDriver* driver = driver_.Get();
    const float now = driver ? driver->gameRestTime : 0;
    const float before = clock_;
    clock_ = now;
    if (!driver || resync_) return;
    // Time comes back only once it has run out: the continue's "more time", the second chance's buff. The level's
    // set-up (its clock and the buffs that add to it) starts from 0 too.
    if (now > before + 1e-3f && before > 0 && On("clock-rises"))
        out.push_back({"clock-rises", fmt::format("the level clock rose from {:.2f} s to {:.2f} s", before, now),
                       driver->GetNode().Path()});
}

// --- the panels

void Invariants::BackPressed() {
    backPending_ = true;
}

void Invariants::Tapped() {
    lastTap_ = currentFrame_ + 1;
}

void Invariants::CheckPanels(std::vector<Broken>& out, long frame) {
    for (const auto& ui : uis_)
        if (ui && ui->GetNode().ActiveInHierarchy()) CheckPanelsOf(*ui, out, frame);
    backPending_ = false;
}

void Invariants::CheckPanelsOf(ladle::UIManagerBase& ui, std::vector<Broken>& out, long frame) {
    engine::Node& root = ui.GetNode();
    engine::Node* mask = MaskOf(ui);

    // The dim: shown, and not on its way out.
    bool dims = false;
    if (mask && mask->Parent() == &root && mask->ActiveInHierarchy()) {
        if (const engine::Graphic* graphic = mask->Get<engine::Graphic>()) {
            const float alpha = graphic->Alpha();
            auto [it, fresh] = maskAlpha_.emplace(graphic, alpha);
            const bool fading = !fresh && alpha < it->second - 1e-4f;
            it->second = alpha;
            dims = alpha >= DimAlpha && !fading;
        }
    }

    // The panels: the manager's children but the dim; which of them are modal; when each was shown.
    std::vector<engine::Node*> shown;
    std::vector<engine::Node*> modal;
    engine::Node* aboveMask = nullptr;
    bool passedMask = false;
    std::map<std::string, const engine::Node*> names;
    for (const auto& child : root.Children()) {
        engine::Node* node = child.get();
        if (node == mask) {
            passedMask = true;
            continue;
        }
        if (!Shown(*node)) {
            shownSince_.erase(node);
            continue;
        }
        if (shownSince_.emplace(node, frame).second && std::getenv("PLAYTEST_VERBOSE"))
            std::fprintf(stderr, "invariants: %s shows at frame %ld\n", node->Path().c_str(), frame);
        shown.push_back(node);
        if (passedMask && !aboveMask) aboveMask = node;
        // The tutorial's overlay is a layer of its own (its hand is checked below).
        const bool isPanel = !node->Get<ladle::GuideItem>() &&
                             ((node->Get<ladle::Popup>() && !DimsNever(*node)) || dimmedPanels_.contains(node->Name()));
        if (isPanel) modal.push_back(node);
        if (isPanel && On("shown-twice")) {
            auto [it, fresh] = names.emplace(node->Name(), node);
            if (!fresh) out.push_back({"shown-twice", "a panel shows twice", Join({it->second, node})});
        }
    }
    // A panel that brings the dim with it as it opens is modal, whatever it is made of; one that another panel
    // opening after it has put the dim under (a full-screen page with a panel opened behind it) is not.
    UiSeen& seen = uiSeen_[&ui];
    long latest = 0;
    for (engine::Node* node : shown)
        latest = std::max(latest, shownSince_[node]);
    // The dim belongs to the panel right above it: one still growing from nothing (not shown yet) has it, not the
    // first shown panel past it.
    engine::Node* nextActive = nullptr;
    for (int i = mask ? mask->SiblingIndex() + 1 : root.ChildCount(); mask && i < root.ChildCount() && !nextActive; ++i)
        if (root.Child(i).ActiveInHierarchy()) nextActive = &root.Child(i);
    if (dims && aboveMask && aboveMask == nextActive && (!seen.dims || seen.aboveMask.Get() != aboveMask) &&
        frame - shownSince_[aboveMask] <= OpeningFrames && shownSince_[aboveMask] == latest &&
        !aboveMask->Get<ladle::GuideItem>() && aboveMask->GetInChildren<engine::Button>())
        if (dimmedPanels_.insert(aboveMask->Name()).second && std::getenv("PLAYTEST_VERBOSE"))
            std::fprintf(stderr, "invariants: %s brought the dim at frame %ld\n", aboveMask->Path().c_str(), frame);
    if (std::getenv("PLAYTEST_VERBOSE") && (seen.dims != dims || seen.aboveMask.Get() != aboveMask))
        std::fprintf(stderr, "invariants: the dim %s %s at frame %ld\n", dims ? "lies under" : "is off, above it",
                     aboveMask ? aboveMask->Path().c_str() : "nothing", frame);
    seen.dims = dims;
    seen.aboveMask = aboveMask;

    engine::Node* top = nullptr;
    for (auto it = modal.rbegin(); it != modal.rend() && !top; ++it)
        if (!Closing(**it)) top = *it;

    // The dim lies directly under the top-most modal panel while one shows.
    if (On("mask-place") && mask) {
        // A dialog or toast that never brings the dim may lie on it, over the panel it dims.
        const bool overDim = aboveMask && DimsNever(*aboveMask) && top && DrawnAbove(app_, *aboveMask, *top);
        const bool wrong = top && dims && aboveMask != top && !overDim;
        if (Lasting({10, &ui, nullptr}, wrong, PanelFrames))
            out.push_back({"mask-place", "the dim does not lie directly under the top-most modal panel",
                           Join({top, mask, aboveMask})});
    }

    // No panel that takes input (one over the dim) opens under a modal panel that covers it. A panel may open
    // behind the dim, as the settings come back under a message.
    if (On("opened-under")) {
        for (std::size_t i = 0; i < modal.size(); ++i) {
            engine::Node* under = modal[i];
            if (Closing(*under) || !dims || !DrawnAbove(app_, *under, *mask)) continue;
            for (std::size_t j = i + 1; j < modal.size(); ++j) {
                engine::Node* over = modal[j];
                if (Closing(*over)) continue;
                const bool later = shownSince_[under] > shownSince_[over];
                const bool covers = over->WorldRect().Overlaps(under->WorldRect());
                if (Lasting({11, under, over}, later && covers, PanelFrames))
                    out.push_back(
                        {"opened-under", "a panel opened under a modal panel that covers it", Join({under, over})});
            }
        }
    }

    // Nothing of the scene's own, nor a hand of the tutorial or a hint, shows above the dimmed panel.
    if (On("drawn-above") && top && dims) {
        std::vector<const engine::Node*> above;
        auto consider = [&](const engine::Node& node) {
            if (Shown(node) && DrawnAbove(app_, node, *top)) above.push_back(&node);
        };
        for (const auto& managerRef : guestManagers_)
            if (ladle::GuestManager* manager = managerRef.Get())
                for (const auto& g : manager->mOnlineGuest)
                    if (g) consider(g->GetNode());
        for (const auto& child : root.Children())
            if (child->Name() == "TipsHand") consider(*child);
        if (ladle::GuideManager* guide = guide_.Get(); guide && guide->CheckGuideNode()) {
            if (engine::Node* overlay = guide->GuideItemObj(); overlay && Shown(*overlay)) {
                const auto* penetrate = overlay->GetInChildren<ladle::EventPenetrate>(true);
                const engine::Node* target = penetrate ? penetrate->Target() : nullptr;
                const bool ownStep = !target || target == top || target->IsChildOf(*top);
                if (!ownStep) consider(*overlay);
            }
        }
        for (const engine::Node* node : above)
            if (Lasting({12, node, top}, true, PanelFrames))
                out.push_back({"drawn-above", "drawn above a modal panel that is not its own", Join({node, top})});
    }

    // The back key reaches the top panel: after a press, no panel under it closes while it stays.
    UiSeen& last = uiSeen_[&ui];
    // A tap near the press may close a panel by itself (a claim that closes its offer): only a press away from
    // taps is weighed.
    const bool quiet = frame - lastTap_ > PanelFrames;
    if (backPending_ && On("back-key") && last.top && quiet) last.presses.push_back({frame, last.top, last.under});
    std::erase_if(last.presses, [&](const BackPress& press) {
        engine::Node* pressedTop = press.top.Get();
        if (lastTap_ >= press.frame) return true;
        if (!pressedTop || frame - press.frame > PanelFrames) return true;
        if (!Shown(*pressedTop) || Closing(*pressedTop)) return true;  // the top panel took it
        for (const auto& under : press.under) {
            engine::Node* node = under.Get();
            if (node && (!Shown(*node) || Closing(*node))) {
                out.push_back({"back-key", "the back key closed a panel under the top one", Join({node, pressedTop})});
                return true;
            }
        }
        return false;
    });
    last.top = top;
    last.under.clear();
    for (engine::Node* node : modal)
        if (node != top && !Closing(*node)) last.under.emplace_back(node);
}

// --- the save

void Invariants::CheckSave(std::vector<Broken>& out) {
    ladle::PlayerInfo* player = player_.Get();
    engine::PrefStore* store = app_.Prefs();
    if (!player || !store) return;

    // The stored texts of the keys that changed (all of them at the first look and after a wipe).
    if (!watching_) {
        watching_ = true;
        store->SetWatcher([this](std::string_view key) {
            if (key.empty()) {
                wiped_ = true;
            } else {
                changedKeys_.emplace(key);
            }
        });
        wiped_ = true;
    }
    if (wiped_) {
        wiped_ = false;
        clearSeen_.clear();
        for (std::string& key : store->Keys())
            changedKeys_.insert(std::move(key));
    }
    for (const std::string& key : changedKeys_) {
        static constexpr const char* NotText = "\x01";
        const std::string raw = store->HasKey(key) ? store->GetString(key, NotText) : NotText;
        if (raw == NotText) {
            clearSeen_.erase(key);
            continue;
        }
        std::string clear = ladle::EncryptHelper::AesDecrypt(raw);
        if (clear.empty()) clear = raw;
        std::string& seenClear = clearSeen_[key];
        if (seenClear == clear) continue;

        const bool json = !clear.empty() && (clear.front() == '{' || clear.front() == '[');
        if (json && On("save-json") && !nlohmann::json::accept(clear))
            out.push_back({"save-json", "a saved JSON value does not parse: " + clear.substr(0, 80), key});
        seenClear = std::move(clear);
    }
    changedKeys_.clear();

    if (!On("save-differs")) return;
    // Writing out every collection takes a quarter of a millisecond: each frame compares a share of them in turn,
    // so that each is compared every few frames, and a mismatch that lasts is caught within them.
    int index = 0;
    const int from = collectionTurn_;
    collectionTurn_ += CollectionsPerFrame;
    player->ForEachCollection([&](auto& collection) {
        const int mine = index++;
        if (mine < from || mine >= from + CollectionsPerFrame) return;
        const std::string memory = ladle::SavedJson::Write(collection.Value());
        const auto it = clearSeen_.find(collection.Key());
        if (it == clearSeen_.end()) {
            if (!collection.IsFresh())
                out.push_back({"save-differs", "PlayerInfo holds " + memory.substr(0, 80) + ", the store nothing",
                               collection.Key()});
        } else if (it->second != memory) {
            out.push_back({"save-differs",
                           "PlayerInfo holds " + memory.substr(0, 80) + ", the store " + it->second.substr(0, 80),
                           collection.Key()});
        }
    });
    if (collectionTurn_ >= index) collectionTurn_ = 0;
    if (store->HasKey(ladle::PlainKey::Life) && store->GetInt(ladle::PlainKey::Life, player->Life) != player->Life)
        out.push_back(
            {"save-differs",
             fmt::format("PlayerInfo holds {} lives, the store {}", player->Life, store->GetInt(ladle::PlainKey::Life)),
             ladle::PlainKey::Life});
}

}  // namespace playtest
