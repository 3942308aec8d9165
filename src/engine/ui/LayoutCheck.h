#pragma once
// Measures the layout of what the screen shows now, as a player would see it, and reports what reads badly:
// texts whose ink leaves their rectangle or is cut, texts shrunk too small or wrapped past their box, things
// that cross the inner edge of their panel's frame, tooltips and badges off the screen or over what they are
// about, and texts over other texts or over icons. It measures the drawn pixels (a text's rasterised ink, a
// sprite's opaque part), not the rectangles alone.
//
//     engine::LayoutCheck check(app);
//     for (const auto& f : check.Findings()) Log::Info("{}", check.Describe(f));
//
// Rectangles are window pixels, y down.

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class App;
class Graphic;
class Node;

enum class LayoutKind {
    Ink = 1,  ///< a text's ink leaves its rectangle or is cut by a mask
    Fit,      ///< best fit shrank a text below the smallest size, or it wraps past its box
    Frame,    ///< something crosses the inner edge of its panel's frame
    Popup,    ///< a tooltip, pop-up or badge leaves the screen or covers its subject
    Overlap,  ///< two texts overlap, or a text lies over an icon that is not its background
    Kitchen,  ///< a game's own rule (LayoutCheck::Add)
};

struct LayoutFinding {
    LayoutKind kind = LayoutKind::Ink;
    std::string scene;        ///< the scene it is in
    std::string panel;        ///< the panel it belongs to (LayoutCheck::PanelOf)
    std::string path;         ///< the node at fault
    std::vector<Rect> rects;  ///< its rectangle first, then what it meets
    std::string what;         ///< what is wrong, in a few words
};

/// One graphic that shows on screen.
struct ShownGraphic {
    enum class Type { Text, Icon, Sliced, Plain, Other };
    Node* node = nullptr;
    const Graphic* graphic = nullptr;
    Type type = Type::Other;
    int order = 0;        ///< drawing order, back to front
    float alpha = 1;      ///< the graphic's own alpha times its groups'
    Rect box;             ///< the node's rectangle
    Rect ink;             ///< what it draws: a text's ink with its outline, a sprite's opaque part
    Rect clip;            ///< the masks it is drawn within (the screen at most)
    Rect masks;           ///< the masks alone
    Rect cut;             ///< the masks other than scroll views' viewports it is drawn within
    bool button = false;  ///< its node takes clicks (a Button)
    bool filled = false;  ///< a filled image: a bar or a gauge, which the label over it reads on
    Rect inner;           ///< a sliced frame's inside, within its border
    /// The nearest of it and its ancestors that a tween is moving now (a flight, a slide); null when still.
    const Node* mover = nullptr;
    bool slides = false;  ///< it moves within the masks that cut it (a rolling digit)
    /// The part that shows: the ink within the clip.
    Rect Visible() const { return ink.Intersect(clip); }
};

class LayoutCheck final {
public:
    /// The smallest text size a best fit may choose, canvas pixels.
    static constexpr float MinTextSize = 20;

    /// Looks at what the live scenes show now (as their last drawing showed it).
    explicit LayoutCheck(App& app);

    const std::vector<ShownGraphic>& Shown() const { return shown_; }
    /// Every finding of kinds Ink to Overlap, then those added.
    const std::vector<LayoutFinding>& Findings() const { return findings_; }
    /// Adds a finding of the game's own rules.
    void Add(LayoutKind kind, const Node& node, std::vector<Rect> rects, std::string what) {
        Report(kind, node, std::move(rects), std::move(what));
    }

    /// Whether something drawn after `below` and opaque hides all of `r`.
    bool Hidden(const ShownGraphic& below, Rect r) const;
    /// Window pixels per canvas pixel.
    float Scale() const { return scale_; }
    /// The finding on one line: kind, scene, panel, node path, rectangles and what is wrong.
    static std::string Describe(const LayoutFinding& finding);
    static std::string_view KindName(LayoutKind kind);
    /// The panel a node belongs to: its ancestor right below the canvas (or the scene's root).
    static const Node& PanelOf(const Node& node);

private:
    /// How the walk reached a node: its groups' alpha, its masks, what moves it.
    struct Reach {
        float alpha = 1;
        Rect clip, cut;
        const Node* mover = nullptr;
        bool slides = false;
    };
    void Gather(Node& node, Reach reach);
    void Take(Node& node, const Graphic& graphic, const Reach& reach);
    void CheckTexts();
    void CheckFrames();
    void CheckPopups();
    void CheckOverlaps();
    void Report(LayoutKind kind, const Node& node, std::vector<Rect> rects, std::string what);

    App& app_;
    float scale_ = 1;
    Rect screen_;
    std::vector<ShownGraphic> shown_;
    std::vector<LayoutFinding> findings_;
};

}  // namespace engine
