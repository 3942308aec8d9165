/*
 * Loads sprite sheets by name, hands out their cells and decides when sheets are read, drawn and
 * let go. A lookup tries the loaded sheets first, then those parsed ahead on another thread, then
 * the disk. The cache and its reading jobs share one record behind a mutex: the sheets read, the
 * names taken and a stop flag. For drawing, one pass finds sheets still to be rasterised, and two
 * others finish or await the pages a draw list shows. Sprites reach their opacity and variants
 * through the sheet that owns them.
 */
#include "engine/render/SpriteCache.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

Ref<Sprite> Assets::GetSprite(std::string_view path) {
    return sprites_->Get(*this, path);
}

// Rounds up to a whole number of steps, with one step as the least. The small allowance absorbs
// float error: 2.0005 steps stay at 2, while 2.01 steps become 3.
float Assets::SpriteCache::StepFor(float screenScale) {
    return std::max(ScaleStep, std::ceil(screenScale / ScaleStep - 1e-3f) * ScaleStep);
}

Ref<Sprite> Assets::SpriteCache::Get(const Assets& assets, std::string_view path) {
    // The last slash divides the path, so "ui/icons/Star" means cell "Star" of sheet "ui/icons". A
    // path with no slash, or with an empty sheet or cell name, gives null.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) return nullptr;
    const std::string_view sheetName = path.substr(0, slash), cell = path.substr(slash + 1);
    if (SvgSheet* sheet = Sheet(sheetName)) return sheet->Cell(cell);
    SvgSheet* loaded = Load(assets, sheetName);
    if (!loaded) return nullptr;
    // A sheet of one page starts drawing at once, so that a panel that loaded it shows whole at its opening; the
    // pages of a larger one are drawn as frames come to use them (SvgSheet::Use).
    if (paintAhead_ && loaded->PageCount() == 1) loaded->StartPainting();
    return loaded->Cell(cell);
}

void Assets::SpriteCache::PaintAhead(const Assets& assets, std::string_view sheet) {
    if (SvgSheet* loaded = Sheet(sheet) ? Sheet(sheet) : Load(assets, sheet)) loaded->StartPainting();
}

namespace {

/// A sheet's cells from its file; null, with `error`, when it is malformed.
std::unique_ptr<SvgSheet> ReadSheet(const std::filesystem::path& file, std::string_view name, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return SvgSheet::Parse(text.str(), std::string(name), file, error);
}

}  // namespace

void Assets::SpriteCache::ReadAhead(const Assets& assets) {
    if (ahead_) return;
    ahead_ = std::make_shared<Ahead>();
    jobs_.push_back(ReadOn(assets.Files("art", ".svg")));
}

std::future<void> Assets::SpriteCache::ReadOn(std::vector<std::pair<std::string, std::filesystem::path>> files) {
    // The job holds its own reference to the shared record and owns the file list, so it touches
    // no member of the cache. Parsing runs outside the lock, which keeps Load from waiting on a
    // whole sheet.
    return std::async(std::launch::async, [ahead = ahead_, files = std::move(files)] {
        for (const auto& [name, file] : files) {
            {
                const std::lock_guard lock(ahead->mutex);
                if (ahead->stop) return;
                if (ahead->taken.contains(name)) continue;
            }
            std::string error;
            std::unique_ptr<SvgSheet> sheet = ReadSheet(file, name, error);
            // A sheet with a mistake is left to its use, which reports it.
            if (!sheet || !error.empty()) continue;
            const std::lock_guard lock(ahead->mutex);
            // Load may have taken this name while the file was being parsed, so it is checked
            // again; in that case the sheet read here is dropped.
            if (!ahead->taken.contains(name)) ahead->read.emplace(name, std::move(sheet));
        }
    });
}

bool Assets::SpriteCache::ReadAheadDone() const {
    // Before the first job is started the answer is false. Waiting zero seconds polls a job
    // without blocking.
    return !jobs_.empty() && std::all_of(jobs_.begin(), jobs_.end(), [](const std::future<void>& job) {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

Assets::SpriteCache::~SpriteCache() {
    if (!ahead_) return;
    {
        // The flag is set before the wait, so each job ends at its next file instead of going
        // through its whole list.
        const std::lock_guard lock(ahead_->mutex);
        ahead_->stop = true;
    }
    for (std::future<void>& job : jobs_)
        job.wait();
}

SvgSheet* Assets::SpriteCache::Load(const Assets& assets, std::string_view sheetName) {
    // A name that failed once is remembered, so later requests neither search the disk nor log the
    // error again.
    if (missing_.contains(sheetName)) return nullptr;
    std::unique_ptr<SvgSheet> sheet;
    if (ahead_) {
        const std::lock_guard lock(ahead_->mutex);
        if (auto it = ahead_->read.find(sheetName); it != ahead_->read.end()) {
            sheet = std::move(it->second);
            ahead_->read.erase(it);
        }
        // Marked even when nothing was read ahead, and under the same lock as the search: a job
        // still parsing this sheet then finds the name taken and doesn't store a second copy.
        ahead_->taken.emplace(sheetName);
    }
    if (!sheet) {
        const auto file = assets.Resolve("art/" + std::string(sheetName), {".svg"});
        if (!file) {
            missing_.emplace(sheetName);
            return nullptr;
        }
        std::string error;
        sheet = ReadSheet(*file, sheetName, error);
        ++readInUse_;
        // An error can come together with a usable sheet. It is logged either way, but the name
        // counts as missing only if there is no sheet.
        if (!error.empty()) Log::Error("{}", error);
        if (!sheet) {
            missing_.emplace(sheetName);
            return nullptr;
        }
    }
    // A sheet loaded late has missed earlier calls to SetScreenScale and KeepAcrossScenes, so it
    // gets the current step and its persistent flag here.
    sheet->SetWantedScale(step_);
    sheet->persistent = kept_.contains(sheetName);
    return sheets_.emplace(std::string(sheetName), std::move(sheet)).first->second.get();
}

SvgSheet* Assets::SpriteCache::Sheet(std::string_view name) const {
    auto it = sheets_.find(name);
    return it == sheets_.end() ? nullptr : it->second.get();
}

void Assets::SpriteCache::KeepAcrossScenes(std::string_view sheet) {
    // The name is kept even if the sheet isn't loaded yet; Load looks it up.
    kept_.emplace(sheet);
    if (SvgSheet* s = Sheet(sheet)) s->persistent = true;
}

void Assets::SpriteCache::Release() {
    std::erase_if(sheets_, [](const auto& entry) { return !entry.second->persistent; });
}

void Assets::SpriteCache::ReleaseUnused(const std::vector<std::string_view>& named) {
    std::set<std::string_view> wanted;
    for (std::string_view path : named)
        if (const std::size_t slash = path.rfind('/'); slash != std::string_view::npos)
            wanted.insert(path.substr(0, slash));
    std::vector<std::pair<std::string, std::filesystem::path>> released;
    std::erase_if(sheets_, [&](const auto& entry) {
        // A sheet goes only if it isn't persistent, isn't named by a wanted path and has no cell
        // referred to from elsewhere. The cell itself accounts for one use of its token.
        const SvgSheet& sheet = *entry.second;
        if (sheet.persistent || wanted.contains(entry.first)) return false;
        // A Ref to a cell shares the cell's life token.
        for (const auto& cell : sheet.Cells())
            if (cell->LifeToken().use_count() > 1) return false;
        Log::Debug("sprite sheet {} let go ({}x{})", entry.first, sheet.RasterWidth(), sheet.RasterHeight());
        if (!sheet.File().empty()) released.emplace_back(entry.first, sheet.File());
        return true;
    });
    if (!ahead_ || released.empty()) return;
    // Read again on another thread, so that a later scene's use of a sheet let go finds its cells read, as its
    // first use did. Without its pixels a sheet is the size of its file.
    {
        // The names must leave the taken set before ReadOn starts, or the new job would skip every
        // one of them.
        const std::lock_guard lock(ahead_->mutex);
        for (const auto& [name, file] : released)
            ahead_->taken.erase(name);
    }
    // Finished jobs are removed so that the list doesn't grow with each release. Those still
    // running stay, because the destructor has to wait for them.
    std::erase_if(jobs_, [](const std::future<void>& job) {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    jobs_.push_back(ReadOn(std::move(released)));
}

void Assets::SpriteCache::SetScreenScale(float screenScale) {
    const float step = StepFor(screenScale);
    // Scales that round to the same step change nothing, so small resizes don't reach the sheets.
    if (step == step_) return;
    step_ = step;
    for (auto& [name, sheet] : sheets_)
        sheet->SetWantedScale(step_);
}

void Assets::SpriteCache::PrepareForDraw(bool wait) {
    std::vector<SvgSheet*> due;
    for (auto& [name, sheet] : sheets_) {
        sheet->DropHeldPixels();
        sheet->Settle();
        // Tested after Settle, so that the answer reflects the sheet's state once that call is
        // done. Without wait, the due sheets are left as they are.
        if (!sheet->Rasterised()) due.push_back(sheet.get());
    }
    if (wait) SvgSheet::EnsureRaster(due);
}

bool Assets::SpriteCache::FinishDrawn(const DrawList& list, const Rect& viewport) {
    std::vector<std::pair<SvgSheet*, int>> pages, greys, whites;
    auto add = [](std::vector<std::pair<SvgSheet*, int>>& to, SvgSheet* sheet, int page) {
        // Many batches can share a page, so each pair of sheet and page is listed once.
        if (std::find(to.begin(), to.end(), std::pair{sheet, page}) == to.end()) to.emplace_back(sheet, page);
    };
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.texture || !batch.texture->used || list.UseOf(batch, viewport) != TextureUse::Shown) continue;
        for (auto& [name, sheet] : sheets_) {
            const int page = sheet->PageOf(batch.texture);
            if (page < 0) continue;
            if (!sheet->PageDrawn(page)) add(pages, sheet.get(), page);
            if (sheet->IsGrey(batch.texture) && !sheet->GreyDone(page)) add(greys, sheet.get(), page);
            if (sheet->IsWhite(batch.texture) && !sheet->WhiteDone(page)) add(whites, sheet.get(), page);
            break;
        }
    }
    if (pages.empty() && greys.empty() && whites.empty()) return false;
    // Colour pages come first, then the grey and white variants, each asked for with waiting on.
    // True tells the caller that some page or variant was found unfinished.
    SvgSheet::EnsurePages(pages);
    for (auto [sheet, page] : greys)
        sheet->GreyTexture(true, page);
    for (auto [sheet, page] : whites)
        sheet->WhiteTexture(true, page);
    return true;
}

bool Assets::SpriteCache::AwaitShown(const DrawList& list, const Rect& viewport) {
    // One deadline covers all the pages: if the first uses up the whole time, the next is awaited
    // with a moment already past.
    const auto until = std::chrono::steady_clock::now() + awaitShownFor_;
    bool ready = false;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture* texture = batch.texture;
        // A page drawn (at any scale) and not let go draws meanwhile.
        if (!texture || !texture->used || (texture->Width() > 0 && !texture->Released()) ||
            list.UseOf(batch, viewport) != TextureUse::Shown)
            continue;
        for (auto& [name, sheet] : sheets_)
            if (sheet->PageOf(texture) >= 0) {
                const auto from = std::chrono::steady_clock::now();
                const bool done = sheet->Await(*texture, until);
                Log::Debug("sprite sheet {}: page {} {} after {:.1f} ms of waiting", name, sheet->PageOf(texture) + 1,
                           done ? "shown" : "not drawn yet",
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
                // One page shown is enough for true, even if others ran out of time.
                ready = done || ready;
                break;
            }
    }
    return ready;
}

long Assets::SpriteCache::PagesDrawn() const {
    long drawn = 0;
    // Sheets let go take their counts with them, so the total can fall between calls.
    for (const auto& [name, sheet] : sheets_)
        drawn += sheet->RasterCount();
    return drawn;
}

std::vector<Assets::SpriteCache::SheetStats> Assets::SpriteCache::Stats() const {
    std::vector<SheetStats> out;
    for (const auto& [name, sheet] : sheets_) {
        out.push_back({name, sheet->RasterWidth(), sheet->RasterHeight(), sheet->RasterScale(),
                       sheet->RasterMilliseconds(), sheet->RasterCount(), sheet->PageCount()});
    }
    return out;
}

float Sprite::AlphaAt(vec2 normalized) const {
    // A page let go keeps its alpha; one never drawn is drawn now.
    if (sheet && texture && texture->Width() == 0) sheet->EnsurePage(page);
    if (!texture) return 1;
    // The point's y runs up and the texture's runs down. For a cell with uv.y 0.5 and uv.h 0.25, y
    // = 1 gives v = 0.5, the top edge, and y = 0 gives 0.75. Points outside the sprite are clamped
    // to its edge.
    const float u = uv.x + std::clamp(normalized.x, 0.0f, 1.0f) * uv.w;
    const float v = uv.y + (1 - std::clamp(normalized.y, 0.0f, 1.0f)) * uv.h;
    return texture->AlphaAt(u, v);
}

const Texture* Sprite::GreyTexture(bool wait) const {
    // The variant has the same layout as the colour page, so the sprite's uv serves for both. With
    // no sheet the result is the plain texture, which may be null.
    return sheet ? &sheet->GreyTexture(wait, page) : texture;
}

const Texture* Sprite::WhiteTexture(bool wait) const {
    return sheet ? &sheet->WhiteTexture(wait, page) : texture;
}

}  // namespace engine
