// The test driver's soak: the monkey in bursts, with the game restarted, killed, paused and its clock moved both
// ways between them, and an account of every purchase on the Android stand-in.
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "platform_bridge/AndroidStandIn.h"
#include "platform_bridge/NimSDK.h"
#include "tests/playtest/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

namespace playtest {

/// Sits between the bridge and the Android stand-in: every call goes through to the stand-in, and every message
/// the stand-in sends is handed to the game by the driver, which weighs the purchase messages. The messages are
/// delivered where the bridge would deliver them, between frames and in the order sent.
class LedgerPlatform final : public ladle::NimPlatform {
public:
    explicit LedgerPlatform(Driver& driver) : driver_(driver) {}

    ladle::AndroidStandIn& Inner() { return inner_; }

    std::string Call(const std::string& method, const std::vector<std::string>& args) override {
        const std::size_t before = method == "PurchaseItem" ? inner_.Unconsumed().size() : 0;
        std::string answer = inner_.Call(method, args);
        driver_.CountCall(method, args, before);
        return answer;
    }

    std::vector<Message> TakeMessages(double realtime) override {
        for (const Message& message : inner_.TakeMessages(realtime))
            driver_.Deliver(message.method, message.text);
        return {};
    }

private:
    Driver& driver_;
    ladle::AndroidStandIn inner_;
};

namespace {

constexpr int PiggyBankKind = 7;  // a product's type: the piggy bank, which pays what it has saved
constexpr int NoAdsKind = 5;      // a product's type: no more ads
// Reward ids (progress/RewardIds.h, whose namespace clashes with the Reward record of the cell formats).
constexpr int Coins = 1, Gems = 2;
constexpr int FirstBooster = 11, LastBooster = 14, FirstContinueItem = 21, LastContinueItem = 23;
constexpr int UnlimitedLivesMinutes = 31;

/// The goods a product's reward may name, as the player holds them now.
double Held(int id) {
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    if (id == Coins) return player.PlayerGold.Get();
    if (id == Gems) return player.PlayerGem.Get();
    if ((id >= FirstBooster && id <= LastBooster) || (id >= FirstContinueItem && id <= LastContinueItem) ||
        id == ladle::HolidayManager::Halloween_Ticket || id == ladle::HolidayManager::Halloween_Integral)
        return player.GetPropNum(id);
    if (id == UnlimitedLivesMinutes) return player.InfiniteStrength / 60;
    return player.GetChefDebris(id);
}

/// Everything a purchase can grant: the goods named by any product, and the states some products set.
std::map<std::string, double> Goods() {
    static const std::set<int> ids = [] {
        std::set<int> out;
        for (const ladle::InAppPurchase* row : ladle::GameData::Instance().GetAllAppPurchases())
            if (auto rewards = ladle::ParseRewards(row->gem_Base))
                for (const ladle::Reward& r : *rewards)
                    out.insert(r.id);
        return out;
    }();
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    std::map<std::string, double> goods;
    for (int id : ids)
        goods[fmt::format("goods {}", id)] = Held(id);
    goods["no ads"] = player.HasAd.Get();
    goods["growth fund"] = player.IsBuyFund.Get() ? 1 : 0;
    goods["beginner pack"] = player.NoviceState.Get();
    goods["piggy bank"] = player.GetNumberPiggyHas(player.FinishedId.Get());
    return goods;
}

std::string Difference(const std::map<std::string, double>& before, const std::map<std::string, double>& after) {
    std::string out;
    for (const auto& [key, value] : after)
        if (const double old = before.at(key); old != value)
            out += fmt::format("{}{} {} -> {}", out.empty() ? "" : ", ", key, old, value);
    return out;
}

/// The entries of `before` that `after` no longer holds, one per order.
std::vector<std::string> Removed(std::vector<std::string> before, const std::vector<std::string>& after) {
    for (const std::string& id : after)
        if (auto it = std::find(before.begin(), before.end(), id); it != before.end()) before.erase(it);
    return before;
}

bool IsPurchaseMessage(const std::string& method) {
    return method == "OnPurchaseSuccess" || method == "OnPurchaseItemComplete" ||
           method == "OnQueryHistoryInAppComplete";
}

}  // namespace

void Driver::WrapStandIn() {
    ladle::NimSDK::Instance().ConnectPlatform(std::make_unique<LedgerPlatform>(*this));
}

ladle::AndroidStandIn& Driver::StandIn() {
    auto* ledger = dynamic_cast<LedgerPlatform*>(ladle::NimSDK::Instance().Platform());
    if (!ledger) Fail("no Android stand-in: the script needs \"# options: --platform android\"");
    return ledger->Inner();
}

void Driver::CountCall(const std::string& method, const std::vector<std::string>& args, std::size_t unconsumedBefore) {
    if (method != "PurchaseItem" || args.empty()) return;
    const bool paid = StandIn().Unconsumed().size() > unconsumedBefore;
    if (paid) ++ledger_.paid[args[0]];
    if (std::getenv("PLAYTEST_VERBOSE"))
        std::printf("ledger: %s ordered, %s\n", args[0].c_str(), paid ? "paid" : "not paid");
}

void Driver::Deliver(const std::string& method, const std::string& text) {
    ladle::NimSDK& sdk = ladle::NimSDK::Instance();
    if (!IsPurchaseMessage(method)) return sdk.ReceiveMessage(method, text);
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    ladle::GameData& data = ladle::GameData::Instance();
    const std::vector<std::string> pendingBefore = player.GetHistoryPurchaseInfos();
    const std::vector<std::string> ownedBefore = StandIn().Unconsumed();
    const std::map<std::string, double> before = Goods();
    // Whether each pending or owned product's first-purchase bonus is still open, which doubles its gems.
    std::map<std::string, bool> firstOpen;
    for (const std::vector<std::string>* ids : {&pendingBefore, &ownedBefore})
        for (const std::string& id : *ids)
            if (const ladle::InAppPurchase* product = data.GetInAppPurchaseDataBySku(id))
                firstOpen[id] = data.IsFirstPurchased(product->voucher);
    sdk.ReceiveMessage(method, text);
    if (method == "OnPurchaseItemComplete") ++ledger_.replies;
    if (method == "OnPurchaseSuccess") ++ledger_.reported[text];
    std::vector<std::string> completed = Removed(pendingBefore, player.GetHistoryPurchaseInfos());
    // An order whose payment report never reached the game leaves the store when the game delivers it, not the
    // pending list (a paid reply's order left the store before the reply was handed over).
    for (const std::string& id : Removed(Removed(ownedBefore, StandIn().Unconsumed()), completed))
        completed.push_back(id);
    const std::map<std::string, double> after = Goods();
    const std::string granted = Difference(before, after);
    const std::string message = fmt::format("{} \"{}\"", method, text);
    if (completed.empty()) {
        if (!granted.empty())
            newErrors_.push_back(
                fmt::format("purchase ledger: {} completed no paid order and granted {}", message, granted));
        return;
    }
    if (granted.empty()) {
        newErrors_.push_back(
            fmt::format("purchase ledger: {} completed {} and granted nothing", message, fmt::join(completed, ",")));
        return;
    }
    for (const std::string& id : completed)
        if (++ledger_.granted[id] > ledger_.paid[id])
            newErrors_.push_back(fmt::format("purchase ledger: {} granted {} for the {}th time, paid {} times", message,
                                             id, ledger_.granted[id], ledger_.paid[id]));
    // One order: its goods are the product's reward, gems doubled while the first-purchase bonus is open.
    const ladle::InAppPurchase* product = data.GetInAppPurchaseDataBySku(completed.front());
    if (completed.size() != 1 || !product || product->type == PiggyBankKind || product->type == NoAdsKind) return;
    const auto rewards = ladle::ParseRewards(product->gem_Base);
    if (!rewards) return;
    std::map<int, double> expected;
    for (const ladle::Reward& r : *rewards)
        expected[r.id] += r.count * (r.id == Gems && firstOpen[completed.front()] ? 2 : 1);
    for (const auto& [id, count] : expected) {
        const std::string key = fmt::format("goods {}", id);
        // Lives are held in seconds: minutes compare to a fraction of a second.
        if (std::abs(after.at(key) - before.at(key) - count) > 1e-3)
            newErrors_.push_back(fmt::format("purchase ledger: {} granted {} of goods {} where {} gives {}", message,
                                             std::round(after.at(key) - before.at(key)), id, product->product_Id(),
                                             count));
    }
}

void Driver::ExpectWayOn(float limit) {
    if (RunUntil([&] { return SomethingTappable(); }, limit)) return;
    PressBack();
    Step();
    if (RunUntil([&] { return SomethingTappable(); }, limit)) return;
    const engine::Rect view = app_->GetScreen().Viewport();
    auto hits = app_->Events().RaycastAll({view.x + view.w / 2, view.y + view.h / 2});
    if (std::getenv("PLAYTEST_VERBOSE")) PrintTree();
    Fail(fmt::format("stuck in {}: nothing takes a tap for {} s, nor after back; the middle of the screen is {}",
                     app_->Scenes().Current().Name(), 2 * limit, hits.empty() ? "empty" : hits.front()->Path()));
}

void Driver::Soak(int taps) {
    constexpr float WayOnSeconds = 10;  // a loading scene or a long animation ends within this
    constexpr int MinBurst = 20;
    constexpr int MaxBurst = 200;
    constexpr double Day = 24 * 3600;
    const bool android = options_.platform == ladle::PlatformChoice::Android;
    if (const char* override = std::getenv("PLAYTEST_SOAK_TAPS")) taps = std::max(1, std::atoi(override));
    std::mt19937_64 random(monkeySeed_ * 1000003 + 7);
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    using Outcome = ladle::AndroidStandIn::PurchaseOutcome;
    struct Counts {
        int bursts = 0, forward = 0, back = 0, pauses = 0, restarts = 0, kills = 0, outcomes = 0;
    } counts;
    const bool verbose = std::getenv("PLAYTEST_VERBOSE") != nullptr;
    // The jumps keep the clock within some days of where it started, so that a save in the holiday stays near it.
    constexpr double MaxAhead = 14 * Day;
    constexpr double MaxBehind = 7 * Day;
    const engine::CivilTime start = app_->DeviceNow();
    const auto jump = [&](double seconds) {
        const double drift = app_->DeviceNow() - start;
        if (drift + seconds > MaxAhead || drift + seconds < -MaxBehind) seconds = -seconds;
        return seconds;
    };
    for (int done = 0; done < taps;) {
        const int burst = std::min(taps - done, MinBurst + static_cast<int>(random() % (MaxBurst - MinBurst + 1)));
        Monkey(burst);
        done += burst;
        ++counts.bursts;
        ExpectWayOn(WayOnSeconds);
        CheckLayout("");
        const int roll = static_cast<int>(random() % 100);
        if (verbose)
            std::printf("soak: event %d after %d taps in %s\n", roll, done, app_->Scenes().Current().Name().c_str());
        if (roll < 10) {
            // Away for a while: minutes to days.
            ++counts.forward;
            const double seconds = jump(uniform(60, 3 * Day));
            app_->SetPaused(true);
            app_->ShiftDeviceClock(seconds);
            app_->SetPaused(false);
            Step();
        } else if (roll < 16) {
            // The device clock set back.
            ++counts.back;
            const double seconds = jump(-uniform(60, 2 * Day));
            app_->SetPaused(true);
            app_->ShiftDeviceClock(seconds);
            app_->SetPaused(false);
            Step();
        } else if (roll < 24) {
            // Sent to the background and back, up to half a minute of frames while paused.
            ++counts.pauses;
            app_->SetPaused(true);
            Step(static_cast<int>(random() % 1800) + 1);
            app_->SetPaused(false);
            Step();
        } else if (roll < 36) {
            // Closed (restart) or killed, and opened again later or, with the clock set back, earlier.
            const bool kill = roll >= 30;
            ++(kill ? counts.kills : counts.restarts);
            Stop(!kill);
            const double drift = clock_ - start;
            clock_ = clock_.AddSeconds(static_cast<std::int64_t>(drift > MaxAhead     ? -uniform(0, 2 * Day)
                                                                 : drift < -MaxBehind ? uniform(0, 2 * Day)
                                                                                      : uniform(-Day, 2 * Day)));
            Start();
        } else if (roll < 46 && android) {
            // How the next purchase ends.
            ++counts.outcomes;
            static constexpr Outcome Outcomes[] = {Outcome::Cancelled, Outcome::Late, Outcome::Lost, Outcome::Paid};
            StandIn().SetNextPurchase(Outcomes[random() % std::size(Outcomes)]);
        }
    }
    std::printf(
        "soak: %d taps in %d bursts; %d jumps forward, %d back, %d pauses, %d restarts, %d kills, %d "
        "purchase outcomes set\n",
        taps, counts.bursts, counts.forward, counts.back, counts.pauses, counts.restarts, counts.kills,
        counts.outcomes);
    if (android) SettleLedger();
}

void Driver::SettleLedger() {
    constexpr float SettleSeconds = 200;  // the game asks for missing orders every 90 s while some are pending
    const auto settled = [&] {
        for (const auto& [id, paid] : ledger_.paid)
            if (ledger_.granted[id] < paid) return false;
        return true;
    };
    // A restart: the orders whose replies were lost are found by the history query.
    Stop(true);
    Start();
    RunUntil(settled, SettleSeconds);
    int paid = 0, granted = 0;
    for (const auto& [id, count] : ledger_.paid) {
        paid += count;
        granted += ledger_.granted[id];
        if (ledger_.granted[id] != count)
            Fail(
                fmt::format("purchase ledger: {} paid {} times and granted {} times ({} payment reports reached the "
                            "game)",
                            id, count, ledger_.granted[id], ledger_.reported[id]));
    }
    std::printf("soak: %d orders paid, %d granted, %d purchase replies\n", paid, granted, ledger_.replies);
}

}  // namespace playtest
