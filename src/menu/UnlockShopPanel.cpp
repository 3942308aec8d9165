/*
 * Shows what a locked restaurant still needs and offers two ways out. InitUnlockPanel places the
 * shared mask, opens the pop-up and fills it from the saved keys and the restaurant's table row.
 * The two exits treat the mask differently: OnCloseClick hides it, while OnCollectKeyClick leaves
 * it showing for ShopInfoPanel, which opens straight away.
 */
#include "menu/UnlockShopPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/Map.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "restaurant_info/ShopInfoPanel.h"

#include <fmt/format.h>

namespace ladle {

UnlockShopPanel* UnlockShopPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::UnlockShopPanel);
}

std::string UnlockShopPanel::KeyCountText(int collected, int needed) {
    // The keys still short in the kit's light warning red, which reads on the dark key pill beside the cream rest.
    return fmt::format("<color=#FF7D6B>{}</color>/{}", collected, needed);
}

void UnlockShopPanel::OnCreate() {
    BindChildren();
    Bind(btnClose.Get(), [this] { OnCloseClick(); });
    Bind(btnCollect.Get(), [this] { OnCollectKeyClick(); });
}

void UnlockShopPanel::BindChildren() {
    engine::Node& root = GetNode();
    shopIcon = Tools::Find<engine::Image>(&root, "Board/Shop/icon");
    shopInfo = Tools::Find<engine::Image>(&root, "Board/ShopInfo/Info");
    shopName = Tools::Find<engine::Image>(&root, "Board/ShopName");
    keyCount = Tools::Find<engine::Text>(&root, "Board/KeyBar/KeyCount");
    keyReward = Tools::Find<engine::Text>(&root, "Board/Text");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    btnCollect = Tools::Find<engine::Button>(&root, "btnCollect");
}

// A sprite that cannot be found leaves the image as it was. The native size is set after the
// sprite because it is taken from that sprite.
void UnlockShopPanel::ShowPicture(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    engine::Ref<engine::Sprite> found = ResourcesManager::Instance().GetSprite(sprite);
    if (!found) return;
    image->SetSprite(found);
    image->SetNativeSize();
}

void UnlockShopPanel::InitUnlockPanel(int level) {
    SetActive(true);
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->PlaceBelow(GetNode());
        mask->ShowMask(GameMaskPanel::StandardAlpha);
    }
    MainMenuPanel::RecheckHold();
    Open();

    // Keys are counted on the restaurant before the locked one: for level 4, both the collected
    // and the needed number belong to restaurant 3.
    const int previous = level - 1;
    const int collected = PlayerInfo::Instance().GetAllKey(previous);
    if (engine::Text* count = keyCount.Get()) count->SetText(KeyCountText(collected, Map::NeedKeys(previous)));
    if (engine::Text* line = keyReward.Get()) line->SetText(GameData::Instance().GetLanguage(KeyRewardText));

    const ShopData* row = GameData::Instance().GetShopData(level);
    // With no table row the pop-up stays open with its key texts set, and the pictures are left as
    // they were.
    if (!row) return;
    // The restaurant and its dishes have one picture for both languages; the name has one for each.
    ShowPicture(shopIcon.Get(), row->chapter_icon + "_CN");
    ShowPicture(shopInfo.Get(), row->food_icon + "_CN");
    const bool english = GameManager::Instance().languageType() == LanguageType::English;
    // English gets the _EN name picture, every other language the _CN one.
    ShowPicture(shopName.Get(), row->name1_icon + (english ? "_EN" : "_CN"));
}

void UnlockShopPanel::OnFrame(float) {
    // Once closing has begun the back key is no longer read here, so it cannot start a second
    // close.
    if (IsClosing() || !IsActive()) return;
    if (MenuUIManager::BackKeyFor(GetNode())) OnCloseClick();
}

void UnlockShopPanel::OnCollectKeyClick() {
    SoundManager::Instance().Click();
    Close();
    // The info panel opens at once and keeps the mask for itself.
    GameManager& game = GameManager::Instance();
    // The current restaurant is set before InitInfoPanel is called, because the arguments of that
    // call carry no restaurant number.
    game.SetShopLevel(game.OpenedShop());
    if (ShopInfoPanel* info = ShopInfoPanel::Instance())
        info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
}

void UnlockShopPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    Close([] { MainMenuPanel::RecheckHold(); });
}

}  // namespace ladle
