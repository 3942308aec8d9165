#pragma once
// One SVG sprite sheet: its cells, read once, and its pixels, drawn on first use at a scale step.
//
// A sheet is `assets/art/<sheet>.svg` with root width, height and viewBox "0 0 W H" (one unit is one canvas
// pixel). Each sprite is a direct child `<svg id="NAME" x y width height viewBox>`, optionally with
// `data-border="L,T,R,B"` (nine-slice borders in canvas pixels, as read in the file: top before bottom) and
// `data-pivot="px,py"` (fractions of the cell, y down as in the file). The whole sheet is drawn into one
// texture, so cells may share the sheet's gradients and shapes.

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SvgSheet final {
public:
    /// Reads a sheet's cells from SVG text. Null with `error` ("file:line: reason") when the text is malformed.
    /// A cell with a malformed attribute is left out and reported in `error` too, but the sheet loads.
    static std::unique_ptr<SvgSheet> Parse(std::string svg, std::string name, const std::filesystem::path& file,
                                           std::string& error);
    ~SvgSheet();
    SvgSheet(const SvgSheet&) = delete;
    SvgSheet& operator=(const SvgSheet&) = delete;

    const std::string& Name() const { return name_; }
    /// The sheet's size in canvas pixels.
    vec2 Size() const { return size_; }
    /// The sprite named `id` ("BtnGreen"), or null.
    Sprite* Cell(std::string_view id) const;
    const std::vector<std::unique_ptr<Sprite>>& Cells() const { return cells_; }

    /// The scale step the sheet should be drawn at; it is drawn again on next use when this changes.
    void SetWantedScale(float step) { wanted_ = step; }
    /// Draws the sheet at the wanted scale unless it already is. Answers false (logged) when drawing failed.
    /// A drawing started by StartPainting is waited for and taken.
    bool EnsureRaster();
    /// Draws these sheets at once, each on a thread of its own (a few at a time), and takes their pixels.
    static void EnsureRaster(const std::vector<SvgSheet*>& sheets);
    /// Starts drawing the sheet at the wanted scale on another thread, unless it is drawn or being drawn; the
    /// pixels are taken by the next EnsureRaster. The sheet's first picture then waits only for what is left.
    void StartPainting();
    /// Takes the pixels of a drawing started by StartPainting if it is done, without waiting; answers whether
    /// the sheet is now drawn at the wanted scale.
    bool TakePainting();
    bool Rasterised() const { return raster_ > 0; }
    /// A drawing is under way on another thread.
    bool BeingPainted() const { return pending_.valid(); }
    /// The scale the pixels were drawn at (0 before the first drawing).
    float RasterScale() const { return raster_; }
    /// How long the last drawing took, in milliseconds.
    double RasterMilliseconds() const { return rasterMs_; }
    /// How many times the sheet has been drawn into its texture.
    int RasterCount() const { return rasterCount_; }

    const Texture& ColorTexture() const { return *color_; }
    /// The grey and the white variants, made from the colour pixels on first use.
    /// Without `wait` (drawing a frame) neither the sheet's drawing nor the variant's making holds the frame
    /// up: the variant is made on another thread and is empty (it shows nothing) until it is done.
    const Texture& GreyTexture(bool wait = true);
    const Texture& WhiteTexture(bool wait = true);
    /// Whether `t` is the grey (or the white) variant and it is made from the current colour pixels.
    bool IsGrey(const Texture* t) const { return t && t == grey_.texture.get(); }
    bool IsWhite(const Texture* t) const { return t && t == white_.texture.get(); }
    bool GreyDone() const { return grey_.of == color_->version; }
    bool WhiteDone() const { return white_.of == color_->version; }

    /// Once the renderer holds the whole of a large texture of this sheet (its colour, grey or white), lets its
    /// pixels go but for their alpha: a large sheet is otherwise held twice, here and by the renderer. What
    /// needs them again later (a new renderer, a grey variant made after) draws the sheet again.
    void DropHeldPixels();
    /// Textures of at least this many pixels (8 MB) let their pixels go once held by the renderer.
    static constexpr long DropPixelsFrom = 2L << 20;

    /// Survives Assets::ReleaseSceneResources.
    bool persistent = false;

    /// Textures larger than this each way are drawn at a smaller scale (drawing back ends refuse them).
    static constexpr int MaxTextureSide = 8192;

private:
    SvgSheet() = default;
    void UpdateUvs(int width, int height, float scale);
    float ScaleToDraw() const;

    /// The pixels of one drawing, made without touching the sheet's state (so on any thread).
    struct Painting {
        std::vector<std::uint32_t> pixels;
        int width = 0, height = 0;
        float scale = 0;
        bool ok = false;
        std::string error;
        double milliseconds = 0;
        std::vector<std::uint8_t> alpha;  // made ahead for a sheet large enough to let its pixels go
    };
    Painting Paint(float scale) const;
    bool Apply(Painting painting);

    std::string name_;
    std::string svg_;
    /// The cells holding a filter (empty when there are none), each drawn as a document of its own.
    struct FilteredCell {
        std::string id;
        Rect rect;   // canvas pixels, y down
        Rect drawn;  // its document's: the cell with its margin, within the sheet
    };
    std::vector<FilteredCell> filtered_;
    static constexpr float FilterMargin = 32;  // canvas pixels round a filtered cell, for what a blur reaches
    /// The documents that Paint draws when the sheet has filtered cells: each cell's, and the rest of the sheet.
    /// Made on the painting's thread, from `svg_`.
    struct FilteredDocuments {
        std::vector<std::pair<std::string, const FilteredCell*>> cells;
        std::string rest;
    };
    FilteredDocuments SplitFiltered() const;
    std::filesystem::path file_;
    vec2 size_{0, 0};
    std::vector<std::unique_ptr<Sprite>> cells_;
    std::vector<Rect> cellRects_;  // canvas pixels, y down, one for each cell
    std::map<std::string, Sprite*, std::less<>> byId_;
    struct Variant {
        std::unique_ptr<Texture> texture;
        int of = -1;  // the colour version it was made from
        std::future<std::vector<std::uint32_t>> job;
        int jobOf = -1;
    };
    const Texture& MakeVariant(Variant& v, std::vector<std::uint32_t> (*make)(std::vector<std::uint32_t>), bool wait);
    /// The colour pixels, drawn again when they were dropped (this thread only).
    std::vector<std::uint32_t> ColourPixels() const;
    void FinishVariants();

    std::unique_ptr<Texture> color_;
    std::vector<std::uint8_t> alphaAhead_;    // the colour's alpha, made with its drawing, until its pixels go
    std::vector<std::future<void>> freeing_;  // pixels let go, being given back on other threads
    Variant grey_, white_;
    float wanted_ = 1, raster_ = 0;
    double rasterMs_ = 0;
    int rasterCount_ = 0;
    float failedAt_ = 0;
    std::future<Painting> pending_;  // a drawing under way on another thread
};

}  // namespace engine
