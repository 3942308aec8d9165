/*
 * Draws the restaurant lane and routes taps on it. On creation the map finds its buttons and
 * decorations by path, scrolls to the current restaurant and draws everything from the opened and
 * developed counts kept by GameManager. A restaurant is current when it equals the opened count
 * and is developed; it wears the badge, and the others carry name plates. The frame update watches
 * for a language change and rewrites the names. The width used for scrolling is stored in
 * PlayerInfo after layout, so it serves a later creation of the map.
 */
#include "menu/Map.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/PleaseExpectPanel.h"
#include "menu/UnlockShopPanel.h"
#include "restaurant_info/ShopInfoPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ladle {

namespace {
// The shop and decoration paths below are relative to this node.
constexpr const char* ContentPath = "Viewport/Content";
constexpr const char* HolidayScenery = "MapBg/Dachangjing_3";
constexpr const char* HolidaySkin = "ws";
constexpr const char* EverydaySkin = "cg";
constexpr const char* OpenSound = "Common_MapShop_Open";
/// A width measured again counts as new only past this.
constexpr float WidthTolerance = 0.1f;

std::string ShopPath(int shop) {
    return fmt::format("MapBg/Shop{}", shop);
}
}  // namespace

Map* Map::Instance() {
    return MenuPanel(_instance, MenuPanels::Map);
}

int Map::NeedKeys(const std::vector<const Chapter*>& rows) {
    int keys = 0;
    const Chapter* previous = nullptr;
    for (const Chapter* row : rows) {
        if (!row) continue;
        // Only neighbouring rows are compared, so rows of one group must stand together. Groups 1,
        // 1, 2 with needs 3, 3, 5 give 8 keys. Null rows are skipped and don't break a run.
        if (!previous || row->Group != previous->Group) keys += row->NeedKey;
        previous = row;
    }
    return keys;
}

int Map::NeedKeys(int shop) {
    return NeedKeys(GameData::Instance().GetChapter(shop));
}

engine::Node* Map::Content() const {
    return GetNode().Find(ContentPath);
}

engine::ScrollView* Map::Scroll() const {
    return GetNode().Get<engine::ScrollView>();
}

void Map::OnCreate() {
    // One slot per skin name, sized before the loop below fills the slots by index.
    skeletonGraphics.assign(holidayChangeSkinNames.size(), {});
    languageType = GameManager::Instance().languageType();
    engine::Node* content = Content();
    for (int n = 1; n <= ShopCount; ++n) {
        engine::Button* button = Tools::Find<engine::Button>(content, ShopPath(n));
        btnShop[n - 1] = button;
        if (button)
            button->onClick.Add(*this, [this, n] {
                // A pop-up still growing over the map (the store from the bar) leaves the restaurant where it
                // does not cover it yet: a tap there must not open the restaurant behind the pop-up.
                if (MenuUIManager* menu = MenuUIManager::Instance(); menu && menu->TopOpenPanel()) return;
                OnGameShopClick(n, false);
            });
    }
    // With no width stored yet the scroll position is left alone. The routine started next
    // measures the width at the end of the frame, too late for this call.
    if (content && PlayerInfo::Instance().SizeDeltaX.Get() > 0) SettingShopPoint(*content);
    StartRoutine(InitSizeDeltaX());
    ske_DaChangjing3 = Tools::Find<engine::Rig>(content, HolidayScenery);
    if (engine::Rig* scenery = ske_DaChangjing3.Get()) scenery->Initialize(true);
    for (std::size_t i = 0; i < holidayChangeSkinNames.size(); ++i)
        skeletonGraphics[i] = Tools::Find<engine::Rig>(content, std::string("MapBg/") + holidayChangeSkinNames[i]);
    // Comes last because it dresses the rigs looked up just above.
    ChangeMapItemShowByHoliday();
}

void Map::SettingShopPoint(engine::Node& content) {
    GameManager& game = GameManager::Instance();
    const int level = game.ShopLevel();
    // The selected restaurant wins; with none selected, the newest opened one is used, held to
    // those developed.
    const int shop = level > 0 ? level : std::min(game.OpenedShop(), game.DevelopedShops());
    const engine::Node* button = content.Find(ShopPath(shop));
    if (!button) return;
    // The buttons are laid out from the content's left edge; the restaurant comes to the middle of the width
    // the menu was shown in, without pulling the lane past either of its ends.
    const float width = PlayerInfo::Instance().SizeDeltaX.Get();
    // The lowest position allowed, with the lane's right end at the view's right edge. The cap at
    // 0 keeps the clamp's bounds in order when the lane is narrower than the view.
    const float farthest = std::min(0.0f, width - content.Size().x);
    // With a width of 1000 and a lane of 3000, a button at 1200 gives -700. One at 300 would give
    // 200 and is held at 0; one at 2800 would give -2300 and is held at -2000.
    const float x = std::clamp(-(button->AnchoredPosition().x - width * 0.5f), farthest, 0.0f);
    content.SetAnchoredPosition({x, content.AnchoredPosition().y});
}

engine::Routine Map::InitSizeDeltaX() {
    // The parent's size is read only after the frame's layout has run.
    co_await engine::EndOfFrame{};
    const engine::Node* parent = GetNode().Parent();
    if (!parent) co_return;
    const float width = parent->Size().x;
    PlayerInfo& player = PlayerInfo::Instance();
    if (std::fabs(width - player.SizeDeltaX.Get()) > WidthTolerance) player.SizeDeltaX.Set(width);
}

void Map::OnFrame(float) {
    const LanguageType now = GameManager::Instance().languageType();
    // The language is polled each frame, and the names are rewritten only when it differs from the
    // one last seen.
    if (now == languageType) return;
    ChangeLanguage();
    languageType = now;
}

void Map::WriteNamePlates() {
    // Every restaurant without the badge carries its name on a plate under it, locked ones too, so that the map
    // says where each road leads.
    GameManager& game = GameManager::Instance();
    // Zero matches no restaurant, so when the opened count has passed the developed ones each
    // restaurant with a table row shows its plate.
    const int current = game.OpenedShop() <= game.DevelopedShops() ? game.OpenedShop() : 0;
    engine::Node* content = Content();
    for (int n = 1; n <= ShopCount; ++n) {
        engine::Node* plate = content ? content->Find(ShopPath(n) + "/NamePlate") : nullptr;
        if (!plate) continue;
        const ShopData* row = GameData::Instance().GetShopData(n);
        plate->SetActive(row && n != current);
        if (auto* name = Tools::Find<engine::Text>(plate, "Name"); name && row)
            name->SetText(GameData::Instance().GetLanguage(row->name_id));
    }
}

void Map::ChangeLanguage() {
    WriteNamePlates();
    GameManager& game = GameManager::Instance();
    const int n = game.OpenedShop();
    // No restaurant wears the badge in these cases, so there is no badge name to rewrite.
    if (n < 1 || n > GameManager::MaxOpenedShop || n > game.DevelopedShops()) return;
    const ShopData* row = GameData::Instance().GetShopData(n);
    engine::Text* name = Tools::Find<engine::Text>(Content(), ShopPath(n) + "/Unlock/ShopName");
    if (row && name) name->SetText(GameData::Instance().GetLanguage(row->name_id));
}

void Map::InitMapShop() {
    GameManager& game = GameManager::Instance();
    GameData& data = GameData::Instance();
    const int opened = game.OpenedShop();
    const int developed = game.DevelopedShops();
    const bool holiday = HolidayManager::Instance().CurrentHolidayData != nullptr;
    engine::Node* content = Content();
    for (int n = 1; n <= ShopCount; ++n) {
        engine::Node* button = content ? content->Find(ShopPath(n)) : nullptr;
        if (!button) continue;
        const ShopData* row = data.GetShopData(n);
        if (engine::Node* badge = button->Find("Unlock")) {
            // With 3 opened and 7 developed, restaurant 3 gets the badge, 1 to 3 use the open
            // picture and 4 to 7 the locked one. With 8 opened and 7 developed, none has the badge
            // and none is locked.
            const bool current = n == opened && n <= developed;
            badge->SetActive(current);
            if (current) {
                if (auto* name = Tools::Find<engine::Text>(badge, "ShopName"); name && row)
                    name->SetText(data.GetLanguage(row->name_id));
                if (auto* keys = Tools::Find<engine::Text>(badge, "KeyCount"))
                    keys->SetText(fmt::format("{}/{}", PlayerInfo::Instance().GetAllKey(n), NeedKeys(n)));
            }
        }
        engine::Image* picture = Tools::Find<engine::Image>(button, "icon");
        if (!picture || !row) continue;
        const bool locked = n > opened || n > developed;
        const std::string& sprite = locked ? (holiday ? row->shopHoliday_Unlock_1 : row->shopNormal_Unlock)
                                           : (holiday ? row->shopHoliday_1 : row->shopNormal);
        // If the sprite can't be found, the button keeps the picture it has.
        if (engine::Ref<engine::Sprite> found = ResourcesManager::Instance().GetSprite(sprite))
            picture->SetSprite(found);
    }
    // The plates depend on the same opened and developed counts as the badges, so both are redrawn
    // together.
    WriteNamePlates();
}

void Map::Dress(engine::Rig* rig, const std::string& skin) {
    if (!rig) return;
    rig->SetSkin(skin);
    // The rig is initialized again after the skin is set, so the order matters. A decoration that
    // wasn't found is skipped above.
    rig->Initialize(true);
}

void Map::ChangeMapItemShowByHoliday() {
    InitMapShop();
    // The holiday dresses the lane whether or not its own event is open yet.
    const bool holiday = HolidayManager::Instance().CurrentHolidayData != nullptr;
    if (engine::Rig* scenery = ske_DaChangjing3.Get()) {
        scenery->GetNode().SetActive(holiday);
        scenery->Initialize(true);
    }
    for (const engine::Ref<engine::Rig>& rig : skeletonGraphics)
        Dress(rig.Get(), holiday ? HolidaySkin : EverydaySkin);
}

void Map::OnGameShopClick(int level, bool iswindow) {
    SoundManager::Instance().PlayInterfaceSound(OpenSound);
    GameManager& game = GameManager::Instance();
    // Developed is tested before opened, so a restaurant failing both gets the coming-soon notice.
    // With 5 developed and 3 opened, a tap on 6 shows the notice, 4 the locked pop-up and 2 the
    // info panel. The sound plays in each case.
    if (level > game.DevelopedShops()) {
        if (PleaseExpectPanel* notice = PleaseExpectPanel::Instance()) notice->InitPleaseExpect();
        return;
    }
    if (level > game.OpenedShop()) {
        if (UnlockShopPanel* locked = UnlockShopPanel::Instance()) locked->InitUnlockPanel(level);
        return;
    }
    // The selection is stored before the info panel is set up, and the two early returns leave it
    // unchanged.
    game.SetShopLevel(level);
    if (ShopInfoPanel* info = ShopInfoPanel::Instance())
        info->InitInfoPanel(1, false, iswindow, GameType::NormalGame, false);
}

engine::Node* Map::GetShopPoint(int shopLevel) {
    return GetNode().Find(std::string(ContentPath) + "/" + ShopPath(shopLevel));
}

void Map::EnableScrollRect(bool isEnabled) {
    if (engine::ScrollView* scroll = Scroll()) {
        // Movement under way is stopped before the view is disabled.
        if (!isEnabled) scroll->StopMovement();
        scroll->SetEnabled(isEnabled);
    }
}

}  // namespace ladle
