#pragma once
// The global state of a run, a component of the persistent root "GameManager". Only what the saved progress
// uses so far is here.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class GameManager final : public engine::Component {
public:
    static GameManager& Instance();
    /// The persistent root object that carries the single instances.
    static engine::Node& GetObject();

    /// The menu scene "002-GameMenu" is the active scene.
    bool CheckMainScene() const;

    /// The chef whose hint the menu shows next; 0 none.
    int ChefId_CurrentTips = 0;

private:
    static inline engine::Ref<GameManager> instance_;
};

}  // namespace ladle
