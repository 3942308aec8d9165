/*
 * Draws an image with a rectangular or elliptical hole where another node lies. Draw finds the
 * hole in local space each time and builds a mesh around it, or draws the plain image when nothing
 * is cut.
 */
#include "engine/ui/CutOutImage.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float Pi = 3.14159265358979f;
}  // namespace

Rect CutOutImage::HoleRect() const {
    Node* hole = hole_.Get();
    // The empty rectangle makes Draw use the plain image, so hiding the hole node closes the
    // cut-out.
    if (!hole || !hole->ActiveInHierarchy()) return {};
    vec2 corners[4];
    hole->WorldCorners(corners);
    const Affine toLocal = GetNode().WorldToLocal();
    // Bounds all four corners in local space, so a hole rotated relative to the image cuts its
    // bounding box.
    vec2 lo = toLocal.Apply(corners[0]), hi = lo;
    for (const vec2& c : corners) {
        const vec2 p = toLocal.Apply(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void CutOutImage::Draw(DrawList& list) {
    const Rect r = DrawRect();
    const Rect hole = HoleRect();
    const Rect inside = r.Intersect(hole);
    // A sprite that is named but not available also takes the plain path; an image with no sprite
    // name is still cut.
    if (inside.w <= 0 || inside.h <= 0 || (GetSprite() == nullptr && !SpriteName().empty())) {
        Image::Draw(list);
        return;
    }
    cutMesh_.Clear();
    if (shape_ == Shape::Rectangle) {
        BuildRectangle(cutMesh_, r, inside);
    } else {
        BuildEllipse(cutMesh_, r, hole);
    }
    DrawMesh(list, cutMesh_);
}

void CutOutImage::BuildRectangle(Mesh& out, Rect r, Rect h) const {
    auto piece = [&](Rect p) {
        if (p.w <= 0 || p.h <= 0) return;
        out.Quad(p, {(p.x - r.x) / r.w, (p.y - r.y) / r.h, p.w / r.w, p.h / r.h});
    };
    // Two full-width strips, then the two sides at the hole's height. With r 0,0,100,100 and h
    // 40,30,20,10 they are 0,0,100,30; 0,40,100,60; 0,30,40,10 and 60,30,40,10. Empty pieces are
    // dropped.
    piece({r.x, r.y, r.w, h.y - r.y});
    piece({r.x, h.y + h.h, r.w, r.y + r.h - (h.y + h.h)});
    piece({r.x, h.y, h.x - r.x, h.h});
    piece({h.x + h.w, h.y, r.x + r.w - (h.x + h.w), h.h});
}

void CutOutImage::BuildEllipse(Mesh& out, Rect r, Rect hole) const {
    // A ring between the ellipse and the rectangle, each spoke running from the centre through both, so
    // that no quad folds; the rectangle's corners are spokes of their own so that its outline stays exact.
    const vec2 c = glm::clamp(hole.Center(), r.Min(), r.Max());
    const float rx = hole.w / 2, ry = hole.h / 2;
    std::vector<float> angles;
    angles.reserve(EllipseSegments + 4);
    for (int k = 0; k < EllipseSegments; ++k)
        angles.push_back(2 * Pi * k / EllipseSegments);
    for (vec2 corner : {r.Min(), vec2(r.x, r.y + r.h), r.Max(), vec2(r.x + r.w, r.y)}) {
        float a = std::atan2(corner.y - c.y, corner.x - c.x);
        // atan2 gives negative angles for half the circle; they must share the 0 to 2 Pi range of
        // the even spokes to sort among them.
        if (a < 0) a += 2 * Pi;
        angles.push_back(a);
    }
    std::sort(angles.begin(), angles.end());

    auto uvOf = [&](vec2 p) { return vec2((p.x - r.x) / r.w, (p.y - r.y) / r.h); };
    const int n = static_cast<int>(angles.size());
    for (float a : angles) {
        const vec2 d{std::cos(a), std::sin(a)};
        constexpr float Far = std::numeric_limits<float>::max();
        // Distance along the spoke to the side it faces; Far rules out sides it runs almost
        // parallel to. From 50,50 in a 100 square, direction 0.6,0.8 gives 83.3 and 62.5, so the
        // edge is at 62.5.
        const float tx = d.x > 1e-6f ? (r.x + r.w - c.x) / d.x : d.x < -1e-6f ? (r.x - c.x) / d.x : Far;
        const float ty = d.y > 1e-6f ? (r.y + r.h - c.y) / d.y : d.y < -1e-6f ? (r.y - c.y) / d.y : Far;
        const float edge = std::max(0.0f, std::min(tx, ty));
        const float qx = d.x / std::max(rx, 1e-6f), qy = d.y / std::max(ry, 1e-6f);
        const float onEllipse = 1 / std::sqrt(qx * qx + qy * qy);
        // Capping at the edge keeps the ring inside the rectangle; where the ellipse reaches
        // beyond it, inner and outer points coincide and nothing is drawn.
        const vec2 inner = c + d * std::min(onEllipse, edge), outer = c + d * edge;
        out.positions.push_back(inner);
        out.spriteUvs.push_back(uvOf(inner));
        out.positions.push_back(outer);
        out.spriteUvs.push_back(uvOf(outer));
    }
    for (int i = 0; i < n; ++i) {
        // Each spoke added an inner vertex at an even index and an outer one after it; the modulo
        // joins the last spoke to the first.
        const int a = 2 * i, b = 2 * ((i + 1) % n);
        for (int v : {a, a + 1, b + 1, a, b + 1, b})
            out.indices.push_back(v);
    }
}

void CutOutImage::Fields(FieldVisitor& f) {
    Image::Fields(f);
    f("hole", hole_);
    // Starts from the current shape, so a visitor that leaves the string alone changes nothing. An
    // unknown name is logged and the old shape stays.
    std::string shape = shape_ == Shape::Ellipse ? "circle" : "rect";
    f("shape", shape);
    if (shape == "circle" || shape == "ellipse") {
        shape_ = Shape::Ellipse;
    } else if (shape == "rect" || shape == "rectangle") {
        shape_ = Shape::Rectangle;
    } else {
        Log::Error("{}: shape \"{}\" is not rect or circle", LogName(), shape);
    }
}

}  // namespace engine
