// The test driver's layout check: after every shot, and in the soak after every burst, the screen is measured by
// the engine's LayoutCheck and by the kitchen's own rules below. A finding fails the script, for the kinds in
// PLAYTEST_LAYOUT_FAIL (kind names joined by commas, "all" or "none"; by default those the game keeps clear).
// With PLAYTEST_LAYOUT_REPORT=FILE set, findings are appended to FILE instead, one line each, and the script goes
// on; each shot adds a line "checked SHOT N", N its findings.
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutCheck.h"
#include "tests/playtest/Driver.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace playtest {

namespace {

/// The kinds a finding of fails a script unless PLAYTEST_LAYOUT_FAIL says otherwise.
constexpr std::string_view DefaultFailing = "";

bool Fails(engine::LayoutKind kind) {
    const char* env = std::getenv("PLAYTEST_LAYOUT_FAIL");
    const std::string kinds = env ? env : std::string(DefaultFailing);
    if (kinds == "all") return true;
    const std::string name(engine::LayoutCheck::KindName(kind));
    for (std::size_t at = 0; at <= kinds.size();) {
        const std::size_t end = std::min(kinds.find(',', at), kinds.size());
        if (kinds.compare(at, end - at, name) == 0) return true;
        at = end + 1;
    }
    return false;
}

}  // namespace

void Driver::CheckLayout(const std::string& shot) {
    if (shot.empty()) {
        // Between shots nothing is drawn: draw the screen as a frame would, so that texts show what they say.
        engine::DrawList list;
        engine::CollectDrawing(*app_, list, true);
    }
    engine::LayoutCheck check(*app_);
    KitchenRules(check);
    const engine::vec2 size = app_->GetScreen().WindowPixels();
    const std::string where = fmt::format("lang={} size={:.0f}x{:.0f}", options_.app.systemLanguage, size.x, size.y);
    const char* file = std::getenv("PLAYTEST_LAYOUT_REPORT");
    std::FILE* report = file && *file ? std::fopen(file, "a") : nullptr;
    std::string failing;
    for (const engine::LayoutFinding& f : check.Findings()) {
        const std::string line = engine::LayoutCheck::Describe(f) + " " + where;
        if (report) {
            std::fprintf(report, "%s at=%s\n", line.c_str(), current_ ? current_->Where().c_str() : "-");
        } else if (Fails(f.kind) && failing.empty()) {
            failing = line;
        }
    }
    if (report) {
        if (!shot.empty()) std::fprintf(report, "checked %s %zu\n", shot.c_str(), check.Findings().size());
        std::fclose(report);
    }
    if (!failing.empty()) Fail("layout: " + failing);
}

}  // namespace playtest

namespace playtest {

namespace {

constexpr float FaceCover = 0.1f;             // an order bubble may cover this much of another customer's face
constexpr float DishSpill = 2;                // canvas pixels a dish may reach past its bubble's outline
const engine::Rect Face{-42, -40, 84, 70};    // around the head's centre, rig units (y up)
const engine::Rect Head{-62, -64, 124, 140};  // the head with its hair or hat

/// The window box of a rectangle around a rig's bone.
engine::Rect AroundBone(engine::App& app, const engine::Node& node, const engine::Rig& rig, const char* bone,
                        engine::Rect r) {
    engine::Affine toRig = rig.BoneTransform(bone);
    if (rig.FlipX()) toRig = engine::Affine{-1, 0, 0, 1, 0, 0} * toRig;
    const engine::Affine toWindow = app.GetScreen().WorldToWindowTransform() * node.LocalToWorld() * toRig;
    engine::vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (engine::vec2 c : {engine::vec2{r.x, r.y}, engine::vec2{r.x + r.w, r.y}, engine::vec2{r.x, r.y + r.h},
                           engine::vec2{r.x + r.w, r.y + r.h}}) {
        lo = glm::min(lo, toWindow.Apply(c));
        hi = glm::max(hi, toWindow.Apply(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float Area(engine::Rect r) {
    return r.w * r.h;
}

}  // namespace

void Driver::KitchenRules(engine::LayoutCheck& check) const {
    struct Guest {
        const engine::Node* node;
        engine::Rect face, head;
        engine::vec2 bubblePoint;
    };
    struct Bubble {
        const engine::ShownGraphic* plate = nullptr;
        std::vector<const engine::ShownGraphic*> dishes;
    };
    std::vector<Guest> guests;
    std::map<const engine::Node*, Bubble> bubbles;
    std::vector<const engine::ShownGraphic*> hud;
    const engine::Rect screen = app_->GetScreen().Viewport();
    for (const engine::ShownGraphic& g : check.Shown()) {
        if (g.node->Name() == "GusetNeed") bubbles[g.node].plate = &g;
        for (const engine::Node* n = g.node->Parent(); n; n = n->Parent())
            if (n->Name() == "GusetNeed") {
                if (g.type == engine::ShownGraphic::Type::Icon && g.node->Parent()->Name() == "GuestFoodItem")
                    bubbles[n].dishes.push_back(&g);
                break;
            }
        if (g.type != engine::ShownGraphic::Type::Plain && engine::LayoutCheck::PanelOf(*g.node).Name() == "Title" &&
            Area(g.Visible()) < Area(screen) / 4)
            hud.push_back(&g);
    }
    const std::function<void(const engine::Node&)> findGuests = [&](const engine::Node& n) {
        if (!n.ActiveInHierarchy()) return;
        const auto* rig = n.Get<engine::Rig>();
        // A customer counts once seated: one walking in or out passes under the HUD and the bubbles.
        const engine::Node* seat = n.Parent() ? n.Parent()->Parent() : nullptr;
        if (n.Name() == "GuestAnimation" && rig && seat && seat->Name().starts_with("Point")) {
            const engine::Node* point = n.Parent()->Find("FoodNeedPoint");
            const engine::vec2 at =
                point ? app_->GetScreen().WorldToWindow(engine::vec2(point->Position())) : engine::vec2{-1e9f, -1e9f};
            guests.push_back(
                {n.Parent(), AroundBone(*app_, n, *rig, "crown", Face), AroundBone(*app_, n, *rig, "crown", Head), at});
        }
        for (const auto& child : n.Children())
            findGuests(*child);
    };
    for (engine::Scene* scene : app_->Scenes().LiveScenes()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots())
            findGuests(*root);
    }
    const float scale = check.Scale();
    for (const Guest& guest : guests) {
        const engine::Rect head = guest.head.Intersect(screen);
        if (Area(head) <= 0) continue;  // still walking in
        for (const engine::ShownGraphic* h : hud)
            if (Area(h->Visible().Intersect(head)) > 0)
                check.Add(engine::LayoutKind::Kitchen, *guest.node, {head, h->Visible()},
                          "a customer's head under the HUD's " + h->node->Name());
    }
    for (const auto& [node, bubble] : bubbles) {
        if (!bubble.plate) continue;
        const engine::Rect drawn = bubble.plate->Visible();
        // The bubble's own customer is the one whose bubble point is nearest.
        const Guest* own = nullptr;
        float best = 1e18f;
        for (const Guest& guest : guests) {
            const engine::vec2 d = guest.bubblePoint - drawn.Center();
            if (glm::dot(d, d) < best) best = glm::dot(d, d), own = &guest;
        }
        for (const Guest& guest : guests)
            if (&guest != own && Area(drawn.Intersect(guest.face)) > FaceCover * Area(guest.face))
                check.Add(engine::LayoutKind::Kitchen, *node, {drawn, guest.face},
                          "an order bubble over the face of " + guest.node->Path());
        for (const engine::ShownGraphic* h : hud)
            if (Area(h->Visible().Intersect(drawn)) > 0) {
                check.Add(engine::LayoutKind::Kitchen, *node, {drawn, h->Visible()},
                          "an order bubble under the HUD's " + h->node->Name());
                break;
            }
        const engine::Rect outline{drawn.x - DishSpill * scale, drawn.y - DishSpill * scale,
                                   drawn.w + 2 * DishSpill * scale, drawn.h + 2 * DishSpill * scale};
        for (const engine::ShownGraphic* dish : bubble.dishes) {
            const engine::Rect d = dish->ink;
            if (d.x >= outline.x && d.y >= outline.y && d.x + d.w <= outline.x + outline.w &&
                d.y + d.h <= outline.y + outline.h)
                continue;
            check.Add(engine::LayoutKind::Kitchen, *dish->node, {d, drawn}, "a dish sticks out of its order bubble");
        }
    }
}

}  // namespace playtest
