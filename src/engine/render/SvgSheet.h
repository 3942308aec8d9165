#pragma once
// One SVG sprite sheet: its cells, read once, and its pixels, drawn on first use at a scale step.
//
// A sheet is `assets/art/<sheet>.svg` with root width, height and viewBox "0 0 W H" (one unit is one canvas
// pixel). Each sprite is a direct child `<svg id="NAME" x y width height viewBox>`, optionally with
// `data-border="L,T,R,B"` (nine-slice borders in canvas pixels, as read in the file: top before bottom) and
// `data-pivot="px,py"` (fractions of the cell, y down as in the file). Cells may share the sheet's gradients and
// shapes wherever they lie.
//
// A sheet of up to PagedFrom is drawn into one texture. A larger one is cut into pages of about PagePixels: bands of
// the sheet's whole width, cut in the gaps between its rows of cells, so that no cell crosses a page's edge (a row
// of cells taller than a page is one page). Each page is a texture of its own, drawn on its own (the whole document,
// moved, into a picture of the page's size), with its own grey and white variants; a cell's sprite points at its page's
// texture (`Sprite::texture`, `Sprite::page`), its uv within that page. A page is drawn only when a frame draws
// from it (see Use): when it shows, or on another thread when it comes near (the next piece of a map being
// scrolled). A page of a large sheet that a frame draws only from far away for a while is let go (Release) and
// drawn again when it comes near.

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SvgSheet final {
public:
    /// Reads a sheet's cells from SVG text. Null with `error` ("file:line: reason") when the text is malformed.
    /// A cell with a malformed attribute is left out and reported in `error` too, but the sheet loads.
    /// `pagedFrom` (canvas pixels) is the largest sheet drawn as one page, and `pagePixels` about the size of each
    /// page of a larger one.
    static std::unique_ptr<SvgSheet> Parse(std::string svg, std::string name, const std::filesystem::path& file,
                                           std::string& error, long pagePixels = PagePixels,
                                           long pagedFrom = PagedFrom);
    /// Sheets larger than this, in canvas pixels, are cut into pages. A sheet up to this size (the ui's buttons and
    /// frames, a panel's art) is drawn whole as soon as it is read, so that whatever shows from it shows at once.
    static constexpr long PagedFrom = 3L << 19;
    /// About the size of each page, in canvas pixels (a row of cells taller than this is one page). The smaller,
    /// the less of a sheet is drawn and held for what a scene shows (a kitchen shows a few of its sheet's rows of
    /// appliances and their upgrades, a map the pieces in view): at 2400x1080 a page is about 1.7 MB, where pages
    /// of 1.5M canvas pixels were 13 MB, and a new player's first level held 88 MB of pages for 52 MB of rows it
    /// shows. Each page reads its sheet's document anew to be drawn, so that much smaller pages cost more drawing
    /// than they save.
    static constexpr long PagePixels = 3L << 16;
    ~SvgSheet();
    SvgSheet(const SvgSheet&) = delete;
    SvgSheet& operator=(const SvgSheet&) = delete;

    const std::string& Name() const { return name_; }
    /// The file it was read from (empty for a sheet read from text).
    const std::filesystem::path& File() const { return file_; }
    /// The sheet's size in canvas pixels.
    vec2 Size() const { return size_; }
    /// The sprite named `id` ("BtnGreen"), or null.
    Sprite* Cell(std::string_view id) const;
    const std::vector<std::unique_ptr<Sprite>>& Cells() const { return cells_; }

    /// The scale step the sheet should be drawn at; its pages are drawn again on next use when this changes.
    void SetWantedScale(float step) { wanted_ = step; }
    /// Draws every page at the wanted scale that is not yet (those not under way on other threads at once, on
    /// other threads too), and takes them. Answers false (logged) when drawing failed.
    bool EnsureRaster();
    /// Draws one page so, waiting for it.
    bool EnsurePage(int page);
    /// Draws these pages of these sheets at once on other threads (a few at a time), and takes them.
    static void EnsurePages(const std::vector<std::pair<SvgSheet*, int>>& pages);
    /// Draws these sheets whole at once, as EnsurePages does.
    static void EnsureRaster(const std::vector<SvgSheet*>& sheets);
    /// Starts drawing every page at the wanted scale on other threads, unless it is drawn or being drawn.
    void StartPainting();
    /// The same for one page.
    void StartPage(int page);
    /// Takes the pages whose drawings are done, without waiting; answers whether every page is drawn at the
    /// wanted scale.
    bool TakePainting();
    /// Every page is drawn at the wanted scale.
    bool Rasterised() const;
    /// A page is drawn at the wanted scale (and not let go since).
    bool PageDrawn(int page) const;
    /// A drawing is under way on another thread.
    bool BeingPainted() const;
    /// The scale the pages were last drawn at (0 before the first drawing).
    float RasterScale() const { return raster_; }
    /// How long the pages drawn at that scale took, in milliseconds, added up.
    double RasterMilliseconds() const { return rasterMs_; }
    /// How many times a page of the sheet has been drawn.
    int RasterCount() const { return rasterCount_; }
    /// The size of the whole sheet's drawing at that scale in texture pixels, all pages together (0 before the
    /// first).
    int RasterWidth() const { return rasterWidth_; }
    int RasterHeight() const { return rasterHeight_; }

    /// A frame draws from `texture`, one of the sheet's (Texture::used): a page near or shown is drawn (on
    /// another thread) if it is not, and so is the variant asked for once the colours are there.
    void Use(const Texture& texture, TextureUse use);
    /// Waits until `until` at most for the drawing under way of the page that `texture` is of (its colour, grey or
    /// white), and takes it; answers whether the texture is ready to draw now. Draws nothing on this thread, and
    /// waits once for a drawing: one not done by then shows when it is done, without holding more frames up.
    bool Await(const Texture& texture, std::chrono::steady_clock::time_point until);
    /// Before a frame: takes the pages drawn meanwhile, and lets go of the pages of a large sheet that the frames
    /// since the last LetGoAfter have drawn from only far away (one a frame; see Texture::Release).
    void Settle();
    /// Frames a page is drawn from only far away before it is let go.
    static constexpr int LetGoAfter = 180;

    /// The sheet's pages, at least one; each cell lies in one (`Sprite::page`).
    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// The texture of a page's colour pixels.
    const Texture& ColorTexture(int page = 0) const { return *pages_[static_cast<std::size_t>(page)].color; }
    /// A page's grey and white variants, made from its colour pixels on first use.
    /// Without `wait` (drawing a frame) neither the page's drawing nor the variant's making holds the frame
    /// up: the variant is made on another thread once a frame uses it (Use), and is empty (it shows nothing)
    /// until it is done.
    const Texture& GreyTexture(bool wait = true, int page = 0);
    const Texture& WhiteTexture(bool wait = true, int page = 0);
    /// Whether `t` is the grey (or the white) variant of one of the pages.
    bool IsGrey(const Texture* t) const;
    bool IsWhite(const Texture* t) const;
    /// Whether a page's variant is made from its current colour pixels.
    bool GreyDone(int page = 0) const;
    bool WhiteDone(int page = 0) const;
    /// The page whose texture (colour, grey or white) `t` is; -1 when it is none of this sheet's.
    int PageOf(const Texture* t) const;

    /// Once the renderer holds the whole of a texture of a large sheet (a page's colour, grey or white), lets its
    /// pixels go but for their alpha: a large sheet is otherwise held twice, here and by the renderer. What
    /// needs them again later (a new renderer, a grey variant made after) draws that page again. A page's
    /// textures also do this as soon as the renderer has taken them up (Texture::held), in the same frame.
    void DropHeldPixels();
    /// The pages of sheets drawn at least this large, in texture pixels (1 MB), let their pixels go once held by
    /// the renderer: at 2400x1080 a kitchen's own sheets (its kit, the hud, the effects) held 11 MB twice.
    static constexpr long DropPixelsFrom = 1L << 18;
    /// The pages of sheets of several pages drawn at least this large (8 MB) are let go when far away (Settle).
    static constexpr long LetGoFrom = 2L << 20;

    /// Survives Assets::ReleaseSceneResources.
    bool persistent = false;

    /// Textures larger than this each way are drawn at a smaller scale (drawing back ends refuse them).
    static constexpr int MaxTextureSide = 8192;

private:
    SvgSheet() = default;
    /// Cuts a sheet larger than `pagedFrom` into pages of about `pagePixels` between its rows of cells, and points
    /// the cells at them.
    void CutIntoPages(long pagePixels, long pagedFrom);
    /// The texture rows where each page starts at a scale, and the sheet's height in rows last: one more than
    /// the pages.
    std::vector<int> PageRows(float scale) const;
    /// Sets the uvs of a page's cells, and where the renderer may cut the page, for its drawing at `scale`.
    void UpdateUvs(int page, float scale);
    /// The rows of a page's texture of `height` rows (from texture row `top` of the sheet, at `scale`) that lie
    /// between its rows of cells, where the renderer may cut it (Texture::cutRows).
    std::vector<std::pair<int, int>> GapRows(int page, float scale, int top, int height) const;
    float ScaleToDraw() const;
    /// How a variant is made from a page's colours (Grey, White).
    using MakeFn = std::vector<std::uint32_t> (*)(std::vector<std::uint32_t>);
    /// Texture::drawAt for a page's colours: the cell's art within `uv` of the page at `width` x `height`; for a
    /// variant's, made from them by `make`.
    std::future<std::vector<std::uint32_t>> DrawAt(int page, Rect uv, int width, int height, MakeFn make = nullptr);
    /// Texture::drawOnto for a page's colours (or a variant's): that art on a parallelogram, DrawAt's being the
    /// whole pixels.
    std::future<std::vector<std::uint32_t>> DrawOnto(int page, Rect uv, vec2 origin, vec2 across, vec2 down, int width,
                                                     int height, MakeFn make = nullptr);

    /// The pixels of one page's drawing, made without touching the sheet's state (so on any thread).
    struct Painting {
        std::vector<std::uint32_t> pixels;
        int width = 0, height = 0;
        float scale = 0;
        bool ok = false;
        std::string error;
        double milliseconds = 0;
        std::vector<std::uint8_t> alpha;  // made ahead for a sheet large enough to let its pixels go
        std::shared_ptr<void> held;       // the painters' budget that its pixels take, until they are taken
    };
    Painting Paint(int page, float scale) const;
    /// Takes a page's drawing; answers whether it was drawn.
    bool Apply(int page, Painting painting);
    /// Takes a page's drawing under way if it is done (or with `wait`, when it is).
    void TakePage(int page, bool wait);

    std::string name_;
    std::string svg_;
    /// The cells holding a filter (empty when there are none), each drawn as a document of its own.
    struct FilteredCell {
        std::string id;
        Rect rect;   // canvas pixels, y down
        Rect drawn;  // its document's: the cell with its margin, within the sheet
        int page = 0;
    };
    std::vector<FilteredCell> filtered_;
    static constexpr float FilterMargin = 32;  // canvas pixels round a filtered cell, for what a blur reaches
    /// The documents that Paint draws for a page: each filtered cell's of the page, and the rest (the sheet
    /// without any filtered cell, nor the cells of other pages; for a sheet of several pages, only the band of
    /// `height` canvas pixels from `top` down). Made on the painting's thread, from `svg_`.
    struct PageDocuments {
        std::vector<std::pair<std::string, const FilteredCell*>> cells;
        std::string rest;
    };
    PageDocuments DocumentsOf(int page, float top, float height) const;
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
    struct Page {
        float top = 0, bottom = 0;  // canvas rows, y down: from the middle of the gap above to that below
        float gapTop = 0;           // the gap that the page's top edge lies in (0, 0 for the first page)
        float gapBottom = 0;
        std::unique_ptr<Texture> color;
        std::vector<std::uint8_t> alphaAhead;  // the colour's alpha, made with its drawing, until its pixels go
        Variant grey, white;
        float drawnAt = 0;                  // the scale of its colour pixels; 0 before they are first drawn
        float failedAt = 0;                 // the scale its drawing last failed at (reported once)
        std::future<Painting> painting;     // under way on another thread
        TextureUse use = TextureUse::Away;  // the nearest use the frame being gathered made of it
        bool used = false;                  // that frame drew from it at all
        int away = 0;                       // frames in a row that drew from it only far away
        bool waited = false;                // a frame waited for its drawing under way, in vain (Await)
    };
    const Texture& MakeVariant(int page, Variant& v, MakeFn make, bool wait);
    /// Starts making a variant on another thread, from the page's current colours (drawn, or drawn again there).
    void StartVariant(int page, Variant& v, MakeFn make);
    /// Takes a variant made on another thread if it is done (or with `wait`, when it is).
    void TakeVariant(int page, Variant& v, bool wait);
    /// Lets a page's pixels and the renderer's copies go, keeping the colours' alpha.
    void Release(Page& page);
    /// Gives pixels let go back to the system on another thread.
    void Free(std::vector<std::uint32_t> pixels);
    /// A page's colour pixels, drawn again when they were dropped (this thread only).
    std::vector<std::uint32_t> ColourPixels(int page) const;
    void FinishVariants();
    void FinishVariants(Page& page);
    /// DropHeldPixels for one page's texture (its colour, grey or white), when the renderer holds it whole.
    void DropHeld(Page& page, Texture& texture);

    std::vector<Page> pages_;                 // made once, when the sheet is read
    std::vector<std::future<void>> freeing_;  // pixels let go, being given back on other threads
    float wanted_ = 1, raster_ = 0;
    double rasterMs_ = 0;
    int rasterCount_ = 0, rasterWidth_ = 0, rasterHeight_ = 0;
    /// The sheet's pages drawn at once on other threads: each page's drawing reads the sheet's document anew, and
    /// more of them at once hold more of the SVG renderer's memory than they save time.
    static constexpr int PaintersASheet = 2;
    std::mutex paintersMutex_;
    std::condition_variable painterFree_;
    int paintersBusy_ = 0;  // of this sheet's pages being drawn
};

}  // namespace engine
