#include "engine/render/SceneDrawing.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/io/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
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
    if (const auto* group = node.Get<CanvasGroup>(); group && group->IsLive()) alpha *= group->Alpha();
    if (alpha <= 0) return;
    const auto* mask = node.Get<RectMask>();
    const bool clipped = mask && mask->IsLive();
    if (clipped) list.PushClip(mask->WindowRect());
    const auto* viewport = node.Get<ViewportClip>();
    const bool viewClipped = viewport && viewport->IsLive();
    if (viewClipped) viewport->Push(list);
    for (const auto& c : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->IsLive()) continue;
        list.SetGroupAlpha(alpha);
        Guarded(graphic, [&] { graphic->Draw(list); });
    }
    for (const auto& child : node.Children())
        Walk(*child, alpha, list);
    if (viewClipped) viewport->Pop(list);
    if (clipped) list.PopClip();
}

}  // namespace

void CollectDrawing(App& app, DrawList& list) {
    const Screen& screen = app.GetScreen();
    auto& sprites = app.GetAssets().Sprites();
    sprites.SetScreenScale(screen.Scale());
    sprites.PrepareForDraw();
    list.Clear();
    list.SetWorldToWindow(screen.WorldToWindowTransform(), screen.Scale());
    for (Scene* scene : app.Scenes().LiveScenes())
        for (const auto& root : scene->Roots())
            Walk(*root, 1, list);
    list.SetGroupAlpha(1);
}

}  // namespace engine
