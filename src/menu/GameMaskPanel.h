#pragma once
// The menu's one dimming layer "GameMaskPanel": a full-screen black image with a button. A pop-up that opens
// puts it right below itself and fades it in; one that closes fades it out (or hands it to the pop-up below).
// While the menu starts it lies on top, nearly clear, and swallows every touch. A tap on it can run a one-shot
// action, so that a tap on the dimmed background closes a panel.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Button;
class Graphic;
class Node;
class Tween;
}  // namespace engine

namespace ladle {

class GameMaskPanel final : public engine::Component {
public:
    /// The standard dim over a pop-up, and the nearly clear touch catcher of the menu start (both out of 255).
    static constexpr int StandardAlpha = 112;
    static constexpr int ClickAlpha = 5;
    /// The fade in and out, and how far the mask reaches past each edge of the screen together.
    static constexpr float Fade = 0.3f;
    static constexpr float Overreach = 500;

    /// The mask of the menu scene, or null (with an error).
    static GameMaskPanel* Instance();

    /// Shows the mask where it lies and fades it to alpha/255. A fade-out still under way is cancelled.
    void ShowMask(int alpha);
    /// Shows it at once on top of every sibling, nearly clear: nothing under it can be touched.
    void ShowMaskClick();
    /// Sets the alpha at once to alpha/225 (the sprint's gift claim: 180 gives 0.8).
    void ChangeMaskaApha(int alpha);
    /// Fades the mask out, then hides it.
    void HideMask();
    /// Puts the mask at that index among its siblings.
    void SetSiblingIndex(int index);
    /// Puts the mask directly below `node`, a sibling of it, from wherever it lies.
    void PlaceBelow(const engine::Node& node);
    /// Moves the mask under another parent (a panel that dims inside its own hierarchy), and back.
    void SetMaskParent(engine::Node* target);
    /// The next tap on the mask runs `clickTagretAction`, once.
    void SetClickAction(std::function<void()> clickTagretAction);
    void ClearClickAction();

    /// The image on the mask's own object; always black, only its alpha changes.
    engine::Graphic* maskImage() const;
    /// Whether a tap on the mask would run an action now.
    bool HasClickAction() const { return static_cast<bool>(clickHostAction); }

    std::function<void()> clickHostAction;
    engine::Ref<engine::Button> btnClick;

private:
    void OnCreate() override;
    void OnMaskClick();
    void Cover();
    void StopFade();

    engine::Ref<engine::Tween> fade_;
    static inline engine::Ref<GameMaskPanel> _instance;
};

}  // namespace ladle
