#pragma once
// The menu's one dimming layer "GameMaskPanel": a full-screen black image with a button. A pop-up that opens
// puts it right below itself and fades it in; one that closes fades it out, or hands it to the pop-up below.
// While the menu starts it lies on top, nearly clear, and swallows every touch. A tap on it can run a one-shot
// action, so that a tap on the dimmed background closes a panel.
//
// The mask remembers the panels that asked for it, each with its darkness (its holders). Whatever kind of panel
// asks, the dim lies directly under the top-most holder still open: a panel that opens behind an open one is
// dimmed with it, and one that closes hands the mask to the next holder down, so that the dim is never left under
// a panel that another covers, nor over the menu with no panel on it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <vector>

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

    /// Shows the mask for the panel directly above it and fades it to alpha/255; if a holder still open lies
    /// above that panel, the mask stays below the top-most one. A fade-out still under way is cancelled.
    void ShowMask(int alpha);
    /// Records `panel` as a holder at alpha/255 without moving the mask: a panel opened behind an open one.
    void Hold(const engine::Node& panel, int alpha);
    /// Shows it at once on top of every sibling, nearly clear: nothing under it can be touched.
    void ShowMaskClick();
    /// Sets the alpha at once to alpha/225 (the sprint's gift claim: 180 gives 0.8).
    void ChangeMaskaApha(int alpha);
    /// The panel that held the mask lets it go: the mask moves below the next holder still open, at its darkness,
    /// or fades out and hides when none is.
    void HideMask();
    /// A panel that has closed already lets go: the mask moves below the next holder still open, or fades out.
    void Release();
    /// Puts the mask at that index among its siblings.
    void SetSiblingIndex(int index);
    /// Puts the mask directly below `node`, a sibling of it, from wherever it lies; a mask on show is handed to it.
    void PlaceBelow(const engine::Node& node);
    /// The panels that hold the mask now, bottom to top.
    std::vector<const engine::Node*> Holders() const;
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
    struct Holder {
        engine::Ref<engine::Node> panel;
        int alpha = StandardAlpha;
    };

    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnMaskClick();
    /// Lets the mask go; `byHolder` when the panel letting go may still be open (it holds the mask right above).
    void LetGo(bool byHolder);
    void Cover();
    void StopFade();
    void FadeTo(int alpha);
    /// The sibling directly above the mask.
    engine::Node* Above() const;
    /// Puts the mask below the top-most open holder at its darkness, if it is not there.
    void Settle();
    /// Holds the panel directly above the mask, if any.
    void HoldAbove(int alpha);
    /// Drops holders gone or hidden; true when one was.
    bool Prune();
    /// The top-most holder that is open and not on its way out.
    std::optional<Holder> TopOpen() const;
    const Holder* Recorded(const engine::Node& panel) const;

    std::vector<Holder> holders_;
    int alpha_ = 0;
    bool shown_ = false;
    engine::Ref<engine::Tween> fade_;
    static inline engine::Ref<GameMaskPanel> _instance;
};

}  // namespace ladle
