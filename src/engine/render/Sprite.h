#pragma once
// A sprite: a named cell of an SVG sheet, rasterised at the window's real scale.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class SvgSheet;
class Texture;

class Sprite final : public Object {
public:
    std::string name;                  ///< "sheet/Cell"
    vec2 size{0, 0};                   ///< native size in canvas pixels
    vec4 border{0, 0, 0, 0};           ///< nine-slice borders in canvas pixels: left, bottom, right, top
    vec2 pivot{0.5f, 0.5f};            ///< 0..1 each way, y up
    const Texture* texture = nullptr;  ///< the colour texture of its sheet's page (owned by the asset cache)
    /// The cell within the texture, 0..1, y down: x, y is the cell's top-left corner.
    Rect uv;
    SvgSheet* sheet = nullptr;  ///< the sheet that owns this sprite
    int page = 0;               ///< the page of the sheet that holds the cell

    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    /// The opacity at a point of the sprite, 0..1 each way with y up (for alpha hit testing).
    float AlphaAt(vec2 normalized) const;
    /// The same cell in grey (its page's variant, made on first use), or the colour texture when there is no sheet.
    const Texture* GreyTexture(bool wait = true) const;
    /// The same cell in white with its own opacity (made on first use): drawn over the sprite to brighten it.
    const Texture* WhiteTexture(bool wait = true) const;
};

}  // namespace engine
