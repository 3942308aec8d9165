// The growth fund, the piggy bank, pending purchases and gift codes, and the use counts of failure offers.
#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "foundation/progress/PlayerInfo.h"

#include <algorithm>

namespace ladle {

namespace {

// The getter and the setter both build their key here, so they must keep sharing it to reach the
// same entry.
std::string FundGetKey(int id) {
    return PlayerData::FundGet + std::to_string(id);
}

}  // namespace

bool PlayerInfo::GetFundGet(int _id) const {
    const std::string key = FundGetKey(_id);
    // LoadSavedText writes a non-empty default under an absent key, so a mere read can create the
    // entry. Text that does not parse counts as not received.
    return SavedCodec<bool>::Parse(GetString(key, SavedCodec<bool>::Format(false))).value_or(false);
}

void PlayerInfo::SetFundGet(int _id, bool _isGet) {
    SetString(FundGetKey(_id), SavedCodec<bool>::Format(_isGet));
}

int PlayerInfo::GetNumberPiggyHas(int id) const {
    return NumberPiggyHas->GetOr(std::to_string(id), 0);
}

// Stores `num` as the new amount; nothing is added to the old one.
void PlayerInfo::SetNumberPiggyHas(int id, int num) {
    NumberPiggyHas->Set(std::to_string(id), num);
    NumberPiggyHas.Save();
}

const std::vector<std::string>& PlayerInfo::GetHistoryPurchaseInfos() const {
    return HistoryPurchaseInfos.Value();
}

// The same sku may be pending several times, one entry for each purchase, so no duplicate check is
// made. The purchase type is not recorded.
void PlayerInfo::AddPurchase(const std::string& sku, PURCHASETYPE) {
    HistoryPurchaseInfos->push_back(sku);
    HistoryPurchaseInfos.Save();
}

void PlayerInfo::CompletePurchase(const std::string& sku) {
    std::vector<std::string>& pending = HistoryPurchaseInfos.Value();
    // Removes the first match only: completing "a" in a, b, a leaves b, a, so the second purchase
    // of "a" stays pending. An unknown sku changes nothing in the list.
    if (auto it = std::find(pending.begin(), pending.end(), sku); it != pending.end()) pending.erase(it);
    HistoryPurchaseInfos.Save();
}

const std::vector<std::string>& PlayerInfo::GetGameCodeList() const {
    return GameCodeList.Value();
}

void PlayerInfo::AddGameCode(const std::string& gamecode) {
    std::vector<std::string>& codes = GameCodeList.Value();
    // A code already listed returns before the save, so the list holds each code once.
    if (std::find(codes.begin(), codes.end(), gamecode) != codes.end()) return;
    codes.push_back(gamecode);
    GameCodeList.Save();
}

void PlayerInfo::RemoveGameCode(const std::string& gameCode) {
    std::vector<std::string>& codes = GameCodeList.Value();
    auto it = std::find(codes.begin(), codes.end(), gameCode);
    // Erasing the end iterator would be undefined behaviour, so an unknown code must leave here.
    if (it == codes.end()) return;
    codes.erase(it);
    GameCodeList.Save();
}

// Counts one more use of the offer; an id without an entry goes from 0 to 1.
void PlayerInfo::SetShopFailureProcess(int failureProcessid) {
    const std::string key = std::to_string(failureProcessid);
    ShopFailureProcessDic->Set(key, SaturatingAdd(ShopFailureProcessDic->GetOr(key, 0), 1));
    ShopFailureProcessDic.Save();
}

int PlayerInfo::GetShopFailureProcess(int failureProcessid) const {
    return ShopFailureProcessDic->GetOr(std::to_string(failureProcessid), 0);
}

bool PlayerInfo::SetOnlyFailureProcessId(int id) {
    // Meant: a plain key with no prefix, sharing the store's key space with every other key.
    engine::PrefStore* store = engine::app().Prefs();
    const std::string key = std::to_string(id);
    // True comes back only on the call that writes the marker; later calls for the id find the key
    // and return false. Without a store the answer is false as well. The marker goes straight to
    // the store as an int, past the encrypted layer, so GetString is not the way to read it.
    if (!store || store->HasKey(key)) return false;
    store->SetInt(key, id);
    return true;
}

}  // namespace ladle
