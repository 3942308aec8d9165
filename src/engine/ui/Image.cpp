#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/scene/EnumField.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgSheet.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979f;

/// One axis of a nine-slice: where the four cuts lie in the rectangle and on the sprite.
struct SliceAxis {
    float pos[4];
    float uv[4];
    SliceAxis(float start, float length, float lo, float hi, float spriteLength) {
        // Borders wider than the rectangle shrink together.
        const float k = lo + hi > length && lo + hi > 0 ? length / (lo + hi) : 1;
        pos[0] = start;
        pos[1] = start + lo * k;
        pos[2] = start + length - hi * k;
        pos[3] = start + length;
        uv[0] = 0;
        uv[1] = lo / spriteLength;
        uv[2] = 1 - hi / spriteLength;
        uv[3] = 1;
    }
    /// Moves the cuts onto whole window pixels, for an axis that maps to the window as `scale * p + offset`.
    /// Slices that meet between two pixels leave a faint seam at scales that are not whole, and the software
    /// back end draws each slice as a rectangle whose position and width it rounds down apart, so the outer
    /// edges go onto the grid too.
    void Snap(float scale, float offset) {
        if (std::fabs(scale) < 1e-6f) return;
        for (float& p : pos)
            p = (std::round(scale * p + offset) - offset) / scale;
        for (int k = 1; k < 4; ++k)
            pos[k] = std::max(pos[k], pos[k - 1]);
    }
    /// Where a point of the rectangle falls on the sprite (0..1).
    float Invert(float p) const {
        for (int i = 0; i < 3; ++i) {
            if (p <= pos[i + 1] || i == 2) {
                const float span = pos[i + 1] - pos[i];
                const float t = span > 0 ? (p - pos[i]) / span : 0;
                return uv[i] + std::clamp(t, 0.0f, 1.0f) * (uv[i + 1] - uv[i]);
            }
        }
        return 1;
    }
};

/// The point where a ray from the centre of the square [-1, 1]² leaves it.
vec2 OnSquare(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

Color Greyed(Color c) {
    const float l = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    return {l, l, l, c.a};
}

}  // namespace

void Image::Mesh::Quad(Rect local, Rect sprite) {
    const int base = static_cast<int>(positions.size());
    positions.insert(positions.end(),
                     {local.Min(), {local.x, local.y + local.h}, local.Max(), {local.x + local.w, local.y}});
    spriteUvs.insert(spriteUvs.end(),
                     {sprite.Min(), {sprite.x, sprite.y + sprite.h}, sprite.Max(), {sprite.x + sprite.w, sprite.y}});
    for (int i : {1, 2, 3, 1, 3, 0})
        indices.push_back(base + i);
}

void Image::Mesh::Clear() {
    positions.clear();
    spriteUvs.clear();
    indices.clear();
}

void Image::SetSprite(std::string_view name) {
    spriteName_ = std::string(name);
    sprite_ = nullptr;
    resolvedName_.clear();
}

void Image::SetSprite(const Ref<Sprite>& sprite) {
    sprite_ = sprite;
    spriteName_ = sprite ? sprite->name : std::string();
    resolvedName_ = spriteName_;
}

const Sprite* Image::GetSprite() const {
    if (spriteName_.empty()) return nullptr;
    if (sprite_ && resolvedName_ == spriteName_) return sprite_.Get();
    App* a = App::Current();
    if (!a) return nullptr;
    sprite_ = a->GetAssets().GetSprite(spriteName_);
    // A sprite that a scene or template names must exist; say so once.
    if (!sprite_ && resolvedName_ != spriteName_) Log::Error("{}: there is no sprite {}", LogName(), spriteName_);
    resolvedName_ = spriteName_;
    return sprite_.Get();
}

void Image::OnCreate() {
    Node& n = GetNode();
    if (n.SizeDelta() == vec2(0, 0) && n.AnchorMin() == n.AnchorMax() && !spriteName_.empty()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (const Sprite* s = GetSprite()) GetNode().SetSize(s->size);
}

Rect Image::DrawRect() const {
    Rect r = GetNode().LocalRect();
    const Sprite* s = GetSprite();
    if (!preserveAspect_ || !s || type_ == Type::Sliced || r.w <= 0 || r.h <= 0 || s->size.y <= 0) return r;
    const float spriteAspect = s->size.x / s->size.y, rectAspect = r.w / r.h;
    const vec2 pivot = GetNode().Pivot();
    if (spriteAspect > rectAspect) {
        const float h = r.w / spriteAspect;
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    } else {
        const float w = r.h * spriteAspect;
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    }
    return r;
}

void Image::BuildMesh(Mesh& out, const Affine* toWindow) const {
    out.Clear();
    const Sprite* s = GetSprite();
    if (!spriteName_.empty() && !s) return;
    const Rect r = DrawRect();
    if (r.w <= 0 || r.h <= 0) return;
    if (type_ == Type::Sliced && s && s->HasBorder()) {
        BuildSliced(out, r, *s, toWindow);
    } else if (type_ == Type::Filled && s && s->HasBorder() && fillMethod_ != FillMethod::Radial360) {
        // A bordered sprite grows as a nine-slice over the filled part, so a bar keeps its rounded ends.
        if (fillAmount_ > 0) BuildSliced(out, FilledPart(r), *s, toWindow);
    } else if (type_ == Type::Filled) {
        BuildFilled(out, r);
    } else {
        out.Quad(r, {0, 0, 1, 1});
    }
}

void Image::BuildSliced(Mesh& out, Rect r, const Sprite& sprite, const Affine* toWindow) const {
    // A flipped image mirrors its sprite when drawn, so its borders change sides here.
    SliceAxis x(r.x, r.w, flipX_ ? sprite.border.z : sprite.border.x, flipX_ ? sprite.border.x : sprite.border.z,
                sprite.size.x);
    SliceAxis y(r.y, r.h, flipY_ ? sprite.border.w : sprite.border.y, flipY_ ? sprite.border.y : sprite.border.w,
                sprite.size.y);
    // Only an unrotated image has cuts that can lie on pixel edges.
    if (toWindow && toWindow->b == 0 && toWindow->c == 0) {
        x.Snap(toWindow->a, toWindow->tx);
        y.Snap(toWindow->d, toWindow->ty);
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const float w = x.pos[i + 1] - x.pos[i], h = y.pos[j + 1] - y.pos[j];
            if (w <= 0 || h <= 0) continue;
            out.Quad({x.pos[i], y.pos[j], w, h}, {x.uv[i], y.uv[j], x.uv[i + 1] - x.uv[i], y.uv[j + 1] - y.uv[j]});
        }
    }
}

Rect Image::FilledPart(Rect r) const {
    const float a = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        if (fillOrigin_ == FillOriginRight) r.x += r.w * (1 - a);
        r.w *= a;
    } else if (fillMethod_ == FillMethod::Vertical) {
        if (fillOrigin_ == FillOriginTop) r.y += r.h * (1 - a);
        r.h *= a;
    }
    return r;
}

void Image::BuildFilled(Mesh& out, Rect r) const {
    const float a = fillAmount_;
    if (a <= 0) return;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            const float from = fillOrigin_ == FillOriginRight ? 1 - a : 0;
            out.Quad({r.x + r.w * from, r.y, r.w * a, r.h}, {from, 0, a, 1});
            break;
        }
        case FillMethod::Vertical: {
            const float from = fillOrigin_ == FillOriginTop ? 1 - a : 0;
            out.Quad({r.x, r.y + r.h * from, r.w, r.h * a}, {0, from, 1, a});
            break;
        }
        case FillMethod::Radial360:
            BuildRadial(out, r);
            break;
    }
}

void Image::BuildRadial(Mesh& out, Rect r) const {
    if (fillAmount_ >= 1) {
        out.Quad(r, {0, 0, 1, 1});
        return;
    }
    // Swept on the unit square around the centre, so that the corners lie at 45 degrees whatever the
    // rectangle's proportions, then stretched onto the rectangle.
    static constexpr float OriginAngles[] = {-Pi / 2, 0, Pi / 2, Pi};
    const float start = OriginAngles[std::clamp(fillOrigin_, 0, 3)];
    const float dir = clockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 2 * Pi;
    std::vector<float> along{0};
    for (int k = 0; k < 4; ++k) {
        const float corner = Pi / 4 + k * Pi / 2;
        float d = std::fmod((corner - start) * dir, 2 * Pi);
        if (d < 0) d += 2 * Pi;
        if (d > 0 && d < sweep) along.push_back(d);
    }
    along.push_back(sweep);
    std::sort(along.begin(), along.end());

    auto add = [&](vec2 q) {
        const vec2 n = (q + 1.0f) * 0.5f;
        out.positions.push_back({r.x + n.x * r.w, r.y + n.y * r.h});
        out.spriteUvs.push_back(n);
    };
    add({0, 0});
    for (float d : along)
        add(OnSquare(start + dir * d));
    for (int i = 1; i + 1 < static_cast<int>(out.positions.size()); ++i) {
        out.indices.push_back(0);
        out.indices.push_back(i);
        out.indices.push_back(i + 1);
    }
}

void Image::DrawMesh(DrawList& list, const Mesh& mesh) const {
    if (mesh.indices.empty()) return;
    const Sprite* s = GetSprite();
    Color color = DrawColor();
    if (!s) {
        if (gray_) color = Greyed(color);
        color = Lerp(color, Color::White().WithAlpha(color.a), shine_);
    }
    const Affine toWindow = list.WorldToWindow() * GetNode().LocalToWorld();
    std::vector<Vertex> vertices(mesh.positions.size());
    auto emit = [&](const Texture* texture, Color c) {
        const std::uint32_t rgba = c.WithAlpha(c.a * list.GroupAlpha()).ToRGBA8();
        if ((rgba & 0xff) == 0) return;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const vec2 p = toWindow.Apply(mesh.positions[i]);
            vec2 uv{0, 0};
            if (s) {
                const vec2 n = mesh.spriteUvs[i];
                const float nx = flipX_ ? 1 - n.x : n.x, ny = flipY_ ? 1 - n.y : n.y;
                // The back end refuses coordinates outside 0..1, which rounding could give.
                uv = glm::clamp(vec2(s->uv.x + nx * s->uv.w, s->uv.y + (1 - ny) * s->uv.h), 0.0f, 1.0f);
            }
            vertices[i] = {p.x,
                           p.y,
                           static_cast<std::uint8_t>(rgba >> 24),
                           static_cast<std::uint8_t>(rgba >> 16),
                           static_cast<std::uint8_t>(rgba >> 8),
                           static_cast<std::uint8_t>(rgba),
                           uv.x,
                           uv.y};
        }
        list.Triangles(texture, vertices, mesh.indices);
    };
    if (!s) {
        emit(nullptr, color);
        return;
    }
    // A page not drawn yet is drawn on another thread once the frame is gathered, if it shows or is near; the
    // frame does not wait for it (a scene's first picture and a screenshot do: see CollectDrawing).
    emit(gray_ ? s->GreyTexture(false) : s->texture, color);
    if (shine_ > 0) emit(s->WhiteTexture(false), Color{1, 1, 1, color.a * shine_});
}

void Image::Draw(DrawList& list) {
    const Affine toWindow = list.WorldToWindow() * GetNode().LocalToWorld();
    BuildMesh(mesh_, &toWindow);
    DrawMesh(list, mesh_);
}

bool Image::HitTest(vec2 p) const {
    if (!Graphic::HitTest(p)) return false;
    if (alphaHit_ <= 0) return true;
    const Sprite* s = GetSprite();
    if (!s) return true;
    const Rect r = DrawRect();
    vec2 n;
    if (type_ == Type::Sliced && s->HasBorder()) {
        n = {SliceAxis(r.x, r.w, s->border.x, s->border.z, s->size.x).Invert(p.x),
             SliceAxis(r.y, r.h, s->border.y, s->border.w, s->size.y).Invert(p.y)};
    } else {
        if (!r.Contains(p) || r.w <= 0 || r.h <= 0) return false;
        n = (p - r.Min()) / vec2(r.w, r.h);
    }
    if (flipX_) n.x = 1 - n.x;
    if (flipY_) n.y = 1 - n.y;
    return s->AlphaAt(n) >= alphaHit_;
}

void Image::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("sprite", spriteName_);
    EnumField(f, "type", type_, {{Type::Simple, "simple"}, {Type::Sliced, "sliced"}, {Type::Filled, "filled"}});
    EnumField(f, "fillMethod", fillMethod_,
              {{FillMethod::Horizontal, "horizontal"},
               {FillMethod::Vertical, "vertical"},
               {FillMethod::Radial360, "radial360"}});
    if (fillMethod_ == FillMethod::Radial360) {
        EnumField(f, "fillOrigin", fillOrigin_,
                  {{RadialBottom, "bottom"}, {RadialRight, "right"}, {RadialTop, "top"}, {RadialLeft, "left"}});
    } else if (fillMethod_ == FillMethod::Horizontal) {
        EnumField(f, "fillOrigin", fillOrigin_, {{FillOriginLeft, "left"}, {FillOriginRight, "right"}});
    } else {
        EnumField(f, "fillOrigin", fillOrigin_, {{FillOriginBottom, "bottom"}, {FillOriginTop, "top"}});
    }
    f("fillAmount", fillAmount_);
    fillAmount_ = std::clamp(fillAmount_, 0.0f, 1.0f);
    f("clockwise", clockwise_);
    f("preserveAspect", preserveAspect_);
    f("grey", gray_);
    f("shine", shine_);
    f("alphaHit", alphaHit_);
    f("flipX", flipX_);
    f("flipY", flipY_);
}

namespace Tw {

Tween& Fill(Image& image, float amount, float duration) {
    Ref<Image> i(image);
    auto tween = std::make_unique<ValueTween<float>>(
        &image, [i] { return i->FillAmount(); }, [i](const float& a) { i->SetFillAmount(a); }, amount, duration);
    return app().Tweens().Add(std::move(tween));
}

}  // namespace Tw

}  // namespace engine
