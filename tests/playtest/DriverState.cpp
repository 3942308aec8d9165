// The kitchen's state as a script reads it: figures taken from the customers, the HUD and the level driver, so
// that a script checks what a rule did (a seat held twice, patience kept, a combo frozen, dishes served with no
// tap) and not only the picture that goes with it.
#include "tests/playtest/Driver.h"

#include "engine/ui/Image.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

namespace playtest {

namespace {

std::vector<ladle::GuestCtrl*> Present() {
    ladle::GuestManager* guests = ladle::GuestManager::InScene();
    return guests ? guests->PresentGuests() : std::vector<ladle::GuestCtrl*>{};
}

bool Waiting(const ladle::GuestCtrl& g) {
    return g.State() == ladle::GuestState::Wait;
}

}  // namespace

std::optional<double> Driver::StateValue(const std::string& name) {
    const std::vector<ladle::GuestCtrl*> present = Present();
    if (name == "customers") return static_cast<double>(present.size());
    if (name == "shared-seats") {
        // Customers sitting at, or walking to, a seat that another present customer holds.
        std::map<engine::Node*, int> bySeat;
        for (ladle::GuestCtrl* g : present)
            if (g->InTransform()) ++bySeat[g->InTransform()];
        int shared = 0;
        for (auto [seat, count] : bySeat)
            if (count > 1) shared += count;
        return shared;
    }
    if (name == "patience-min") {
        // The least patience, in seconds, of the customers waiting at their seats; -1 with nobody waiting.
        double least = std::numeric_limits<double>::max();
        for (ladle::GuestCtrl* g : present)
            if (Waiting(*g)) least = std::min(least, static_cast<double>(g->mWaitTime));
        return least == std::numeric_limits<double>::max() ? -1 : least;
    }
    if (name == "green-held") {
        // Waiting customers whose patience has fallen to the impatient mark while their bar still shows green.
        int held = 0;
        for (ladle::GuestCtrl* g : present) {
            if (!Waiting(*g) || g->mWaitMaxTime <= 0 || g->mWaitTime / g->mWaitMaxTime > g->IMPATIENT) continue;
            const engine::Image* bar = g->mPatience.Get();
            if (bar && g->mPatienceImg[0] && bar->GetSprite() == g->mPatienceImg[0].Get() && g->GetThumb() == 1) ++held;
        }
        return held;
    }
    if (name == "doubled-dishes") {
        // Unserved dishes in the present customers' orders that pay twice.
        int doubled = 0;
        for (ladle::GuestCtrl* g : present)
            for (size_t i = 0; i < g->mFoodList.size() && i < g->mFoodDoubleList.size(); ++i)
                doubled += g->mFoodList[i] > 0 && g->mFoodDoubleList[i] == 1;
        return doubled;
    }
    ladle::GameUIManager* hud = ladle::GameUIManager::Instance();
    if (name == "combo") return hud ? std::optional<double>(hud->combo) : std::nullopt;
    if (name == "combo-timer") {
        const engine::Image* bar = hud ? hud->comboTimer.Get() : nullptr;
        return bar ? std::optional<double>(bar->FillAmount()) : std::nullopt;
    }
    ladle::ShopManager* shop = ladle::ShopManager::Instance();
    if (name == "earned") return shop ? std::optional<double>(shop->GetEarn()) : std::nullopt;
    if (name == "automatic") {
        ladle::KitchenLevel* level = ladle::KitchenLevel::Current();
        return level ? std::optional<double>(level->AutomaticService() ? 1 : 0) : std::nullopt;
    }
    Fail("unknown state " + name);
}

double Driver::State(const std::string& name) {
    const std::optional<double> value = StateValue(name);
    if (!value) Fail("the state " + name + " cannot be read in this scene");
    return *value;
}

bool Driver::Compare(double value, const std::string& op, double target) {
    if (op == "=") return value == target;
    if (op == "<") return value < target;
    if (op == ">") return value > target;
    if (op == "<=") return value <= target;
    if (op == ">=") return value >= target;
    Fail("unknown comparison " + op);
}

void Driver::Trend(const std::string& name, const std::string& trend, float seconds) {
    const double before = State(name);
    Step(static_cast<int>(seconds / FrameSeconds));
    const double after = State(name);
    const bool ok = trend == "steady"  ? after == before
                    : trend == "rises" ? after > before
                    : trend == "falls" ? after < before
                                       : (Fail("unknown trend " + trend), false);
    if (!ok) Fail(fmt::format("{} went from {} to {} in {} s, it should be {}", name, before, after, seconds, trend));
}

}  // namespace playtest
