#pragma once
// A sprite: a named cell of an SVG sheet, rasterised at the window's real scale.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Texture;

class Sprite final : public Object {
public:
    std::string name;         ///< "sheet/Cell"
    vec2 size{0, 0};          ///< native size in canvas pixels
    vec4 border{0, 0, 0, 0};  ///< nine-slice borders in canvas pixels: left, bottom, right, top
    vec2 pivot{0.5f, 0.5f};
    const Texture* texture = nullptr;  ///< the sheet's texture (owned by the asset cache)
    Rect uv;                           ///< the cell within the texture, 0..1, y down

    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    /// The opacity at a point of the sprite, 0..1 each way with y up (for alpha hit testing).
    float AlphaAt(vec2 normalized) const;
};

}  // namespace engine
