/*
 * Ties the component names used by the event scenes to their C++ classes, one registration per
 * name.
 */
#include "event_kitchen/EventKitchenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "event_kitchen/Activity1Kitchen.h"
#include "event_kitchen/Activity1Manager.h"
#include "event_kitchen/Activity2Kitchen.h"
#include "event_kitchen/Activity2Manager.h"
#include "event_kitchen/ActivityEventTools.h"

namespace ladle {

// The string is the key and the template argument the class it yields. Renaming a class leaves
// scenes working as long as its string stays; changing a string breaks the scenes that still use
// the old one.
void RegisterEventKitchenComponents(engine::ComponentRegistry& r) {
    r.Register<ActivityEventClick>("ActivityEventClick");
    r.Register<ActivityEventTarget>("ActivityEventTarget");
    r.Register<ActivityEventTools>("ActivityEventTools");
    r.Register<ActivityEventShop5Tools>("ActivityEventShop5Tools");
    r.Register<Activity1Manager>("Activity1Manager");
    r.Register<Activity1MachineTools>("Activity1MachineTools");
    r.Register<Activity1MachineController>("Activity1MachineController");
    r.Register<Activity2Manager>("Activity2Manager");
    r.Register<Activity2MachineTools>("Activity2MachineTools");
    r.Register<Activity2MachineController>("Activity2MachineController");
}

}  // namespace ladle
