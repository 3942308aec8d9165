#pragma once
// An image: a sprite drawn in its node's rectangle, whole, nine-sliced or partly filled; or, with no sprite,
// a plain rectangle of its colour.
//
// Sizes are in the node's local units, which under a Canvas are canvas pixels, the unit of sprite sizes.

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
class Sprite;
class Texture;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int FillOriginLeft = 0, FillOriginRight = 1, FillOriginBottom = 0, FillOriginTop = 1;
    static constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;

    /// The sprite by name ("ui/BtnGreen"); empty for a plain colour rectangle. A name that names no sprite
    /// draws nothing. The sprite is looked up when first needed, and again if its sheet was released.
    const std::string& SpriteName() const { return spriteName_; }
    void SetSprite(std::string_view name);
    void SetSprite(const Ref<Sprite>& sprite);
    /// The sprite drawn, or null.
    const Sprite* GetSprite() const;

    Type GetType() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    /// How much of a Filled image shows, 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }
    /// Radial fills sweep clockwise when set, counter-clockwise otherwise.
    bool Clockwise() const { return clockwise_; }
    void SetClockwise(bool on) { clockwise_ = on; }
    /// Simple and Filled images keep the sprite's proportions inside the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    /// Brightens toward white: 0 none, 1 white (with the sprite's own opacity).
    float Shine() const { return shine_; }
    void SetShine(float brightness) { shine_ = std::clamp(brightness, 0.0f, 1.0f); }
    /// With a value above zero, a hit counts only where the sprite's opacity is at least this.
    float AlphaHitThreshold() const { return alphaHit_; }
    void SetAlphaHitThreshold(float threshold) { alphaHit_ = threshold; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }

    /// Sizes the node to the sprite's own size.
    void SetNativeSize();

    bool HitTest(vec2 localPoint) const override;
    void Draw(DrawList& list) override;
    void Fields(FieldVisitor& f) override;

protected:
    /// An image given no size takes its sprite's.
    void OnCreate() override;

public:
    /// A triangle mesh in the node's local space, texture coordinates normalised over the sprite (0..1, y up).
    struct Mesh {
        std::vector<vec2> positions;
        std::vector<vec2> spriteUvs;
        std::vector<int> indices;
        /// Two triangles sharing the upper-left to lower-right diagonal (see DrawList::Quad).
        void Quad(Rect local, Rect sprite);
        void Clear();
    };
    /// The mesh this image draws now (empty when nothing shows). Given the local-to-window transform, the
    /// inner cuts of a nine-slice lie on whole window pixels.
    void BuildMesh(Mesh& out, const Affine* toWindow = nullptr) const;

protected:
    /// The rectangle the sprite is drawn in: the node's, narrowed when keeping the aspect.
    Rect DrawRect() const;
    /// Adds a mesh with this image's textures and colours (grey, shine, group alpha) to the list.
    void DrawMesh(DrawList& list, const Mesh& mesh) const;

private:
    void BuildSliced(Mesh& out, Rect r, const Sprite& sprite, const Affine* toWindow) const;
    void BuildFilled(Mesh& out, Rect r) const;
    /// The part of `r` that a horizontal or vertical fill covers.
    Rect FilledPart(Rect r) const;
    void BuildRadial(Mesh& out, Rect r) const;

    std::string spriteName_;
    mutable Ref<Sprite> sprite_;
    mutable std::string resolvedName_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool clockwise_ = true;
    bool preserveAspect_ = false;
    float shine_ = 0;
    float alphaHit_ = 0;
    bool flipX_ = false, flipY_ = false;
    Mesh mesh_;  // reused from frame to frame
};

}  // namespace engine
