#include "engine/ui/LayoutCheck.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugConsole.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewportClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <span>

namespace engine {

namespace {

constexpr float CollapsedDeterminant = 1e-10f;
constexpr float InkSpill = 3;           // canvas pixels a text's ink may reach past its rectangle (an outline)
constexpr float ShownAlpha = 0.05f;     // fainter than this counts as not shown
constexpr float OpaqueAlpha = 0.9f;     // what hides what lies below it
constexpr std::uint32_t InkAlpha = 40;  // a text's texel counts as ink from this opacity (of 255)
constexpr float SpriteInkAlpha = 0.2f;  // and a sprite's from this
constexpr int SpriteSamples = 48;       // samples a side when finding a sprite's opaque part
constexpr float Tolerance = 1.5f;       // canvas pixels a measure may be off by
constexpr float FrameMinWidth = 80, FrameMinHeight = 72;  // canvas pixels: smaller sliced images are no frames
constexpr float BackgroundShare = 0.9f;  // an icon holding this much of a text is the text's background
constexpr float TextOverIconShare = 0.08f;
constexpr float RollerLines = 1.6f;  // font sizes: a taller block has lines to roll through
constexpr float IconMaxSide = 320;   // canvas pixels: a larger picture is a backdrop, not an icon
constexpr float BorderReach = 12;    // canvas pixels: a centre this near a frame's inner edge sits on its border
constexpr float TextOverlapShare = 0.03f;
constexpr float SubjectCoverShare = 0.2f;  // a badge or tooltip may cover this much of its subject
constexpr int ColourStep = 48;             // a frame's inside ends where a channel differs by this much
const Rect Unbounded{-1e9f, -1e9f, 2e9f, 2e9f};

float Area(Rect r) {
    return r.w * r.h;
}

bool Within(Rect inner, Rect outer, float tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.w <= outer.x + outer.w + tolerance && inner.y + inner.h <= outer.y + outer.h + tolerance;
}

Rect Union(Rect a, Rect b) {
    if (Area(a) <= 0) return b;
    if (Area(b) <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

/// The window box around a local rectangle (y up) under a transform to window pixels.
Rect ToWindow(const Affine& toWindow, Rect local) {
    const std::array<vec2, 4> corners = {
        toWindow.Apply({local.x, local.y}), toWindow.Apply({local.x + local.w, local.y}),
        toWindow.Apply({local.x, local.y + local.h}), toWindow.Apply({local.x + local.w, local.y + local.h})};
    vec2 lo = corners[0], hi = corners[0];
    for (vec2 c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// How far `r` reaches past each side of `bound` (left, top, right, bottom; window pixels, y down).
std::array<float, 4> Overhang(Rect r, Rect bound) {
    return {bound.x - r.x, bound.y - r.y, r.x + r.w - bound.x - bound.w, r.y + r.h - bound.y - bound.h};
}

std::string OverhangWords(Rect r, Rect bound, float tolerance, float scale) {
    static constexpr std::array<const char*, 4> Sides = {"left", "top", "right", "bottom"};
    const auto by = Overhang(r, bound);
    std::string words;
    for (int i = 0; i < 4; ++i)
        if (by[i] > tolerance)
            words += fmt::format("{}{} {:.0f} px", words.empty() ? "" : ", ", Sides[i], by[i] / scale);
    return words;
}

/// The part of a text's image that holds ink, in the image's texel rows and columns; empty when none.
Rect TexelInk(const Texture& texture) {
    const auto& pixels = texture.Pixels();
    const int w = texture.Width(), h = texture.Height();
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool ink = pixels.empty() ? texture.AlphaAt((x + 0.5f) / w, (y + 0.5f) / h) * 255 >= InkAlpha
                                            : (pixels[static_cast<std::size_t>(y) * w + x] >> 24) >= InkAlpha;
            if (!ink) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

/// A text's ink, outline included, in its node's local space (y up); empty when it shows none.
Rect TextInk(const Text& text, const TextImage& image) {
    if (!image.texture) return {};
    const Rect texels = TexelInk(*image.texture);
    if (Area(texels) <= 0) return {};
    const vec2 perTexel = image.textureSize / vec2(image.texture->Width(), image.texture->Height());
    const vec2 origin = text.ImageOrigin(image);
    const float left = origin.x + image.textureOffset.x + texels.x * perTexel.x;
    const float top = origin.y - image.textureOffset.y - texels.y * perTexel.y;
    return {left, top - texels.h * perTexel.y, texels.w * perTexel.x, texels.h * perTexel.y};
}

/// The opaque part of a sprite, 0..1 of its cell each way (y up); the whole cell when it cannot be told.
Rect SpriteInk(const Sprite& sprite) {
    static std::map<std::string, Rect> known;
    if (auto it = known.find(sprite.name); it != known.end()) return it->second;
    float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
    for (int j = 0; j < SpriteSamples; ++j)
        for (int i = 0; i < SpriteSamples; ++i) {
            const vec2 p{(i + 0.5f) / SpriteSamples, (j + 0.5f) / SpriteSamples};
            if (sprite.AlphaAt(p) < SpriteInkAlpha) continue;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    const float half = 0.5f / SpriteSamples;
    const Rect ink = x1 < x0 ? Rect{0, 0, 1, 1} : Rect{x0 - half, y0 - half, x1 - x0 + 2 * half, y1 - y0 + 2 * half};
    known.emplace(sprite.name, ink);
    return ink;
}

/// A frame sprite's inside: how far in from each side (left, bottom, right, top; canvas pixels) its colour at the
/// centre reaches along the middle row and column. Its nine-slice border where the pixels are not at hand.
vec4 FrameInset(const Sprite& sprite) {
    static std::map<std::string, vec4> known;
    if (auto it = known.find(sprite.name); it != known.end()) return it->second;
    vec4 inset = sprite.border;
    const Texture* texture = sprite.texture;
    if (texture && (!texture->PixelsDropped() || texture->RestorePixels()) && !texture->Pixels().empty()) {
        const auto& pixels = texture->Pixels();
        const int tw = texture->Width(), th = texture->Height();
        const int cx0 = static_cast<int>(sprite.uv.x * tw), cy0 = static_cast<int>(sprite.uv.y * th);
        const int cw = std::max(1, static_cast<int>(sprite.uv.w * tw)),
                  ch = std::max(1, static_cast<int>(sprite.uv.h * th));
        auto at = [&](int x, int y) {
            x = std::clamp(cx0 + x, 0, tw - 1), y = std::clamp(cy0 + y, 0, th - 1);
            return pixels[static_cast<std::size_t>(y) * tw + x];
        };
        auto differs = [](std::uint32_t a, std::uint32_t b) {
            for (int shift = 0; shift < 32; shift += 8) {
                const int ca = static_cast<int>((a >> shift) & 0xff), cb = static_cast<int>((b >> shift) & 0xff);
                if (std::abs(ca - cb) >= ColourStep) return true;
            }
            return false;
        };
        const std::uint32_t centre = at(cw / 2, ch / 2);
        auto reach = [&](int x, int y, int dx, int dy, int limit) {
            int steps = 0;
            while (steps < limit && !differs(at(x + dx * steps, y + dy * steps), centre))
                ++steps;
            return steps;
        };
        const float perTexelX = sprite.size.x / cw, perTexelY = sprite.size.y / ch;
        const float left = (cw / 2 - reach(cw / 2, ch / 2, -1, 0, cw / 2)) * perTexelX;
        const float right = (cw - cw / 2 - reach(cw / 2, ch / 2, 1, 0, cw - cw / 2)) * perTexelX;
        const float top = (ch / 2 - reach(cw / 2, ch / 2, 0, -1, ch / 2)) * perTexelY;
        const float bottom = (ch - ch / 2 - reach(cw / 2, ch / 2, 0, 1, ch - ch / 2)) * perTexelY;
        // What lies past the border is stretched: the measure holds within it.
        inset = {std::min(left, sprite.border.x), std::min(bottom, sprite.border.y), std::min(right, sprite.border.z),
                 std::min(top, sprite.border.w)};
    }
    known.emplace(sprite.name, inset);
    return inset;
}

/// The words of a node's name: "HintInfo" is "Hint" and "Info", "Btn_Tips" is "Btn" and "Tips".
std::vector<std::string> NameWords(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (char c : name) {
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(word);
            word.clear();
            continue;
        }
        if (upper && !word.empty() && !std::isupper(static_cast<unsigned char>(word.back()))) {
            words.push_back(word);
            word.clear();
        }
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool NameHas(const Node& node, std::span<const std::string_view> words) {
    for (const std::string& w : NameWords(node.Name()))
        if (std::find(words.begin(), words.end(), w) != words.end()) return true;
    return false;
}

/// Whether a node is a tooltip, pop-up or badge by its name. A description window ("SkillDes") is one too: it
/// opens beside what it describes.
bool IsPopup(const Node& node) {
    static constexpr std::array<std::string_view, 10> Words = {"tip",    "tips",  "tooltip", "badge", "hint",
                                                               "bubble", "popup", "tag",     "des",   "description"};
    return NameHas(node, Words);
}

/// Whether it is a tooltip, which a tap opens for a moment, rather than a badge or tag that stays on its subject.
bool IsTooltip(const Node& node) {
    static constexpr std::array<std::string_view, 3> Words = {"tip", "tips", "tooltip"};
    return NameHas(node, Words);
}

/// Whether a masking node shows a window onto content that moves through it: a scroll view's viewport, or a
/// framed shelf of several things (a carousel), whose edges cut what passes by design.
bool IsScrollViewport(const Node& node) {
    if (node.Get<ScrollView>() || (node.Parent() && node.Parent()->Get<ScrollView>())) return true;
    const auto* image = node.Get<Image>();
    return image && image->GetType() == Image::Type::Sliced && node.ChildCount() > 1;
}

bool UnderButton(const Node& node, const Node* stop) {
    for (const Node* n = node.Parent(); n && n != stop; n = n->Parent())
        if (n->Get<Button>()) return true;
    return false;
}

}  // namespace

LayoutCheck::LayoutCheck(App& app) : app_(app) {
    const Screen& screen = app.GetScreen();
    scale_ = screen.Scale();
    screen_ = screen.Viewport();
    for (Scene* scene : app.Scenes().LiveScenes()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots())
            if (!root->Get<DebugGui>()) Gather(*root, {1, Unbounded, Unbounded});  // debug mode's own buttons
    }
    CheckTexts();
    CheckFrames();
    CheckPopups();
    CheckOverlaps();
}

// --- what shows

void LayoutCheck::Gather(Node& node, Reach reach) {
    if (!node.ActiveInHierarchy()) return;
    const Affine toWindow = app_.GetScreen().WorldToWindowTransform() * node.LocalToWorld();
    if (std::fabs(toWindow.Determinant()) < CollapsedDeterminant) return;
    if (const auto* group = node.Get<CanvasGroup>(); group && group->IsLive()) reach.alpha *= group->Alpha();
    if (reach.alpha <= 0) return;
    const auto* mask = node.Get<RectMask>();
    const auto* viewport = node.Get<ViewportClip>();
    if ((mask && mask->IsLive()) || (viewport && viewport->IsLive())) {
        const Rect r = ToWindow(toWindow, node.LocalRect());
        reach.clip = reach.clip.Intersect(r);
        if (!IsScrollViewport(node)) reach.cut = reach.cut.Intersect(r), reach.slides = false;
    }
    if (app_.Tweens().Moving(node)) reach.mover = &node, reach.slides = true;
    for (const auto& c : node.Components()) {
        if (c->GetDrawRole() != DrawRole::Graphic || !c->IsLive()) continue;
        Take(node, static_cast<const Graphic&>(*c), reach);
    }
    for (const auto& child : node.Children())
        Gather(*child, reach);
}

void LayoutCheck::Take(Node& node, const Graphic& graphic, const Reach& reach) {
    ShownGraphic g;
    g.node = &node;
    g.graphic = &graphic;
    g.order = static_cast<int>(shown_.size());
    g.alpha = reach.alpha * graphic.Alpha();
    if (g.alpha < ShownAlpha) return;
    const Affine toWindow = app_.GetScreen().WorldToWindowTransform() * node.LocalToWorld();
    g.box = ToWindow(toWindow, node.LocalRect());
    g.clip = reach.clip.Intersect(screen_);
    g.masks = reach.clip;
    g.cut = reach.cut;
    g.mover = reach.mover;
    g.slides = reach.slides;
    g.button = node.Get<Button>() != nullptr;
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        const TextImage* image = text->ShownImage();
        if (text->GetText().empty() || !image) return;
        const Rect ink = TextInk(*text, *image);
        if (Area(ink) <= 0) return;
        g.type = ShownGraphic::Type::Text;
        g.ink = ToWindow(toWindow, ink);
    } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        Image::Mesh mesh;
        image->BuildMesh(mesh, &toWindow);
        if (mesh.positions.empty()) return;
        vec2 lo = mesh.positions[0], hi = mesh.positions[0];
        for (vec2 p : mesh.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        Rect drawn{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        const Sprite* sprite = image->GetSprite();
        if (!sprite) {
            g.type = ShownGraphic::Type::Plain;
        } else if (image->GetType() == Image::Type::Sliced) {
            g.type = ShownGraphic::Type::Sliced;
            const vec4 in = FrameInset(*sprite);
            const float fx = std::min(1.0f, drawn.w / std::max(1.0f, sprite->border.x + sprite->border.z));
            const float fy = std::min(1.0f, drawn.h / std::max(1.0f, sprite->border.y + sprite->border.w));
            const Rect inner{drawn.x + in.x * fx, drawn.y + in.y * fy, drawn.w - (in.x + in.z) * fx,
                             drawn.h - (in.y + in.w) * fy};
            if (inner.w > 0 && inner.h > 0) g.inner = ToWindow(toWindow, inner);
        } else {
            g.type = ShownGraphic::Type::Icon;
            g.filled = image->GetType() == Image::Type::Filled;
            if (image->GetType() == Image::Type::Simple) {
                Rect part = SpriteInk(*sprite);
                if (image->FlipX()) part.x = 1 - part.x - part.w;
                if (image->FlipY()) part.y = 1 - part.y - part.h;
                drawn = {drawn.x + part.x * drawn.w, drawn.y + part.y * drawn.h, part.w * drawn.w, part.h * drawn.h};
            }
        }
        g.ink = ToWindow(toWindow, drawn);
    } else {
        return;  // rigs and particles have no rectangle of their own
    }
    const Rect seen = g.ink.Intersect(g.clip);
    if (seen.w < Tolerance * scale_ || seen.h < Tolerance * scale_) return;
    shown_.push_back(g);
}

bool LayoutCheck::Hidden(const ShownGraphic& below, Rect r) const {
    if (Area(r) <= 0) return true;
    for (std::size_t i = below.order + 1; i < shown_.size(); ++i) {
        const ShownGraphic& g = shown_[i];
        if (g.alpha < OpaqueAlpha || g.type == ShownGraphic::Type::Text || g.type == ShownGraphic::Type::Other)
            continue;
        if (Within(r, g.ink.Intersect(g.clip), 0)) return true;
    }
    return false;
}

// --- the rules

void LayoutCheck::CheckTexts() {
    const float tolerance = Tolerance * scale_;
    for (const ShownGraphic& g : shown_) {
        if (g.type != ShownGraphic::Type::Text || Hidden(g, g.Visible())) continue;
        const auto& text = static_cast<const Text&>(*g.graphic);
        // A rolling number: its lines pass through a window that shows one of them.
        const Node* parent = g.node->Parent();
        const TextImage& shown = *text.ShownImage();
        if (parent && parent->Get<RectMask>() && g.box.h > g.masks.h * 1.01f &&
            shown.blockSize.y > RollerLines * shown.fontSize)
            continue;
        // An outline wider than the usual one reaches that much further (a title's, round a glyph with no bearing).
        const float spill = std::max(InkSpill, text.Outline() ? text.Format().outlineWidth + 1 : 0.0f);
        if (const std::string out = OverhangWords(g.ink, g.box, spill * scale_, scale_); !out.empty())
            Report(LayoutKind::Ink, *g.node, {g.ink, g.box}, "ink leaves its rectangle: " + out);
        else if (!g.slides && !Within(g.ink, g.cut, tolerance))  // a digit rolling through its window
            Report(LayoutKind::Ink, *g.node, {g.ink, g.cut},
                   "ink cut by a mask: " + OverhangWords(g.ink, g.cut, tolerance, scale_));
        const TextImage& image = *text.ShownImage();
        if (text.BestFit() && image.fontSize < MinTextSize - 0.01f && image.fontSize < text.BestFitMax())
            Report(LayoutKind::Fit, *g.node, {g.ink, g.box},
                   fmt::format("best fit shrank it to {:.0f} px", image.fontSize));
        const Rect local = g.node->LocalRect();
        if (image.blockSize.y <= local.h + Tolerance) continue;
        TextFormat format = text.Format();
        format.size = image.fontSize;
        format.bestFit = false;
        const auto lines = app_.Texts().Lines(text.GetText(), format, format.wrap ? local.w : 0).size();
        if (lines < 2) continue;
        const float lineHeight = image.blockSize.y / static_cast<float>(lines);
        Report(LayoutKind::Fit, *g.node, {g.ink, g.box},
               fmt::format("{} lines in a box that holds {}", lines, static_cast<int>(local.h / lineHeight + 0.01f)));
    }
}

void LayoutCheck::CheckFrames() {
    const float tolerance = Tolerance * scale_;
    std::vector<const ShownGraphic*> frames;
    for (const ShownGraphic& g : shown_)
        if (g.type == ShownGraphic::Type::Sliced && !g.button && !UnderButton(*g.node, nullptr) && Area(g.inner) > 0 &&
            g.box.w >= FrameMinWidth * scale_ && g.box.h >= FrameMinHeight * scale_ && !Hidden(g, g.Visible()))
            frames.push_back(&g);
    // What sits on a frame's border on purpose (a ribbon, a close button) has its centre on the border.
    const float onBorder = BorderReach * scale_;
    struct Crossing {
        const ShownGraphic* item;
        Rect seen;
    };
    std::map<const ShownGraphic*, std::vector<Crossing>> crossings;
    std::map<const ShownGraphic*, int> held;
    for (const ShownGraphic& item : shown_) {
        if (item.type == ShownGraphic::Type::Plain || item.type == ShownGraphic::Type::Other) continue;
        const Rect seen = item.Visible();
        const ShownGraphic* frame = nullptr;
        for (const ShownGraphic* f : frames) {
            if (f->order >= item.order || f->node == item.node || f->node->IsChildOf(*item.node)) continue;
            if (f->node->Get<RectMask>() && IsScrollViewport(*f->node)) continue;  // what passes through it
            // A pop-up's plate (a toast, a tooltip) frames its own words, not another that shows over it.
            const Node* scope = f->node->Parent() && !IsPopup(*f->node) ? f->node->Parent() : f->node;
            if (!item.node->IsChildOf(*scope)) continue;
            const Rect core{f->inner.x + onBorder, f->inner.y + onBorder, f->inner.w - 2 * onBorder,
                            f->inner.h - 2 * onBorder};
            if (!core.Contains(seen.Center())) continue;
            if (seen.w >= f->inner.w * BackgroundShare && seen.h >= f->inner.h * BackgroundShare) continue;
            if (UnderButton(*item.node, scope)) continue;  // the button is measured, not its parts
            if (!frame || Area(f->inner) < Area(frame->inner)) frame = f;
        }
        if (!frame) continue;
        ++held[frame];
        if (Within(seen, frame->inner, tolerance) || Hidden(item, seen)) continue;
        // A close button or a badge across a corner, and a ribbon or a title picture across the top edge, sit there
        // by design.
        const auto by = Overhang(seen, frame->inner);
        const bool across = by[0] > tolerance || by[2] > tolerance, upDown = by[1] > tolerance || by[3] > tolerance;
        if (across && upDown) continue;
        const bool topOnly = by[1] > tolerance && !across && by[3] <= tolerance;
        if (topOnly && item.type != ShownGraphic::Type::Text && !item.button) continue;
        crossings[frame].push_back({&item, seen});
    }
    // A plate under one text or icon (a ribbon, a tag) is that one's background, not a panel's frame.
    for (const auto& [frame, items] : crossings) {
        if (held[frame] < 2) continue;
        for (const Crossing& c : items)
            Report(LayoutKind::Frame, *c.item->node, {c.seen, frame->inner},
                   fmt::format("crosses the inner edge of {}: {}", frame->node->Name(),
                               OverhangWords(c.seen, frame->inner, tolerance, scale_)));
    }
}

void LayoutCheck::CheckPopups() {
    const float tolerance = Tolerance * scale_;
    // Each pop-up's drawing: the union of what its subtree shows. A pop-up has a plate of its own (a text alone
    // is a label, a faint one is a glow, a filled ring marks a spot), and a whole panel is no pop-up.
    std::map<const Node*, Rect> popups;
    std::map<const Node*, int> firstOrder;
    std::map<const Node*, bool> plated;
    for (const ShownGraphic& g : shown_) {
        if (g.type == ShownGraphic::Type::Plain) continue;
        for (const Node* n = g.node; n; n = n->Parent()) {
            if (!IsPopup(*n)) continue;
            if (&PanelOf(*n) == n) break;
            Rect& r = popups[n];
            r = Union(r, g.ink.Intersect(g.masks));
            if (!firstOrder.contains(n)) firstOrder[n] = g.order;
            plated[n] = plated[n] || (g.type != ShownGraphic::Type::Text && !g.filled && g.alpha >= OpaqueAlpha);
            break;
        }
    }
    for (const auto& [popup, drawn] : popups) {
        if (!plated[popup]) continue;
        if (!Within(drawn, screen_, tolerance)) {
            Report(LayoutKind::Popup, *popup, {drawn, screen_},
                   "leaves the screen: " + OverhangWords(drawn, screen_, tolerance, scale_));
            continue;
        }
        // Its subject: what its parent and its parent's earlier children show (not other pop-ups, not texts). A
        // tooltip's parent that draws more than four times the tooltip is a panel: what it holds is its content,
        // which the tooltip stands over for the moment it shows, not the thing the tooltip is about.
        const Node* parent = popup->Parent();
        if (!parent) continue;
        const bool onPanel =
            IsTooltip(*popup) && std::any_of(shown_.begin(), shown_.end(), [&](const ShownGraphic& g) {
                return g.node == parent && g.type != ShownGraphic::Type::Text && Area(g.Visible()) > 4 * Area(drawn);
            });
        if (onPanel) continue;
        for (const ShownGraphic& g : shown_) {
            if (g.order >= firstOrder[popup]) break;
            if (g.type == ShownGraphic::Type::Text || g.type == ShownGraphic::Type::Plain) continue;
            if (g.node != parent && g.node->Parent() != parent) continue;
            if (IsPopup(*g.node)) continue;
            const Rect subject = g.Visible();
            const float covered = Area(subject.Intersect(drawn));
            if (Area(subject) <= 0 || covered <= Area(subject) * SubjectCoverShare || Area(subject) > 4 * Area(drawn))
                continue;
            Report(LayoutKind::Popup, *popup, {drawn, subject},
                   fmt::format("covers {:.0f}% of {}", 100 * covered / Area(subject), g.node->Name()));
            break;
        }
    }
}

void LayoutCheck::CheckOverlaps() {
    // Only what shows steadily: a panel fading in or out passes over what lies below it.
    std::vector<const ShownGraphic*> texts;
    for (const ShownGraphic& g : shown_)
        if (g.type == ShownGraphic::Type::Text && g.alpha >= OpaqueAlpha && !Hidden(g, g.Visible()))
            texts.push_back(&g);
    const float least = 9 * scale_ * scale_;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ShownGraphic& a = *texts[i];
        const auto& textA = static_cast<const Text&>(*a.graphic).GetText();
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownGraphic& b = *texts[j];
            const Rect both = a.Visible().Intersect(b.Visible());
            const float share = TextOverlapShare * std::min(Area(a.Visible()), Area(b.Visible()));
            if (Area(both) <= std::max(least, share) || a.mover != b.mover) continue;  // one passes over the other
            if (textA == static_cast<const Text&>(*b.graphic).GetText()) continue;     // a shadow of itself
            if (Hidden(a, both)) continue;
            Report(LayoutKind::Overlap, *b.node, {b.Visible(), a.Visible()}, "overlaps the text " + a.node->Path());
        }
    }
    for (const ShownGraphic* t : texts) {
        for (const ShownGraphic& icon : shown_) {
            if (icon.order >= t->order) break;
            if (icon.type != ShownGraphic::Type::Icon || icon.filled || icon.alpha < OpaqueAlpha ||
                t->node->IsChildOf(*icon.node) || icon.mover != t->mover)
                continue;
            if (icon.ink.w > IconMaxSide * scale_ || icon.ink.h > IconMaxSide * scale_) continue;  // a backdrop
            const Rect seen = t->Visible(), under = icon.Visible();
            const Rect both = seen.Intersect(under);
            if (Area(both) <= std::max(least, TextOverIconShare * Area(seen))) continue;
            if (Area(both) >= BackgroundShare * Area(seen) || Hidden(icon, both)) continue;
            Report(LayoutKind::Overlap, *t->node, {seen, under}, "lies over the icon " + icon.node->Path());
            break;
        }
    }
    // A button over another panel's words with nothing of its own panel behind it stands on what it does not belong
    // to; a panel over another lays its dim or its frame between them.
    for (const ShownGraphic& t : shown_) {
        if (t.type != ShownGraphic::Type::Text || t.alpha < OpaqueAlpha) continue;
        const Node& textPanel = PanelOf(*t.node);
        for (std::size_t i = t.order + 1; i < shown_.size(); ++i) {
            const ShownGraphic& button = shown_[i];
            if (!button.button || button.alpha < OpaqueAlpha || button.mover != t.mover ||
                (button.type != ShownGraphic::Type::Sliced && button.type != ShownGraphic::Type::Icon))
                continue;
            const Node& buttonPanel = PanelOf(*button.node);
            if (&buttonPanel == &textPanel) continue;
            const Rect both = t.Visible().Intersect(button.Visible());
            if (Area(both) <= std::max(least, TextOverIconShare * Area(t.Visible()))) continue;
            bool backed = false;
            for (std::size_t j = t.order + 1; j < i && !backed; ++j) {
                const ShownGraphic& g = shown_[j];
                backed = g.type != ShownGraphic::Type::Text && &PanelOf(*g.node) == &buttonPanel &&
                         Area(g.Visible().Intersect(both)) >= BackgroundShare * Area(both);
            }
            if (backed) continue;
            Report(LayoutKind::Overlap, *button.node, {button.Visible(), t.Visible()},
                   "a button over the text " + t.node->Path() + " of another panel");
            break;
        }
    }
}

void LayoutCheck::Report(LayoutKind kind, const Node& node, std::vector<Rect> rects, std::string what) {
    for (const LayoutFinding& f : findings_)
        if (f.kind == kind && f.path == node.Path() && f.what == what) return;
    const std::string scene = node.GetScene() ? node.GetScene()->Name() : "";
    findings_.push_back({kind, scene, PanelOf(node).Name(), node.Path(), std::move(rects), std::move(what)});
}

// --- words

std::string_view LayoutCheck::KindName(LayoutKind kind) {
    static constexpr std::array<std::string_view, 6> Names = {"ink", "fit", "frame", "popup", "overlap", "kitchen"};
    const auto i = static_cast<std::size_t>(kind) - 1;
    return i < Names.size() ? Names[i] : "?";
}

const Node& LayoutCheck::PanelOf(const Node& node) {
    const Node* n = &node;
    while (n->Parent() && !n->Parent()->Get<Canvas>())
        n = n->Parent();
    return *n;
}

std::string LayoutCheck::Describe(const LayoutFinding& finding) {
    std::string rects;
    for (const Rect& r : finding.rects)
        rects += fmt::format("{}[{:.0f},{:.0f} {:.0f}x{:.0f}]", rects.empty() ? "" : " ", r.x, r.y, r.w, r.h);
    return fmt::format("{} scene={} panel={} path={} rects={} {}", KindName(finding.kind), finding.scene, finding.panel,
                       finding.path, rects, finding.what);
}

}  // namespace engine
