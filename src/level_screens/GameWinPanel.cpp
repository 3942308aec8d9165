// The settlement's opening, its reward slots and their reveal, and the way back to the map. The saved result is
// in GameWinPanelResult.cpp, the video extras in GameWinPanelVideo.cpp.
#include "level_screens/GameWinPanel.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/Shown.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/RewardSlots.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ladle {

namespace {

// Turns a won level into the settlement screen in one synchronous pass, then hands the rest to
// tweens and a routine. InitGameWin binds the nodes, fills the holiday reward map and the slots
// from the level's row, lets the video extra be decided, lays the slots out and then stores the
// result. The reveal ends in WaitShowCharacter, which grows the continue button; that button's
// scale is the shared signal by which background taps and the back key are let through. Taps and
// the back key meet in ReturnMap, where leaving_ admits one exit per settlement.
constexpr const char* MenuScene = "002-GameMenu";
constexpr const char* HolidayScene = "006-HolidayHolloween";
constexpr const char* SlotPath = "WinReward/Rotate{}";
constexpr int LevelText = 12015;
constexpr int HolidayLevelText = 12065;
// The back key is accepted from 98.5% of full size, while the button may still be growing;
// ContinueReady holds background taps to within 0.001 of full size.
constexpr float ContinueReadyScale = 0.985f;
// The chef waits below the screen at the dialog's left, rises to cheer and sinks again.
constexpr engine::vec2 CharacterHome{-470, -800};
constexpr float CharacterUpY = -300;
constexpr float CharacterGoneY = -800;
constexpr float ContinueBesideX = 160;
// The combo tag lands from this scale; its number's box and font range at its resting size.
constexpr float ComboLandScale = 5;
constexpr engine::vec2 ComboNumSize{64, 30};
constexpr engine::vec2 ComboNumFont{14, 24};

// The tutorial funnel: the restaurant 1 orders whose first win is reported, and the name it goes under.
struct FunnelStep {
    int level, orde;
    const char* event;
};
// ReturnMap compares level and order together, so level 7 has a row for order 1 and another for
// order 2. Its loop does not stop at a match: a pair listed twice would be reported twice.
constexpr FunnelStep Funnel[] = {{1, 1, "New_8_Finish"},  {2, 1, "New_18_Finish"}, {3, 1, "New_21_Finish"},
                                 {4, 1, "New_23_Finish"}, {5, 1, "New_32_Finish"}, {6, 1, "New_45_Finish"},
                                 {7, 1, "New_55_Finish"}, {7, 2, "New_58_Finish"}, {8, 1, "New_60_Finish"},
                                 {9, 1, "New_62_Finish"}, {10, 1, "New_66_Finish"}};

/// A prop's icon from its table row; a prop without a row keeps the slot's own picture.
void SetPropIcon(engine::Image* icon, int propId) {
    if (!icon || !GameData::Instance().GetProp(propId)) return;
    icon->SetSprite(ResourcesManager::Instance().GetPropSprite(propId));
    icon->SetNativeSize();
}

// Any language other than English gets the "_CN" picture, so each name passed here needs both an
// "_EN" and a "_CN" sprite.
engine::Ref<engine::Sprite> LanguageSprite(const std::string& name) {
    const bool english = GameManager::Instance().languageType() == LanguageType::English;
    return ResourcesManager::Instance().GetSprite(name + (english ? "_EN" : "_CN"));
}

}  // namespace

GameWinPanel* GameWinPanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "GameWinPanel", "Get GameWin Panel Is Null");
}

bool GameWinPanel::IsHoliday() const {
    return GameManager::Instance().GameType == GameType::Holiday;
}

// Slots are numbered from 1, so Slot(2) looks up "WinReward/Rotate2". The lookup goes by name,
// which keeps the numbers valid after a slot is moved among its siblings. The result can be null
// and callers check it.
engine::Node* GameWinPanel::Slot(int number) const {
    return GetNode().Find(fmt::format(SlotPath, number));
}

// The order of the steps matters: binding comes before the references are used, the reward map
// before the slots that show it, the extra before the continue button is placed, and the map again
// before SaveHolidayChapter grants it.
void GameWinPanel::InitGameWin(bool isCompulsoryAd) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.isTaskKill = false;
    ChefManager::Instance().OutGameClear();
    UpdateStreaks();
    FillPopViewQueue();
    SoundManager::Instance().PlayShopOver(true);

    engine::Node& root = GetNode();
    root.SetActive(true);
    root.SetLocalScale(1);
    leaving_ = false;
    if (GameUIManager* ui = GameUIManager::Instance()) {
        ui->EnableGameTitle(false);
        ui->ShowMask();
        ui->SetSiblingIndex(root.SiblingIndex() - 1);
    }

    // Fireworks while the result is on screen.
    if (engine::Node* fireworks = root.Find("effect_yanhua")) {
        fireworks->SetActive(true);
        for (engine::Particles* p : fireworks->GetAllInChildren<engine::Particles>())
            p->Play();
    }
    mCoefficient = 1;
    Bind();
    SetShown(titleTarget.Get(), false);
    if (engine::Rig* chef = character.Get()) {
        chef->GetNode().SetAnchoredPosition(CharacterHome);
        // A holiday level has its own current chef. Without a chef row or its skeleton the rig
        // keeps the data it already has, and the panel opens all the same.
        const ChefData* data =
            IsHoliday() ? HolidayManager::Instance().Cur_ChefData : ChefManager::Instance().curChefData();
        if (data)
            if (engine::Ref<engine::RigData> rig = ResourcesManager::Instance().GetSkeletonData(data->spine_Pre)) {
                chef->SetData(rig);
                chef->Initialize(true);
            }
    }
    if (engine::Image* info = titleInfo.Get()) {
        info->SetSprite(LanguageSprite("WinTitleText"));
        info->SetNativeSize();
    }
    // Hidden and at scale 0, the button fails both readiness checks, so a background tap or the
    // back key cannot leave until WaitShowCharacter has grown it.
    if (engine::Button* b = btnContinue.Get()) {
        b->GetNode().SetActive(false);
        b->GetNode().SetLocalScale(0);
    }

    const GameData& data = GameData::Instance();
    if (engine::Text* caption = mLevel.Get()) {
        if (IsHoliday()) {
            const auto* checkpoint = HolidayManager::Instance().CurHoliday_CheckpointData;
            caption->SetText(
                fmt::format("{0}{1}", data.GetLanguage(HolidayLevelText), checkpoint ? checkpoint->id : 0));
        } else if (const ShopManager* shop = ShopManager::Instance(); shop && shop->chapter) {
            // Level 3, order 2 reads as the translated word followed by "3-2". Without a shop or
            // chapter the caption keeps its earlier text.
            caption->SetText(
                fmt::format("{} {}-{}", data.GetLanguage(LevelText), shop->chapter->Level, shop->chapter->Orde));
        }
    }

    // Runs on ordinary levels too, where the map is filled but the slots and SaveChapter take
    // their figures from the shop and its chapter instead.
    FillHolidayRewards();
    FillRewardSlots();
    DecideVideoExtra(isCompulsoryAd);
    // Reads whether the double-coins button is active, so it has to follow DecideVideoExtra.
    // Duration 0 sets the place at once, before the button is seen.
    PlaceContinue(0);
    ChangeRewardPosition();
    if (IsHoliday())
        SaveHolidayChapter();
    else
        SaveChapter();
    GameManager& game = GameManager::Instance();
    game.GameIsWin = true;
    game.IsActivityShopFinsh = false;
}

void GameWinPanel::Bind() {
    engine::Node& root = GetNode();
    titleTarget = root.Find("Title");
    mLevel = Tools::Find<engine::Text>(&root, "Title/Level");
    titleInfo = Tools::Find<engine::Image>(&root, "Title/Info");
    mDoubleCoin = Tools::Find<engine::Button>(&root, "btnGameFinish");
    btnContinue = Tools::Find<engine::Button>(&root, "btnContinue");
    character = Tools::Find<engine::Rig>(&root, "Character");
    mScrect = root.Find("Line");
    // This button sits on the panel's root node, which makes the whole panel the tap area for
    // leaving.
    btn_ReturnMap = root.Get<engine::Button>();
    btn_GiftPackage = Tools::Find<engine::Button>(&root, "Line/WinGiftPackage");
    // Bound afresh at each settlement, so handlers never stack.
    if (engine::Button* b = btnContinue.Get()) {
        b->onClick.Clear();
        b->onClick.Add(*this, [this] { ReturnMap(true); });
    }
    if (engine::Button* b = mDoubleCoin.Get()) {
        b->onClick.Clear();
        b->onClick.Add(*this, [this] { OnDoubleCoin(); });
    }
    if (engine::Button* b = btn_ReturnMap.Get()) {
        b->onClick.Clear();
        b->onClick.Add(*this, [this] {
            if (ContinueReady()) ReturnMap(true);
        });
    }
    if (engine::Button* b = btn_GiftPackage.Get()) {
        b->onClick.Clear();
        b->onClick.Add(*this, [this] {
            if (ContinueReady()) OnScrectClick();
        });
    }
}

void GameWinPanel::PlaceContinue(float duration) {
    // The continue button stands beside the double-coins offer, or alone in the middle once there is none.
    engine::Button* b = btnContinue.Get();
    if (!b) return;
    const engine::Button* offer = mDoubleCoin.Get();
    // Only the offer's own active flag counts: with the offer shown the button goes to x = 160,
    // otherwise to x = 0. The height is left as it was in both cases.
    const float x = offer && offer->GetNode().ActiveSelf() ? ContinueBesideX : 0;
    engine::Node& node = b->GetNode();
    if (duration <= 0)
        node.SetAnchoredPosition({x, node.AnchoredPosition().y});
    else
        engine::Tw::AnchorPosX(node, x, duration).SetEase(engine::Ease::OutBack);
}

bool GameWinPanel::ContinueReady() const {
    const engine::Button* b = btnContinue.Get();
    if (!b) return false;
    // All three axes are compared with a tolerance, since a tween may end a hair off 1: a scale of
    // 0.9995 passes, 0.985 does not.
    const engine::vec3 s = b->GetNode().LocalScale();
    constexpr float Near = 1e-3f;
    return std::abs(s.x - 1) < Near && std::abs(s.y - 1) < Near && std::abs(s.z - 1) < Near;
}

// Rebuilds the map from nothing, so no reward of an earlier level is carried over. Without a
// chapter it stays empty, and SaveHolidayChapter then grants nothing.
void GameWinPanel::FillHolidayRewards() {
    HolidayManager& holiday = HolidayManager::Instance();
    holiday.CurRewardDic.clear();
    const ShopManager* shop = ShopManager::Instance();
    const Chapter* chapter = shop ? shop->chapter : nullptr;
    if (!chapter) return;
    // The level's gems are always part of the reward, so a level without further items still pays them.
    holiday.CurRewardDic[PropGems] = chapter->Gems;
    if (chapter->reward_item == "-1") return;
    // Entries that do not parse are skipped. Counts are assigned, not added: if an id comes twice
    // the later count stands, and an entry for the gems' id replaces the count set above.
    for (const std::string& entry : Tools::StringSplitEx(chapter->reward_item, ";"))
        if (const std::optional<Reward> reward = ParsePropPair(entry)) holiday.CurRewardDic[reward->id] = reward->count;
}

void GameWinPanel::FillRewardSlots() {
    const ShopManager* shop = ShopManager::Instance();
    const Chapter* chapter = shop ? shop->chapter : nullptr;
    const bool holiday = IsHoliday();
    const auto& rewards = HolidayManager::Instance().CurRewardDic;
    // Shows or hides one slot and fills it only when shown. A hidden slot is still returned, so
    // the caller has to test ActiveSelf before treating it as visible; null means the node does
    // not exist.
    auto fill = [this](int number, bool shown, int propId, int count) -> engine::Node* {
        engine::Node* slot = Slot(number);
        if (!slot) return nullptr;
        slot->SetActive(shown);
        if (!shown) return slot;
        // Overwritten by each shown slot, so after filling it refers to the last one shown, for
        // example the keys' slot on a level that gives keys.
        rewardTarget = slot;
        if (auto* info = Tools::Find<engine::Text>(slot, "Reward/Info")) info->SetText(std::to_string(count));
        SetPropIcon(Tools::Find<engine::Image>(slot, "Reward/RewardType"), propId);
        return slot;
    };
    const int gems = chapter ? chapter->Gems : 0;
    fill(1, gems > 0, PropGems, gems);

    engine::Node* coins = nullptr;
    if (!holiday) {
        const int earn = shop ? shop->GetEarn() : 0;
        coins = fill(2, true, PropCoins, earn);
        if (coins) {
            // The last sibling is drawn on top, so the combo tag, which lands at five times its
            // size, is not covered by the neighbouring slots.
            if (shop && shop->allComboEarn > 0) coins->SetAsLastSibling();
            SetShown(coins->Find("Reward/DoubleIntegral"), shop && shop->doubleIntegral);
            adInfoObj = coins->Find("Reward/ADLabel");
            mAdInfo = Tools::Find<engine::Text>(coins, "Reward/ADLabel/Info");
            if (engine::Text* t = mAdInfo.Get()) t->SetText(fmt::format("+ {}", earn));
            comboPlus = coins->Find("Reward/ComboPlus");
            comboNum = Tools::Find<engine::Text>(coins, "Reward/ComboPlus/ComoboNum");
            if (engine::Node* plus = comboPlus.Get()) {
                if (auto* badge = plus->Get<engine::Image>()) {
                    // The large pictures of its landing are asked for now, so that they are drawn by then.
                    ResourcesManager::Instance().GetSpriteByLang("wincombo/WinComoboX5");
                    ResourcesManager::Instance().GetSpriteByLang("wincombo/WinComoboX2");
                    badge->SetSprite(LanguageSprite("WinComobo"));
                    badge->SetNativeSize();
                }
                // Kept hidden until WaitShowCharacter lands it, and left hidden when the level
                // earned no combo coins.
                plus->SetActive(false);
            }
        }
        // -1 marks a level without a key reward and hides the slot; SaveChapter tests the same
        // value before it stores keys.
        const int keys = chapter ? chapter->CanGetkey : -1;
        fill(3, keys != -1, PropKeys, keys);
        return;
    }
    const auto ticket = rewards.find(HolidayManager::Halloween_Ticket);
    coins = fill(2, ticket != rewards.end(), HolidayManager::Halloween_Ticket,
                 ticket != rewards.end() ? ticket->second : 0);
    // The coin slot doubles as the ticket slot on a holiday, so its coin decorations are switched
    // off here.
    if (coins && coins->ActiveSelf()) {
        coins->SetAsLastSibling();
        for (const char* path : {"Reward/DoubleIntegral", "Reward/ADLabel", "Reward/ComboPlus"})
            SetShown(coins->Find(path), false);
    }
    // Cleared so that no reference from an ordinary level is used on a holiday one; SharpenCombo
    // returns at once when comboPlus is null.
    adInfoObj = nullptr;
    comboPlus = nullptr;
    const auto integral = rewards.find(HolidayManager::Halloween_Integral);
    fill(3, integral != rewards.end(), HolidayManager::Halloween_Integral,
         integral != rewards.end() ? integral->second : 0);
}

// Places go by the count of shown slots, not by their numbers: if slots 1 and 3 are shown, they
// take the two places at x = -160 and x = 160. It must run after the slots are filled, because it
// reads their active state, and it starts the reveal itself.
void GameWinPanel::ChangeRewardPosition() {
    std::vector<engine::Node*> shown;
    for (int i = 1; i <= rewardMax; ++i)
        if (engine::Node* slot = Slot(i); slot && slot->ActiveSelf()) shown.push_back(slot);
    static constexpr SlotPlace One[] = {{{0, 30}, 0}};
    static constexpr SlotPlace Two[] = {{{-160, 30}, 20}, {{160, 30}, -20}};
    static constexpr SlotPlace Three[] = {{{-250, 0}, 15}, {{0, 40}, 0}, {{250, 0}, -15}};
    if (shown.size() == 1)
        PlaceRewardSlots(shown, One, {"Reward"});
    else if (shown.size() == 2)
        PlaceRewardSlots(shown, Two, {"Reward"});
    else {
        // Three places for the three slots, shown or not.
        std::vector<engine::Node*> all;
        for (int i = 1; i <= rewardMax; ++i)
            if (engine::Node* slot = Slot(i)) all.push_back(slot);
        PlaceRewardSlots(all, Three, {"Reward"});
    }
    GameWinAnim();
}

void GameWinPanel::GameWinAnim() {
    if (engine::Node* title = titleTarget.Get()) {
        title->SetActive(true);
        title->SetLocalScale(3);
        engine::Tw::Scale(*title, 1, 0.3f).SetEase(engine::Ease::OutBack);
    }
    // The reveal returns the delay that the following steps build on. Half a second is added, and
    // both the double-coins button and the chef's routine start from that sum.
    float delay = RevealRewardSlots([this](int i) { return Slot(i); }, rewardMax, 0.3f);
    delay += 0.5f;
    if (engine::Button* b = mDoubleCoin.Get(); b && b->GetNode().ActiveSelf()) {
        engine::Node& button = b->GetNode();
        button.SetLocalScale(0);
        engine::Tw::Scale(button, 1, 0.3f).SetDelay(delay).SetEase(engine::Ease::OutBack);
        if (auto* rig = Tools::Find<engine::Rig>(&button, "Image")) rig->SetAnimation(0, "animation", true);
    }
    StartRoutine(WaitShowCharacter(delay));
}

// Waits out the slots' reveal, then starts the combo tag, the continue button and the chef
// together. Shop, tag and button are looked up after the wait, and whichever is absent is passed
// over without holding up the others.
engine::Routine GameWinPanel::WaitShowCharacter(float delay) {
    co_await engine::Seconds{delay};
    const ShopManager* shop = ShopManager::Instance();
    if (!IsHoliday() && shop && shop->allComboEarn > 0)
        if (engine::Node* plus = comboPlus.Get()) {
            if (engine::Text* num = comboNum.Get()) {
                num->SetText(std::to_string(shop->allComboEarn));
                num->SetAlpha(0);
                engine::Tw::Fade(*num, 1, 0.3f).SetEase(engine::Ease::Flash);
            }
            if (auto* badge = plus->Get<engine::Image>()) {
                badge->SetAlpha(0);
                engine::Tw::Fade(*badge, 1, 0.3f).SetEase(engine::Ease::Flash);
            }
            plus->SetLocalScale(ComboLandScale);
            plus->SetActive(true);
            // Called once before the tween's first update, so the very first frame at scale 5
            // already has the large picture and number size.
            SharpenCombo();
            engine::Tw::Scale(*plus, 1, 0.4f).SetEase(engine::Ease::Flash).OnUpdate([this] { SharpenCombo(); });
        }
    if (engine::Button* b = btnContinue.Get()) {
        engine::Node& button = b->GetNode();
        button.SetActive(true);
        button.SetLocalScale(0);
        // The button starts to grow 2 seconds after this point and takes 0.3 more, so leaving by a
        // background tap becomes possible after about 2.3 seconds.
        engine::Tw::Scale(button, 1, 0.3f).SetDelay(2).SetEase(engine::Ease::OutBack);
    }
    if (engine::Rig* chef = character.Get()) {
        engine::Node& node = chef->GetNode();
        // Rises from the home height of -800 to -300; CheerOverSlots receives -800 as the height
        // to sink back to.
        engine::Tw::LocalMoveY(node, CharacterUpY, 0.3f).SetEase(engine::Ease::Flash);
        std::vector<engine::Ref<engine::Node>> slots;
        for (int i = 1; i <= rewardMax; ++i)
            if (engine::Node* slot = Slot(i)) slots.emplace_back(*slot);
        CheerOverSlots(*chef, CharacterGoneY, std::move(slots));
    }
}

void GameWinPanel::SharpenCombo() {
    // The tag lands from five times its size: it is drawn from a picture made for the size it shows, and its
    // number is set at the size it shows, so that neither is a blown-up bitmap.
    engine::Node* plus = comboPlus.Get();
    if (!plus) return;
    // Clamped at 1, so the number's box and font never fall below their resting size even if the
    // scale dips under 1.
    const float scale = std::max(1.f, plus->LocalScale().x);
    if (auto* badge = plus->Get<engine::Image>()) {
        const ResourcesManager& res = ResourcesManager::Instance();
        // Picks the picture by the current scale: 5 takes X5, 3 takes X2, and 1.5 or less the
        // resting picture. The native size is not applied again, so the tag's box stays as
        // FillRewardSlots set it.
        badge->SetSprite(scale > 3.5f   ? res.GetSpriteByLang("wincombo/WinComoboX5")
                         : scale > 1.7f ? res.GetSpriteByLang("wincombo/WinComoboX2")
                                        : LanguageSprite("WinComobo"));
    }
    if (engine::Text* num = comboNum.Get()) {
        engine::Node& node = num->GetNode();
        // The inverse scale cancels the parent's, and box and font grow instead. At scale 5 the
        // node is set to 0.2, the box to 320 by 150 and the font range to 70 to 120, so the number
        // looks five times as large but is laid out at that size.
        node.SetLocalScale(1 / scale);
        node.SetSize(ComboNumSize * scale);
        num->SetBestFitRange(ComboNumFont.x * scale, ComboNumFont.y * scale);
    }
}

void GameWinPanel::OnFrame(float) {
    if (leaving_) return;
    const engine::Button* b = btnContinue.Get();
    // The back key is not even polled until the button is active and nearly grown. Only the x
    // scale is read, as the tween scales the axes alike.
    if (!b || !b->GetNode().ActiveSelf() || b->GetNode().LocalScale().x < ContinueReadyScale) return;
    if (GameManager::Instance().CheckGameRevert()) ReturnMap(false);
}

void GameWinPanel::ReturnMap(bool isShowAd) {
    // Button, background and back key can all arrive here; the first one wins and the rest are
    // dropped until InitGameWin resets the flag.
    if (leaving_) return;
    leaving_ = true;
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    const bool holiday = IsHoliday();
    const ShopManager* shop = ShopManager::Instance();
    // Only restaurant 1 on an ordinary level reports the funnel: a win of level 7, order 2 sends
    // "New_58_Finish", while one of level 7, order 3 matches no row and sends nothing.
    if (!holiday && game.ShopLevel() == 1 && shop && shop->chapter)
        for (const FunnelStep& step : Funnel)
            if (step.level == shop->chapter->Level && step.orde == shop->chapter->Orde)
                PlayerInfo::Instance().SetGuideFireBaseEvent(step.event);
    game.GameContinue = true;
    // Left untouched for the back key, so the scene change is then not marked as following a win.
    if (isShowAd) game.LoadingInsertAdType = holiday ? InsertAdType::HolidayWin : InsertAdType::GameWin;
    SceneName::LoadGame(holiday ? HolidayScene : MenuScene);
}

}  // namespace ladle
