/*
 * Binds component types to the string names by which scenes ask for them. The strings are the
 * contract with the scene data: renaming a class must leave its string as it is, or scenes using
 * the old name no longer find the component. Each type's full definition is included above for the
 * templated registration.
 */
#include "kitchen/KitchenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestFoodItem.h"
#include "kitchen/GuestManager.h"
#include "kitchen/SatiateCtrl.h"
#include "kitchen/SendEvent.h"
#include "kitchen/ShownWith.h"
#include "restaurants/Shop1Kitchen.h"
#include "restaurants/Shop1Manager.h"

namespace ladle {

void RegisterKitchenComponents(engine::ComponentRegistry& r) {
    r.Register<GuestManager>("GuestManager");
    r.Register<GuestCtrl>("GuestCtrl");
    r.Register<GuestFoodItem>("GuestFoodItem");
    r.Register<SatiateCtrl>("SatiateCtrl");
    r.Register<SendEventClick>("SendEventClick");
    r.Register<SendEventTarget>("SendEventTarget");
    r.Register<SendEventTools>("SendEventTools");
    r.Register<SendEventShop5Tools>("SendEventShop5Tools");
    r.Register<ShownWith>("ShownWith");
    r.Register<Shop1MachineTools>("Shop1MachineTools");
    r.Register<Shop1MachineController>("Shop1MachineController");
    r.Register<Shop1Manager>("Shop1Manager");
}

}  // namespace ladle
