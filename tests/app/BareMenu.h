#pragma once
// A menu root for tests that build their own screen: the two permanent layers, the panels a test adds, the
// dimming mask, and the menu's UI manager on top, added last so that it finds them all when it is created.

#include "engine/scene/Node.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/Map.h"
#include "menu/MenuUIManager.h"

#include <functional>
#include <memory>
#include <string>

namespace menutest {

inline std::unique_ptr<engine::Node> BareMenu(const std::function<void(engine::Node&)>& panels = {},
                                              const std::string& name = "Canvas") {
    auto root = std::make_unique<engine::Node>(name);
    root->AddChild("Map").Add<ladle::Map>();
    root->AddChild("MainMenuPanel").Add<ladle::MainMenuPanel>();
    if (panels) panels(*root);
    engine::Node& mask = root->AddChild("GameMaskPanel");
    mask.Add<ladle::GameMaskPanel>();
    mask.SetActive(false);
    root->Add<ladle::MenuUIManager>();
    return root;
}

}  // namespace menutest
