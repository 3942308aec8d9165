#pragma once
// An image with a hole: typically a full-screen dim that leaves one thing in plain view.

#include "engine/ui/Image.h"

namespace engine {

/// Draws like a Simple image, less a hole: the rectangle of the `hole` node, or the ellipse inscribed in it.
/// With no hole node, or one that is inactive, nothing is left out. The hole is only drawn: taps there still
/// hit this image (a RaycastFilter lets them through where a game wants it).
class CutOutImage final : public Image {
public:
    enum class Shape { Rectangle, Ellipse };

    Node* Hole() const { return hole_.Get(); }
    void SetHole(Node* node) { hole_ = node; }
    Shape GetShape() const { return shape_; }
    void SetShape(Shape s) { shape_ = s; }

    /// The hole in this node's local space, or nothing shows through when it is empty.
    Rect HoleRect() const;

    void Draw(DrawList& list) override;
    void Fields(FieldVisitor& f) override;

    /// Segments of the ellipse's outline.
    static constexpr int EllipseSegments = 64;

private:
    void BuildRectangle(Mesh& out, Rect r, Rect hole) const;
    void BuildEllipse(Mesh& out, Rect r, Rect hole) const;

    Ref<Node> hole_;
    Shape shape_ = Shape::Rectangle;
    Mesh cutMesh_;
};

}  // namespace engine
