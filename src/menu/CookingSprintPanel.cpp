#include "menu/CookingSprintPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPopUp.h"
#include "menu/MenuUIManager.h"
#include "menu/SprinAwardTips.h"
#include "menu/SprintProgess.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ShopInfoPanel.h"

#include <fmt/format.h>

namespace ladle {

namespace {
constexpr int SprintMaskAlpha = 180;
constexpr int TimeBackText = 12055;
constexpr int InfoLevels = 1;
engine::Ref<CookingSprintPanel> instance;

std::string Language(int id) {
    return GameData::Instance().GetLanguage(id);
}
}  // namespace

CookingSprintPanel* CookingSprintPanel::Instance() {
    return MenuPanel(instance, MenuPanels::CookingSprintPanel);
}

std::string CookingSprintPanel::EventParameter(int type) {
    switch (type) {
        case 2:
            return "2";
        case 3:
            return "1";
        case 18:
            return "3";
        default:
            return {};
    }
}

void CookingSprintPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    trans_SprintHelp = root.Find("SprintHelp");
    trans_SprintPanel = root.Find("SprintPanel");
    txt_TimeBack = Tools::Find<engine::Text>(&root, "SprintPanel/TimeBackBg/txt_TimeBack");
    SprintTarget = Tools::Find<engine::Image>(&root, "SprintPanel/SprintTarget");
    txt_TargetInfo = Tools::Find<engine::Text>(&root, "SprintPanel/txt_TargetInfo");
    btn_Help = Tools::Find<engine::Button>(&root, "SprintPanel/btnHelp");
    btn_Start = Tools::Find<engine::Button>(&root, "SprintPanel/Btn_Start");
    btn_Receive = Tools::Find<engine::Button>(&root, "SprintPanel/Btn_Receive");
    btn_HelpClose = Tools::Find<engine::Button>(&root, "SprintHelp/btnContinue");
    img_HelpTaget = Tools::Find<engine::Image>(&root, "SprintHelp/Help2");
    txt_HelpTargetDes = Tools::Find<engine::Text>(&root, "SprintHelp/Help2/Text");
    btn_Close = Tools::Find<engine::Button>(&root, "SprintPanel/btnClose");
    obj_DisPlay = root.Find("SprintPanel/Btn_DisStart");
    sprinAwardTips = Tools::Find<SprinAwardTips>(&root, "SprintPanel/CurAwardTips");
    sprintProgess = Tools::Find<SprintProgess>(&root, "SprintPanel/SprintProgessBG");
}

void CookingSprintPanel::OnCreate() {
    Bind();
    if (SprinAwardTips* tips = sprinAwardTips.Get()) tips->GetNode().SetActive(false);
    if (engine::Button* b = btn_Start.Get()) b->onClick.Add(*this, [this] { OnClickStart(); });
    if (engine::Button* b = btn_Receive.Get())
        b->onClick.Add(*this, [this] {
            SoundManager::Instance().Click();
            if (SprintProgess* bar = sprintProgess.Get()) bar->ReceiveAward();
        });
    if (engine::Button* b = btn_Help.Get())
        b->onClick.Add(*this, [this] {
            SoundManager::Instance().Click();
            SwapPages(trans_SprintPanel.Get(), trans_SprintHelp.Get());
        });
    if (engine::Button* b = btn_HelpClose.Get())
        b->onClick.Add(*this, [this] {
            SoundManager::Instance().Click();
            SwapPages(trans_SprintHelp.Get(), trans_SprintPanel.Get());
        });
    if (engine::Button* b = btn_Close.Get()) b->onClick.Add(*this, [this] { OnClose(); });
}

void CookingSprintPanel::SwapPages(engine::Node* from, engine::Node* to) {
    if (from) {
        engine::Ref<engine::Node> ref = *from;
        AnimTween::WindowPopDown(*from, [ref] {
            if (engine::Node* n = ref.Get()) n->SetActive(false);
        });
    }
    if (to) {
        engine::Tw::Kill(*to);
        to->SetActive(true);
        AnimTween::WindowPopUp(*to);
    }
}

void CookingSprintPanel::SetBtn_Type(int type) {
    if (type < 1 || type > 3) return;
    if (engine::Button* b = btn_Start.Get()) b->GetNode().SetActive(type == 1);
    if (engine::Button* b = btn_Receive.Get()) b->GetNode().SetActive(type == 2);
    if (engine::Node* n = obj_DisPlay.Get()) n->SetActive(type == 3);
}

bool CookingSprintPanel::InitPanel() {
    Bind();
    GameManager& game = GameManager::Instance();
    // The period is read afresh, so that a clock trusted only after the menu start still shows one.
    game.GetCurrentSprintData();
    if (game.CurSprintList.empty()) {
        engine::Log::Warning("No cooking sprint runs today; its panel stays shut");
        return false;
    }
    engine::Node& root = GetNode();
    OpenOverMask(window_, root, SprintMaskAlpha);
    if (engine::Node* page = trans_SprintPanel.Get()) {
        engine::Tw::Kill(*page);
        page->SetActive(true);
        page->SetLocalScale(engine::vec3(1, 1, 1));
    }
    if (engine::Node* help = trans_SprintHelp.Get()) help->SetActive(false);
    if (SprinAwardTips* tips = sprinAwardTips.Get()) tips->GetNode().SetActive(false);
    SetBtn_Type(PlayerInfo::Instance().CookingSprintReceiveCount > 2 ? 3 : 1);
    if (SprintProgess* bar = sprintProgess.Get()) bar->Show();
    if (const Sprint* row = game.CurSprintData) {
        const std::string parameter = EventParameter(row->type);
        if (!parameter.empty()) NimSDK::Instance().FireBaseParamEvent("FoodRush_Open", parameter, true);
        ShowTarget();
        if (engine::Image* help = img_HelpTaget.Get()) {
            help->SetSprite(ResourcesManager::Instance().GetSprite(row->icon));
            help->SetNativeSize();
        }
        if (engine::Text* t = txt_HelpTargetDes.Get()) t->SetText(Language(row->helpDes));
    }
    const float left = game.SprintBackTime;
    if (left > 0) {
        const int hours = static_cast<int>(left / 3600);
        const int minutes = static_cast<int>((left - hours * 3600.0f) / 60);
        ChangeSprintBackTime(hours, minutes, static_cast<int>(left - hours * 3600.0f - minutes * 60.0f));
    }
    return true;
}

void CookingSprintPanel::ShowTarget() {
    const Sprint* row = GameManager::Instance().CurSprintData;
    if (!row) return;
    if (engine::Image* target = SprintTarget.Get()) {
        target->SetSprite(ResourcesManager::Instance().GetSprite(row->icon));
        target->SetNativeSize();
    }
    if (engine::Text* t = txt_TargetInfo.Get()) t->SetText(Language(row->itemName_Id));
}

void CookingSprintPanel::ChangeSprintBackTime(int hour, int min, int seconds) {
    engine::Text* text = txt_TimeBack.Get();
    if (!text) return;
    text->SetText(FillPlaceholder(Language(TimeBackText), "{0}", fmt::format("{:02}:{:02}:{:02}", hour, min, seconds)));
}

void CookingSprintPanel::ReceiveAwardComplete() {
    GameManager::Instance().GetCurrentSprintData();
    ShowTarget();
}

void CookingSprintPanel::OnGiftItemClick(const std::string& award, engine::Node* item) {
    if (SprinAwardTips* tips = sprinAwardTips.Get()) tips->Show(award, item);
}

void CookingSprintPanel::OnClickStart() {
    if (window_.Closing()) return;
    if (const Sprint* row = GameManager::Instance().CurSprintData) {
        const std::string parameter = EventParameter(row->type);
        if (!parameter.empty()) NimSDK::Instance().FireBaseParamEvent("FoodRush_Click", parameter, true);
    }
    SoundManager::Instance().Click();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    window_.Close(GetNode(), [] {
        GameManager& game = GameManager::Instance();
        game.SetShopLevel(game.OpenedShop());
        if (ShopInfoPanel* info = ShopInfoPanel::Instance())
            info->InitInfoPanel(InfoLevels, false, false, GameType::NormalGame, false);
    });
}

void CookingSprintPanel::OnClose() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    window_.Close(GetNode(), [] {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
            bar->ShowCookingSprintDownTime(true);
            bar->CheckHoldPanel();
        }
    });
}

void CookingSprintPanel::OnFrame(float) {
    if (window_.Closing()) return;
    if (MenuUIManager::BackKeyFor(GetNode())) OnClose();
}

}  // namespace ladle
