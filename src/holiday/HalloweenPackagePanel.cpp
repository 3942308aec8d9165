/*
 * Runs the window of the three holiday packs: it chooses a table row for each pack, hands the rows
 * to the pack items and counts down to pack 1's next change. Bind collects the widgets, rows and
 * settings once, and the public entry points that need them call it themselves, so they also work
 * before OnCreate. FreshPackageItemData puts its choice in cur_InAppPurchases and SetItems passes
 * that on, so the choice must come first. The slot, the shown pack and the last opening are kept
 * in PlayerInfo, which is how a reopening within the same slot finds the same pack 1.
 */
#include "holiday/HalloweenPackagePanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/AnimTween.h"
#include "holiday/HalloweenPackageItem.h"
#include "holiday/HalloweenUIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {

int SecondsSinceMidnight(engine::CivilTime t) {
    // 13:30:05 gives 13 * 3600 + 30 * 60 + 5 = 48605.
    return t.Hour() * HalloweenPackagePanel::SecondsPerHour + t.Minute() * 60 + t.Second();
}

engine::CivilTime DeviceNow() {
    return engine::app().DeviceNow();
}

/// A holiday setting that must be a whole number; 0, with an error, when it is not.
int WholeSetting(const char* key) {
    const std::string text = GameData::Instance().GetHolidayGlableDateValue(key);
    if (const std::optional<int> value = ParseInt(text)) return *value;
    engine::Log::Error("The holiday setting {} is not a whole number: \"{}\"", key, text);
    return 0;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

HalloweenPackagePanel* HalloweenPackagePanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenPackagePanel", [] {});
}

// --- slots

int HalloweenPackagePanel::GetCurHourLevel(engine::CivilTime now) {
    const int seconds = SecondsSinceMidnight(now);
    // The comparison is strict, so a slot's end already belongs to the next slot: 03:59:59 (14399)
    // gives 4, while 04:00:00 (14400) gives 8.
    for (const auto& [hour, end] : TimeOffestDic)
        if (end > seconds) return hour;
    return TimeOffestDic.back().first;
}

int HalloweenPackagePanel::GetOffectTime(engine::CivilTime now, int fallback) {
    int left = 0;
    // Comparing hours is enough to find the slot because slots end on whole hours. At 13:30:05 the
    // first hour above 13 is 16, which leaves 57600 - 48605 = 8995 seconds.
    for (const auto& [hour, end] : TimeOffestDic) {
        if (hour > now.Hour()) {
            left = end - SecondsSinceMidnight(now);
            break;
        }
    }
    return left > 0 ? left : fallback;
}

int HalloweenPackagePanel::GetCurHourLevel() const {
    return GetCurHourLevel(DeviceNow());
}

int HalloweenPackagePanel::GetOffectTime() const {
    return GetOffectTime(DeviceNow(), TimeBackLimitTimer);
}

bool HalloweenPackagePanel::IsFreshPackage1() {
    PlayerInfo& player = PlayerInfo::Instance();
    const engine::CivilTime now = DeviceNow();
    const int level = GetCurHourLevel(now);
    // The slot alone can't tell a new day, since slot 8 comes round every morning; the day is
    // therefore compared too, with the time that Show stores.
    if (Tools::IsSameDayByDataTime(now, player.HolidaLastOpenPackPanelDataTime) &&
        level == player.HolidayBuyTimeHourLevel)
        return false;
    player.HolidayBuyTimeHourLevel = level;
    return true;
}

// --- rows

bool HalloweenPackagePanel::IsBought(int voucher) {
    const HolidayData* running = HolidayManager::Instance().CurrentHolidayData;
    if (!running) return false;
    // The list is split and compared entry by entry, so voucher 12 is not found in an entry 112.
    // With no holiday running, nothing counts as bought.
    const std::vector<std::string> bought = SplitCell(PlayerInfo::Instance().GetHolidayBuyPackageIds(running->id), ",");
    return std::find(bought.begin(), bought.end(), std::to_string(voucher)) != bought.end();
}

const InAppPurchase* HalloweenPackagePanel::GetInAppPurchaseById(int id) const {
    for (const InAppPurchase* row : InAppPurchases)
        if (row->voucher == id) return row;
    return nullptr;
}

const InAppPurchase* HalloweenPackagePanel::GetInAppPurchaseBySku(const std::string& sku) const {
    // Without this an empty sku would match the first row that has no product id.
    if (sku.empty()) return nullptr;
    for (const InAppPurchase* row : InAppPurchases)
        if (row->product_Id() == sku) return row;
    return nullptr;
}

std::vector<int> HalloweenPackagePanel::UnboughtCandidates() const {
    std::vector<int> candidates;
    for (int id : package1RamdonIdList)
        if (!IsBought(id)) candidates.push_back(id);
    return candidates;
}

void HalloweenPackagePanel::FreshPackageItemData(bool isbuy) {
    Bind();
    // Asked first and in every case, because the call also saves the slot. Skipping it when isbuy
    // is true would leave the old slot saved, and the next opening would change pack 1 once more.
    const bool fresh = IsFreshPackage1();
    PlayerInfo& player = PlayerInfo::Instance();
    HalloweenPackageItem* first = package1Item.Get();
    const std::vector<int> candidates = UnboughtCandidates();
    cur_InAppPurchases[1] = GetInAppPurchaseById(package2Id);
    cur_InAppPurchases[2] = GetInAppPurchaseById(package3Id);
    const int shown = player.HoliDayBuyPackage1CurShowId;
    if (!fresh && !isbuy) {
        // The same slot: the same pack 1. One whose row is gone (or was never chosen) is chosen afresh.
        if (const InAppPurchase* row = GetInAppPurchaseById(shown)) {
            cur_InAppPurchases[0] = row;
            if (first) first->SetShowTimeBack(candidates.size() >= 2);
            return;
        }
    }
    // Starting from the shown id keeps that pack in place when the whole list has been bought and
    // the pack belongs to the list.
    int chosen = shown;
    const int count = static_cast<int>(candidates.size());
    if (count >= 2) {
        int k = engine::app().Rand().Range(0, count);
        // A draw of the pack already on show moves on to the next candidate, wrapping at the end:
        // with 11, 12, 13 and 12 on show, k = 1 becomes 2 and gives 13. This needs two candidates
        // or more; with one, the step would lead back to the same pack.
        if (candidates[static_cast<std::size_t>(k)] == shown) k = (k + 1) % count;
        chosen = candidates[static_cast<std::size_t>(k)];
    } else if (count == 1) {
        chosen = candidates.front();
    } else if (!Contains(package1RamdonIdList, shown) && !package1RamdonIdList.empty()) {
        // Everything was bought before pack 1 ever showed one of them: it shows the first, bought.
        chosen = package1RamdonIdList.front();
    }
    if (first) first->SetShowTimeBack(count >= 2);
    cur_InAppPurchases[0] = GetInAppPurchaseById(chosen);
    // Saved for the next call, which keeps this pack as long as the slot lasts, no change is
    // forced and its row exists.
    player.HoliDayBuyPackage1CurShowId = chosen;
}

void HalloweenPackagePanel::FreshPackageItems(int id) {
    // Only an id from pack 1's list forces a change. After a purchase of pack 2 or 3, pack 1 stays
    // unless its slot has ended, but all the items are filled again.
    FreshPackageItemData(Contains(package1RamdonIdList, id));
    SetItems();
}

void HalloweenPackagePanel::SetItems() {
    for (std::size_t i = 0; i < halloweenPackageItems.size(); ++i)
        if (HalloweenPackageItem* item = halloweenPackageItems[i].Get()) item->SetData(cur_InAppPurchases[i]);
}

// --- the panel

void HalloweenPackagePanel::Bind() {
    if (bound_) return;
    // Set before the work and never cleared, so the buttons get their handlers once however many
    // callers come through here.
    bound_ = true;
    engine::Node& root = GetNode();
    trans_Backgroud = root.Find("Backgroud");
    btn_Close = Tools::Find<engine::Button>(&root, "Backgroud/Btn_Close");
    trans_BuyPruchaseComplete = root.Find("BuyPruchaseComplete/Background");
    if (engine::Node* box = trans_BuyPruchaseComplete.Get()) {
        if (engine::Node* holder = box->Parent()) holder->SetActive(false);
        btn_CompleteOk = Tools::Find<engine::Button>(box, "btnOk");
        txt_CompleteInfo = Tools::Find<engine::Text>(box, "PropInfo");
    }
    for (int i = 1; i <= Packs; ++i) {
        HalloweenPackageItem* item =
            Tools::Find<HalloweenPackageItem>(&root, fmt::format("Backgroud/PackageGroup/Package{}", i));
        halloweenPackageItems[static_cast<std::size_t>(i - 1)] = item;
        if (!item) continue;
        item->Init(i);
        if (i == 1) package1Item = item;
    }
    if (engine::Button* b = btn_Close.Get()) window_.Bind(b, *this, [this] { OnClose(); });
    if (engine::Button* b = btn_CompleteOk.Get()) window_.Bind(b, *this, [this] { OnCompleteOk(); });
    InAppPurchases.clear();
    // Must come before ReadSettings, whose closing check looks each configured id up in this list
    // and would otherwise report them all as unknown. The panel holds plain pointers to the
    // table's rows and does not own them.
    for (const InAppPurchase* row : GameData::Instance().GetAllAppPurchases())
        if (row->UiType == PackUiType) InAppPurchases.push_back(row);
    ReadSettings();
}

void HalloweenPackagePanel::ReadSettings() {
    const GameData& data = GameData::Instance();
    const std::string list = data.GetHolidayGlableDateValue(GlableKey::HolidayPackagelist1);
    if (const std::optional<std::vector<int>> ids = ParseIntList(list))
        package1RamdonIdList = *ids;
    else
        engine::Log::Error("The holiday setting {} is not a list of packs: \"{}\"", GlableKey::HolidayPackagelist1,
                           list);
    package2Id = WholeSetting(GlableKey::HolidayPackagelist2);
    package3Id = WholeSetting(GlableKey::HolidayPackagelist3);
    TimeBackLimitTimer = WholeSetting(GlableKey::HolidayPackagelist1Update);
    std::vector<int> named = package1RamdonIdList;
    named.push_back(package2Id);
    named.push_back(package3Id);
    // This check only logs. An unknown id keeps its place, and the lookup for its pack then yields
    // a null row.
    for (int id : named)
        if (!GetInAppPurchaseById(id)) engine::Log::Error("The holiday packs name {}, which is no holiday pack", id);
}

void HalloweenPackagePanel::OnCreate() {
    instance_ = *this;
    Bind();
}

bool HalloweenPackagePanel::IsOpen() const {
    // The node is still active while the window animates shut, so the closing state is tested as
    // well.
    return GetNode().ActiveSelf() && !window_.Closing();
}

void HalloweenPackagePanel::Show() {
    Bind();
    if (engine::Node* box = trans_BuyPruchaseComplete.Get())
        if (engine::Node* holder = box->Parent()) holder->SetActive(false);
    window_.Open(GetNode(), trans_Backgroud.Get());
    HolidayManager& holiday = HolidayManager::Instance();
    // A pack delivered while the panel was shut forces a new pack 1, whichever pack it was. The id
    // is cleared so that this happens for one opening only.
    if (holiday.MissOrderPackageId != 0) {
        FreshPackageItemData(true);
        holiday.MissOrderPackageId = 0;
    } else {
        FreshPackageItemData(false);
    }
    // Written after the choice above, because IsFreshPackage1 compares today with this value;
    // storing it earlier would make the first opening of a new day look like a repeat.
    PlayerInfo::Instance().HolidaLastOpenPackPanelDataTime = DeviceNow();
    SetItems();
    TimerBackTimer = GetOffectTime();
    timer = 0;
    // No real time equals -1, so the ShowCountdown below is sure to write the text even if the
    // hour and minute match those of the last opening.
    hour_Timer = min_Timer = -1;
    ShowCountdown();
}

void HalloweenPackagePanel::ShowCountdown() {
    const int hour = TimerBackTimer / SecondsPerHour;
    const int min = (TimerBackTimer - hour * SecondsPerHour) / 60;
    // Called every second, but the item is touched only when the hour or minute changes. 8995
    // seconds show as 2 h 29 min, and the last 59 seconds as 0 h 0 min.
    if (hour == hour_Timer && min == min_Timer) return;
    hour_Timer = hour;
    min_Timer = min;
    if (HalloweenPackageItem* first = package1Item.Get()) first->UpdateTime(hour, min);
}

void HalloweenPackagePanel::OnFixedStep(float dt) {
    if (TimerBackTimer <= 0) return;
    timer += dt;
    // One long step can hold several seconds: 2.5 takes two off the countdown and keeps 0.5 in
    // timer for the next step.
    while (timer >= 1 && TimerBackTimer > 0) {
        timer -= 1;
        if (--TimerBackTimer > 0) {
            ShowCountdown();
            continue;
        }
        // The slot is over: another pack 1, and the countdown to the end of the new slot.
        FreshPackageItems(package1RamdonIdList.empty() ? 0 : package1RamdonIdList.front());
        // Read from the device clock again instead of adding a slot's length, so errors in the
        // step times don't build up from slot to slot.
        TimerBackTimer = GetOffectTime();
        ShowCountdown();
    }
}

void HalloweenPackagePanel::OnAppPause(bool paused) {
    // The countdown counts the time spent away too (the store's own purchase screen sends the game away), so
    // that a slot that ended meanwhile turns pack 1 at once.
    if (!IsOpen()) return;
    if (paused) {
        pausedAt_ = DeviceNow();
        return;
    }
    const auto away = static_cast<int>(DeviceNow() - pausedAt_);
    // A clock set back while the game was away gives a negative span, which is ignored so that the
    // countdown can't grow.
    if (away <= 0 || TimerBackTimer <= 0) return;
    TimerBackTimer -= away;
    if (TimerBackTimer > 0) return ShowCountdown();
    // The slot ended while away. With one second left and a full second in timer, the next fixed
    // step reaches zero and takes the usual slot-over branch, so the change of pack is made in one
    // place. With 100 seconds left and 250 away, that step turns the pack.
    TimerBackTimer = 1;
    timer = 1;
}

void HalloweenPackagePanel::OnClose() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    window_.Close(GetNode(), trans_Backgroud.Get());
}

void HalloweenPackagePanel::BuyPruchaseComplete(const InAppPurchase& inAppPurchase) {
    Bind();
    if (engine::Node* box = trans_BuyPruchaseComplete.Get()) {
        if (engine::Node* holder = box->Parent()) holder->SetActive(true);
        // Tweens still running on the box, such as from an earlier closing, are stopped before the
        // pop-up starts, so that two don't work on the same node.
        engine::Tw::Kill(*box);
        box->SetActive(true);
        AnimTween::WindowPopUp(*box);
    }
    if (engine::Text* info = txt_CompleteInfo.Get())
        info->SetText(GameData::Instance().GetLanguage(inAppPurchase.info_id));
    // The voucher has to be in the holiday's bought list by now, since the new choice leaves out
    // only what that list names.
    FreshPackageItems(inAppPurchase.voucher);
}

void HalloweenPackagePanel::OnCompleteOk() {
    SoundManager::Instance().Close();
    engine::Node* box = trans_BuyPruchaseComplete.Get();
    if (!box) return;
    // The callback runs after this method has returned, when the node may be gone; it holds a Ref
    // and checks it instead of keeping a bare pointer.
    engine::Ref<engine::Node> holder = box->Parent() ? *box->Parent() : *box;
    AnimTween::WindowPopDown(*box, [holder] {
        if (engine::Node* n = holder.Get()) n->SetActive(false);
    });
}

}  // namespace ladle
