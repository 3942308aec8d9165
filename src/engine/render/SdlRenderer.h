#pragma once
// Drawing on SDL: SDL_RenderGeometry into the window, or headless into an offscreen software image made on first
// need. A window is drawn with OpenGL, but on a machine without a graphics device, where OpenGL is itself a
// software rasteriser, a window that opens at up to 2400x1080 is drawn with SDL's own software renderer, which
// costs there a fraction of the CPU and 100 MB less. SDL_RENDER_DRIVER, when set, picks instead.
// A frame the same as the last is neither drawn nor shown again; with the software renderer, a frame that changed
// is drawn and shown only where it changed.

#include "engine/core/Ref.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureBands.h"
#include "engine/render/TurnedQuad.h"

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_RendererInfo;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class Texture;

class SdlRenderer final : public Renderer {
public:
    /// Draws into the window, or with no window into memory. Throws when the window has no renderer at all.
    SdlRenderer(App& app, Window* window);
    ~SdlRenderer() override;

    void Draw() override;
    void Invalidate() override { wholeNext_ = true; }
    bool SaveScreenshot(const std::filesystem::path& png) override;
    const DrawList& LastFrame() const override { return list_; }
    bool MakingTextures() const override { return making_; }

    /// Draws the current frame and reads it back: opaque pixels packed as 0xAARRGGBB, top row first.
    bool Capture(std::vector<std::uint32_t>& argb, int& width, int& height);
    /// Headless: makes the offscreen image (window-sized) now, so that Draw draws into it; answers whether
    /// it exists. The first screenshot makes it too.
    bool EnsureOffscreen();
    /// Hands a draw list to SDL: the bars black, the canvas in the scene's clear colour, then one
    /// SDL_RenderGeometry a batch. Uploads textures that are new or changed (see UploadTextures).
    void Submit(const DrawList& list, bool whole = true);
    /// Uploads the textures of a draw list that are new or changed, and forgets those gone, without drawing (a
    /// batch wholly outside its clip or the canvas draws nothing, and its texture is not made for it):
    /// the part of Submit that is the game's own work rather than the rasteriser's. A texture larger than
    /// BandPixels is held as bands of its rows (see TextureBands.h). Unless `whole` (a picture that waits for
    /// everything it shows: a scene's first, a screenshot), a frame makes new textures and bands only up to
    /// CreatePixels (at least one), since making one costs most in the first touch of its memory, and a large
    /// texture new to the renderer goes up in stripes of rows over several frames, into the bands made so far;
    /// what it draws shows once it is all there.
    void UploadTextures(const DrawList& list, bool whole = true);
    SDL_Renderer* Native() const { return renderer_; }
    /// "opengl", "software"...
    const char* DriverName() const;

    /// Pixels uploaded a frame, at most, in the stripes of large textures.
    static constexpr long StripePixels = 1L << 19;
    /// Pixels of new textures and bands made a frame, at most, beyond the first.
    static constexpr long CreatePixels = 1L << 19;
    /// The largest texture held whole, and about the size of each band of a larger one.
    static constexpr long BandPixels = 1L << 19;
    /// Frames a steady copy is kept after it last showed, and the pixels of copies held at most (or twice the
    /// image's, if more).
    static constexpr long SteadyKeptFrames = 30;
    static constexpr long SteadyPixels = 1L << 22;
    /// The largest cell whose texels a turned quad draws from a copy of their own, and the texels of such copies
    /// held at most.
    static constexpr long CellPixels = 1L << 18;
    static constexpr long CellsHeld = 1L << 21;

    /// How many of SDL's calls have failed here: drawing that fails draws nothing, so a measure of it means
    /// something only while this reads 0. The first failure is logged.
    int SdlErrors() const { return sdlErrors_; }

    /// With SDL's software renderer, a quad that it would scale, turn or tint and that shows the same from one
    /// frame to the next (a place may change by whole pixels) is drawn once into a copy of its own at the size it
    /// shows, and then copied 1:1 from that, as long as it stays the same: several times cheaper, the same pixels
    /// (within 2 levels of 255 for turned and tinted ones). A quad that changes (a tween scaling or turning it, a
    /// fade) is drawn as it is. These count the quads the last frame drew from copies, and the copies held.
    int SteadyDrawn() const { return steadyDrawn_; }
    int SteadyHeld() const;
    /// A steady upright quad whose texture can draw its image afresh (a sheet's page: Texture::drawAt) and that
    /// shows at a size other than its texels' is drawn afresh at the size it shows, on another thread, and its
    /// copy replaced by that once it is done (the copy resampled by SDL serves until then): the vector art
    /// copied 1:1, as sharp as at its own size. A steady turned one is drawn afresh so too (Texture::drawOnto),
    /// whatever its size, turned onto its own corners (where DrawTurned puts it while it moves), its outline
    /// antialiased. At most SharpAtOnce are drawn at once, and a frame asks for CreatePixels at most (at least
    /// one). A quad is drawn afresh only once it has shown the same for SharpAfterFrames frames running: what rests
    /// for a moment (a bobbing sprite at the top of its swing) is not. These count the quads the last frame drew
    /// from such copies.
    int SharpDrawn() const { return sharpDrawn_; }
    static constexpr int SharpAtOnce = 2;
    static constexpr int SharpAfterFrames = 20;
    /// Off: copies stay as SDL resampled them, for a test comparing them with SDL's own drawing.
    void SetSharpening(bool on) { sharpenOn_ = on; }
    /// Waits for the drawings afresh under way, which the next frame then takes: a frame that does so after each
    /// one is drawn (the play driver's comparison of shots) comes out the same however fast the threads draw.
    void FinishDrawingAfresh();
    /// Quads of a shape that the last frame drew as they are (not from copies).
    int DrawnAsIs(QuadShape shape) const { return asIs_[static_cast<std::size_t>(shape)]; }
    /// A turned quad that changes (a rig's part, a rocking sprite) is drawn by the renderer itself straight into
    /// SDL's software image, sampling its texels as SDL would (the nearest), at several times the speed of SDL's
    /// triangles, from a copy of its cell's texels once it has been drawn so in two frames running; these count
    /// those the last frame drew so.
    int TurnsDrawn() const { return turnsDrawn_; }
    /// The texels of the cells copied for such quads (see CellTexels), held now.
    long CellTexelsHeld() const { return cellPixels_; }
    /// Off: every quad handed to SDL as it is, for a test comparing the two (the copies made are kept meanwhile).
    void SetShortcuts(bool on);

    /// A frame is drawn where it differs from the last one: within the bounds, old and new, of what came, went or
    /// changed (a quad moved, faded, turned, a text's pixels, a texture that is all there now), grown to take in
    /// whole each quad that SDL would draw otherwise when cut (a scaled one), in a few rectangles. A frame the same
    /// as the last draws nothing and is not shown again; with SDL's software renderer in a window only those
    /// rectangles are shown. With OpenGL a frame that changed is drawn whole. These tell what the last frame drew:
    /// its rectangles and their pixels (0 when it was the same as the one before).
    int DamageRects() const { return static_cast<int>(damage_.size()); }
    long DamagePixels() const;
    /// Draws the last frame again whole, from the same plan (copies, turns), and reads it back as Capture does:
    /// for a test that checks a frame drawn in parts against it.
    bool RedrawWhole(std::vector<std::uint32_t>& argb, int& width, int& height);

    /// How many SDL textures hold `texture` (its bands made so far); 0 when it has none here.
    int BandsMade(const Texture& texture) const;
    /// The largest texture held whole (BandPixels unless set), for a test that draws a frame both ways: the
    /// textures are made again.
    void SetBandPixels(long pixels);

private:
    struct Held;
    /// A rectangle of pixels, [x0, x1) x [y0, y1).
    using Box = PixelBox;
    /// How a piece of the frame is drawn.
    enum class Way : std::uint8_t { AsIs, FromCopy, Turned };
    /// A piece of a frame: a quad of a batch, or a batch of other triangles, and how it is drawn.
    struct Piece {
        const Held* held = nullptr;  // null: untextured
        int batch = 0;
        int first = 0, count = 0;  // its indices in the list
        bool quad = false;         // six indices over four vertices in a row, as DrawList::Quad adds them
        Way way = Way::AsIs;
        bool exact = false;     // drawn the same when cut by any clip (a copy 1:1, a turn drawn here)
        Box clip;               // its batch's
        Box bounds;             // the pixels it may touch, within its clip
        std::uint64_t key = 0;  // of all that makes its pixels
        SDL_Texture* copy = nullptr;
        int from[4] = {}, at[4] = {};  // FromCopy: the part of the copy, and where (x, y, w, h)
        long copySerial = 0;           // FromCopy: which copy (one drawn afresh replaces the first)
    };
    /// Plans the frame's pieces (making the steady copies due), and finds where it differs from the last.
    void Plan(const DrawList& list, bool whole);
    void AddPiece(const DrawList& list, Piece piece);
    void FindDamage();
    /// Draws the planned pieces that reach into `area`, within it, over the bars and the clear colour.
    void DrawPieces(const DrawList& list, const Box& area);
    /// Shows what was drawn: the damage only, with SDL's software renderer.
    void Present();
    /// Reads the frame back: opaque pixels packed as 0xAARRGGBB.
    bool ReadBack(std::vector<std::uint32_t>& argb, int& width, int& height);
    /// What holds the texture, uploaded when new or changed; null while it is not all there yet.
    const Held* Upload(const Texture& texture, bool whole);
    /// Makes the bands of `held` that this frame's budget allows, in order; answers how many are made.
    int MakeBands(Held& held, bool whole);
    /// Draws triangles of `vertices` from `held`, each band's piece from its own SDL texture.
    void DrawFrom(const Held& held, const Texture& texture, const std::vector<Vertex>& vertices,
                  std::span<const int> indices);
    /// A steady copy of the quad at `six` (see SteadyDrawn) and where it goes, made now if the quad was the same
    /// in the last frame too; null when the quad is drawn as it is. `clip`: the batch's clip.
    /// `from`: the part of the copy to draw, at `at`; `serial`: which copy.
    SDL_Texture* SteadyCopy(const DrawList& list, const Texture& texture, const Held& held, const int* six,
                            const SDL_Rect& clip, SDL_Rect& from, SDL_Rect& at, long& serial);
    /// Whether the quad at `six` is turned and drawn by DrawTurned (SDL's software image is there, the quad is a
    /// parallelogram of one colour, its texture's pixels can be read).
    bool DrawsTurned(const DrawList& list, const Held& held, const int* six) const;
    /// Draws a quad that DrawsTurned, within `clip`, after what SDL has drawn so far.
    void DrawTurned(const DrawList& list, const Texture& texture, const Held& held, const int* six,
                    const SDL_Rect& clip);
    /// The texels of the cell that a turned quad shows, copied out of its texture's bands to be read close
    /// together (a sheet's rows lie a page or more apart): null until the quad has been drawn turned in two
    /// frames running, or when the cell is larger than CellPixels or the copies would pass CellsHeld.
    const TexelRows* CellTexels(const Texture& texture, const Held& held, const Vertex* quad);
    /// Lets go of the cells not drawn turned lately.
    void ForgetUnturned();
    /// Hands `read` the texels of a held texture, its bands' rows where SDL holds them (a streaming texture's);
    /// answers whether it could.
    bool TexelsOf(const Texture& texture, const Held& held,
                  const std::function<void(std::span<const TexelRows>)>& read);
    /// A steady quad's copy of `w` x `h` at (`x`, `y`) in the frame, its pixels left in readBack_: drawn by SDL
    /// (`turned`: by DrawTurned's drawing, as the quad showed while it moved). Null when that failed.
    SDL_Texture* DrawCopy(const Texture& texture, const Held& held, const Vertex* quad, int x, int y, int w, int h,
                          const SDL_Rect& clip, bool turned);
    /// SDL's software image being drawn into; null when it is not to be touched.
    SDL_Surface* SoftwareImage() const;
    /// Starts a frame's steady copies: lets go of those not shown lately.
    void ForgetUnsteady();
    /// Lets go of every steady copy.
    void ForgetSteady();
    /// Draws triangles from one SDL texture of `width` x `rows` texels.
    void DrawTriangles(SDL_Texture* texture, int width, int rows, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount);
    /// Lets go of the SDL renderer and every texture uploaded to it.
    void DropRenderer();
    /// Lets go of every texture uploaded, keeping the renderer.
    void ForgetTextures();
    SDL_RendererInfo Info() const;
    /// Counts a failed SDL call (a result other than 0), logging the first; answers whether it succeeded.
    bool Check(int result, const char* what);

    struct SteadyKey {
        const Texture* texture = nullptr;
        int version = 0;
        bool upright = false;
        std::uint32_t colour = 0;
        // Corners relative to the first one's whole pixel (only their sizes count for an upright quad), and
        // texture coordinates.
        float corners[8] = {}, uvs[8] = {};
        bool operator==(const SteadyKey&) const = default;
    };
    struct SteadyKeyHash {
        std::size_t operator()(const SteadyKey& key) const;
    };
    struct Steady {
        std::weak_ptr<detail::Life> life;
        SDL_Texture* copy = nullptr;  // null until the quad shows in two frames running
        int copyWidth = 0, copyHeight = 0;
        int left = 0, top = 0, width = 0, height = 0;  // of the copy, what the quad drew
        long lastFrame = 0;
        int framesInARow = 0;                           // drawn from the copy in the frames up to lastFrame
        long serial = 0;                                // of the copy
        bool sharpAsked = false;                        // drawn afresh at its size, or found not to need it
        std::future<std::vector<std::uint32_t>> sharp;  // that drawing, under way
        int sharpWidth = 0, sharpHeight = 0;
        std::uint32_t sharpColour = 0;
        bool isSharp = false;  // the copy is that drawing
    };
    /// Asks for a steady quad's image drawn afresh at the size it shows, in its colour: an upright one at its
    /// size, a turned one onto its corners within its copy (at `copyX`, `copyY` in the frame).
    void Sharpen(Steady& steady, const Texture& texture, const Vertex* quad, std::uint32_t colour, bool upright,
                 int copyX, int copyY);
    /// The part of an upright quad's texture that SDL copies it from, in texture coordinates.
    static Rect CopiedTexels(const Texture& texture, const Vertex* quad);
    /// Makes that drawing the quad's copy once it is done.
    void TakeSharp(Steady& steady);
    /// Lets a steady quad's copy go, and its drawing under way.
    void DropSteady(Steady& steady);
    /// Sets what of a copy's pixels shows (those not clear); answers whether all of those are opaque.
    static bool Trim(const std::vector<std::uint32_t>& pixels, int width, int height, Steady& steady);

    struct CellKey {
        const Texture* texture = nullptr;
        long serial = 0;                               // of the texture's pixels held
        int left = 0, top = 0, right = 0, bottom = 0;  // the texels copied
        bool operator==(const CellKey&) const = default;
    };
    struct CellKeyHash {
        std::size_t operator()(const CellKey& key) const;
    };
    struct Cell {
        std::weak_ptr<detail::Life> life;
        std::vector<std::uint32_t> texels;  // empty until copied
        TexelRows rows;                     // where they are
        long lastFrame = 0;
        int framesInARow = 0;
    };

    struct Uploaded {
        std::weak_ptr<detail::Life> life;
        Held* held = nullptr;  // owned by the texture (its handle), which frees it
        int version = -1, width = 0, height = 0;
        int stripeOf = -1, rows = 0;  // the version going up in stripes, and its rows up so far
    };

    App& app_;
    Window* window_;
    SDL_Window* sdlWindow_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless only
    DrawList list_;
    std::unordered_map<const Texture*, Uploaded> uploads_;
    long stripeBudget_ = StripePixels;  // of this frame
    long created_ = 0;                  // pixels of the textures made this frame
    long bandPixels_ = BandPixels;
    bool making_ = false;          // the last UploadTextures made or uploaded any
    std::vector<SDL_Vertex> cut_;  // large turned triangles cut smaller, for the software rasteriser
    BandedGeometry banded_;        // a batch of a banded texture, cut into its bands
    bool software_ = false;        // the renderer being drawn with is SDL's software one
    std::unordered_map<SteadyKey, Steady, SteadyKeyHash> steady_;
    bool steadyOn_ = true;
    bool sharpenOn_ = true;
    long frame_ = 0;         // frames submitted
    long steadyMade_ = 0;    // pixels of steady copies made this frame
    long steadyPixels_ = 0;  // of all the copies held
    int turnsDrawn_ = 0;
    int steadyDrawn_ = 0;   // quads the last frame drew from copies
    int sharpDrawn_ = 0;    // of those, from copies drawn afresh at their size
    int sharpPending_ = 0;  // such drawings under way
    long sharpAsked_ = 0;   // pixels of those asked for this frame
    long copySerials_ = 0;
    std::vector<std::future<std::vector<std::uint32_t>>> sharpLeft_;  // under way for copies gone
    std::array<int, 4> asIs_{};                                       // and as they are, by shape
    std::vector<Vertex> shifted_;                                     // a quad moved into its copy
    std::vector<std::uint32_t> readBack_;
    std::unordered_map<CellKey, Cell, CellKeyHash> cells_;  // of turned quads
    long cellPixels_ = 0;                                   // their texels
    int sdlErrors_ = 0;
    long serials_ = 0;                    // of the versions uploaded whole
    const DrawList* planned_ = nullptr;   // the list of pieces_
    std::vector<Piece> pieces_, before_;  // this frame's, and the last one's
    DamageScratch damageScratch_;
    std::vector<Box> damage_;
    std::vector<SDL_Rect> shown_;  // the damage, for the present
    std::uint64_t frameKey_ = 0;   // the bars, the clear colour, the image drawn into
    bool wholeNext_ = true;
};

}  // namespace engine
