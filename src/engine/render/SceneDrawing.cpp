#include "engine/render/SceneDrawing.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/io/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ViewportClip.h"

#include <cmath>

namespace engine {

namespace {

constexpr float CollapsedDeterminant = 1e-10f;

void Walk(Node& node, float alpha, DrawList& list) {
    if (!node.ActiveInHierarchy()) return;
    if (std::fabs((list.WorldToWindow() * node.LocalToWorld()).Determinant()) < CollapsedDeterminant) return;
    // The first of each kind counts, as Node::Get would find it.
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    const ViewportClip* viewport = nullptr;
    bool graphics = false;
    for (const auto& c : node.Components()) {
        switch (c->GetDrawRole()) {
            case DrawRole::Graphic:
                graphics = true;
                break;
            case DrawRole::Group:
                if (!group) group = static_cast<const CanvasGroup*>(c.get());
                break;
            case DrawRole::Mask:
                if (!mask) mask = static_cast<const RectMask*>(c.get());
                break;
            case DrawRole::Viewport:
                if (!viewport) viewport = static_cast<const ViewportClip*>(c.get());
                break;
            case DrawRole::None:
                break;
        }
    }
    if (group && group->IsLive()) alpha *= group->Alpha();
    if (alpha <= 0) return;
    const bool clipped = mask && mask->IsLive();
    if (clipped) list.PushClip(mask->WindowRect());
    const bool viewClipped = viewport && viewport->IsLive();
    if (viewClipped) viewport->Push(list);
    for (const auto& c : node.Components()) {
        if (!graphics) break;
        if (c->GetDrawRole() != DrawRole::Graphic) continue;
        auto* graphic = static_cast<Graphic*>(c.get());
        if (!graphic->IsLive()) continue;
        list.SetGroupAlpha(alpha);
        Guarded(graphic, [&] { graphic->Draw(list); });
    }
    for (const auto& child : node.Children())
        Walk(*child, alpha, list);
    if (viewClipped) viewport->Pop(list);
    if (clipped) list.PopClip();
}

/// Tells each texture that wants to know (a sheet's page) where the frame draws it. Without drawing ahead (the
/// test driver), what is only near is left alone: nothing is drawn before a picture needs it.
void NoteUses(const DrawList& list, const Rect& viewport, bool ahead) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.texture || !batch.texture->used || batch.indexCount <= 0) continue;
        const TextureUse use = list.UseOf(batch, viewport);
        if (use != TextureUse::Near || ahead) batch.texture->used(use);
    }
}

}  // namespace

bool CollectDrawing(App& app, DrawList& list, bool waitForSheets) {
    const Screen& screen = app.GetScreen();
    auto& sprites = app.GetAssets().Sprites();
    sprites.SetScreenScale(screen.Scale());
    // A scene's first picture (and a screenshot) waits for the sheets that it shows, and only for those: the
    // others (its hidden panels', its pools') go on drawing on other threads while the scene runs.
    const bool firstPicture = sprites.FirstPictureOf(app.Scenes().SceneChanges());
    const bool waits = firstPicture || waitForSheets;
    sprites.PrepareForDraw(false);
    // Texts go the same way while frames are drawn: in play a text not rasterised yet is rasterised on another
    // thread and shows once done; a picture that waits starts all of its texts at once and waits for them.
    TextRaster& texts = app.Texts();
    texts.TakeFinished();
    for (int pass = 0; pass < 2; ++pass) {
        const long pagesBefore = sprites.PagesDrawn();
        list.Clear();
        list.SetWorldToWindow(screen.WorldToWindowTransform(), screen.Scale());
        // A picture that waits rasterises its texts when gathered again; play's second gathering (after a wait for
        // pages) leaves them to other threads, as its first did.
        list.SetTextsAhead(sprites.PaintAhead() && (pass == 0 || !waits));
        for (Scene* scene : app.Scenes().LiveScenes())
            for (const auto& root : scene->Roots())
                Walk(*root, 1, list);
        list.SetGroupAlpha(1);
        NoteUses(list, screen.Viewport(), sprites.PaintAhead());
        // A page that a painter finished while the frame was gathered was taken as its uses were noted: the
        // frame's vertices hold its cells' coordinates on the raster before, so it is gathered again.
        const bool pageTaken = sprites.PagesDrawn() != pagesBefore;
        if (!waits) {
            // In play, a page that shows for the first time (a panel's first opening) is waited for a moment.
            if (pass == 0 && (pageTaken || (sprites.PaintAhead() && sprites.AwaitShown(list, screen.Viewport()))))
                continue;
            break;
        }
        const bool sheetsWaited = sprites.FinishDrawn(list, screen.Viewport());
        const bool textsWaited = texts.FinishAhead();
        if (!sheetsWaited && !textsWaited && !pageTaken) break;
    }
    return waits;
}

}  // namespace engine
