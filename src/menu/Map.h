#pragma once
// The menu's restaurant map: a sideways scroll view over the lane with the seven restaurants. A tap on a
// restaurant opens its info panel, the locked-restaurant pop-up or the coming-soon notice; the newest open
// restaurant carries a badge with its name and its keys; a holiday dresses the decorations and shows its house.
// When the menu opens the map scrolls the current restaurant into view, using the screen width measured at an
// earlier menu load.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/startup/LanguageType.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class Rig;
class ScrollView;
}  // namespace engine

namespace ladle {

struct Chapter;

class Map final : public engine::Component {
public:
    static constexpr int ShopCount = 7;

    /// The map of the menu scene, or null outside it.
    static Map* Instance();

    /// Keys that open the restaurant after the one these rows belong to: the NeedKey of every row whose Group
    /// differs from the row before it (the first row always counts), in table order.
    static int NeedKeys(const std::vector<const Chapter*>& rows);
    /// The same for restaurant `shop`'s table.
    static int NeedKeys(int shop);

    /// Redraws the restaurants from the opened one: locked, current with its keys, open.
    void InitMapShop();
    /// The restaurants drawn again, then the holiday's decorations or the everyday ones.
    void ChangeMapItemShowByHoliday();
    /// A tap on restaurant `level`: its info panel (as a window when `iswindow`), the locked pop-up, or the
    /// notice that it is still to come.
    void OnGameShopClick(int level, bool iswindow);
    /// The button of restaurant `shopLevel` on the map, or null.
    engine::Node* GetShopPoint(int shopLevel);
    /// Lets the map scroll or holds it still.
    void EnableScrollRect(bool isEnabled);

    std::array<engine::Ref<engine::Button>, ShopCount> btnShop;
    LanguageType languageType = LanguageType::English;
    /// The decorations that change skin in a holiday, in the order of skeletonGraphics.
    std::array<std::string, 5> holidayChangeSkinNames{"Card3", "Card4", "Card2", "Card1", "Dachangjing"};
    engine::Ref<engine::Rig> ske_DaChangjing3;
    std::vector<engine::Ref<engine::Rig>> skeletonGraphics;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;

    /// Scrolls `content` so that the current restaurant sits in the middle of the measured width.
    void SettingShopPoint(engine::Node& content);
    /// Waits for the layout of the frame, then remembers the width the map is shown in.
    engine::Routine InitSizeDeltaX();
    /// The newest open restaurant's name in the current language.
    void ChangeLanguage();
    /// The name plates of the restaurants that show no badge, in the current language.
    void WriteNamePlates();
    /// Shows or hides one decoration and gives it `skin` at once.
    static void Dress(engine::Rig* rig, const std::string& skin);

    engine::Node* Content() const;
    engine::ScrollView* Scroll() const;

    static inline engine::Ref<Map> _instance;
};

}  // namespace ladle
