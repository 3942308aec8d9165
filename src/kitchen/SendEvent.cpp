/*
 * Passes a tap on a larger area on to one plate or machine connected with it. Each component hooks
 * its handler to its Button the first time it is enabled. The plate areas search for plates again
 * at every tap, while the machine areas keep the refs they found on that first enable. A tap
 * reaches at most one target, and a plate area that finds none plays a sound instead.
 */
#include "kitchen/SendEvent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"

namespace ladle {

namespace {

template <class C, class F>
void Bind(C& self, bool& bound, F handler) {
    // OnEnable can run many times, and a second handler would make one tap act twice. The flag is
    // set even if there is no Button, so the lookup isn't repeated.
    if (bound) return;
    bound = true;
    if (auto* button = self.template Get<engine::Button>()) button->onClick.Add(self, handler);
}

/// The plates on active objects at or below the area, in hierarchy order.
std::vector<BaseFoodPlate*> PlatesUnder(const engine::Node& area) {
    return area.GetAllInChildren<BaseFoodPlate>();
}

}  // namespace

// None is accepted because a finished dish being built is in that state; cooking, burnt and used
// plates are refused.
bool IsTakeable(const BaseFoodPlate& plate) {
    return plate.matureType == MatureType::None || plate.matureType == MatureType::Mature;
}

void SendEventClick::OnEnable() {
    Bind(*this, bound_, [this] { OnClick(); });
}

void SendEventClick::OnClick() {
    playerVideo = true;
    const std::vector<BaseFoodPlate*> plates = PlatesUnder(GetNode());
    // Digits lead, so a plate on a point with "1" in its name goes before any on "2", whatever the
    // hierarchy order. The test is for a substring: "Point12" already matches at "1".
    for (const char* digit : {"1", "2", "3"}) {
        for (BaseFoodPlate* plate : plates) {
            engine::Node* point = plate->GetNode().Parent();
            if (!point || point->Name().find(digit) == std::string::npos || !IsTakeable(*plate)) continue;
            plate->OnClick();
            AnimTween::ShopButtomScaleTween(&plate->GetNode(), 1.1f, 0.15f);
            // playerVideo is true during the plate's OnClick and drops only after a plate took the
            // tap; a tap that finds none leaves it true.
            playerVideo = false;
            return;
        }
    }
    SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
}

void SendEventTarget::OnEnable() {
    Bind(*this, bound_, [this] { OnClickEvent(); });
}

void SendEventTarget::OnClickEvent() {
    playerVideo = true;
    // Point names play no part here: the first takeable plate in hierarchy order gets the tap.
    for (BaseFoodPlate* plate : PlatesUnder(GetNode())) {
        if (!IsTakeable(*plate)) continue;
        plate->OnClick();
        playerVideo = false;
        return;
    }
    SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
}

void SendEventTools::OnEnable() {
    // Bind has its own guard, but this return also keeps the machine search and the picture from
    // running again.
    if (bound_) return;
    Bind(*this, bound_, [this] { OnClick(); });
    engine::Node* parent = GetNode().Parent();
    // The search starts at the parent, so the machine may be a sibling of this area. An img_idle
    // of "-1" leaves the area's picture alone.
    targeTools = parent ? parent->GetInChildren<BaseMachineTools>() : nullptr;
    if (targeTools && targeTools->gradeData && targeTools->gradeData->img_idle != "-1")
        if (auto* image = Get<engine::Image>()) BaseFoodPlate::ShowSprite(*image, targeTools->gradeData->img_idle);
}

void SendEventTools::OnClick() {
    if (targeTools) targeTools->OnClick();
}

void SendEventShop5Tools::OnEnable() {
    if (bound_) return;
    Bind(*this, bound_, [this] { OnClick(); });
    targeTools.clear();
    for (BaseMachineTools* machine : GetNode().GetAllInChildren<BaseMachineTools>())
        targeTools.emplace_back(machine);
}

void SendEventShop5Tools::OnClick() {
    for (const engine::Ref<BaseMachineTools>& machine : targeTools) {
        // The first machine whose node has exactly one child takes the tap. Machines with any
        // other count are passed over, and if none fits the tap does nothing.
        if (machine && machine->GetNode().ChildCount() == 1) {
            machine->OnClick();
            return;
        }
    }
}

}  // namespace ladle
