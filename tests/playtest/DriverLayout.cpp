// The test driver's layout check: after every shot, and in the soak after every burst, the screen is measured by
// the engine's LayoutCheck and by the kitchen's own rules below. A finding at a shot fails the script, for the kinds
// in PLAYTEST_LAYOUT_FAIL (kind names joined by commas, "all" or "none"; by default those the game keeps clear); the
// soak's screens are reported only, unless PLAYTEST_LAYOUT_FAIL is set.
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
#include "kitchen/KitchenLayout.h"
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

/// The kinds a finding of fails a script unless PLAYTEST_LAYOUT_FAIL says otherwise: every kind, since the game
/// keeps them all clear in both languages at 1280x720, 1600x720 and 2400x1080.
constexpr std::string_view DefaultFailing = "ink,fit,frame,popup,overlap,kitchen";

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
        } else if (Fails(f.kind) && failing.empty() && (!shot.empty() || std::getenv("PLAYTEST_LAYOUT_FAIL"))) {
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

const engine::Rect Face{-42, -40, 84, 70};    // around the head's centre, rig units (y up)
const engine::Rect Head{-62, -64, 124, 140};  // the head with its hair or hat
constexpr float SeatedWithin = 4;             // canvas pixels from its seat: a customer no longer walking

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

}  // namespace

void Driver::KitchenRules(engine::LayoutCheck& check) const {
    ladle::KitchenLayout kitchen;
    kitchen.scale = check.Scale();
    std::vector<const engine::Node*> guests, bubbles, hud;  // the nodes of what the rules measure
    std::vector<std::vector<const engine::Node*>> dishes;   // by bubble
    std::map<const engine::Node*, int> bubbleIndex;
    const engine::Rect screen = app_->GetScreen().Viewport();
    // Order bubbles with their dishes, and the HUD's counters.
    for (const engine::ShownGraphic& g : check.Shown()) {
        if (g.node->Name() == "GusetNeed" && !bubbleIndex.contains(g.node)) {
            bubbleIndex[g.node] = static_cast<int>(kitchen.bubbles.size());
            kitchen.bubbles.push_back({g.Visible(), {}});
            bubbles.push_back(g.node);
            dishes.emplace_back();
        }
        if (g.type == engine::ShownGraphic::Type::Icon && g.node->Parent() &&
            g.node->Parent()->Name() == "GuestFoodItem")
            for (const engine::Node* n = g.node->Parent(); n; n = n->Parent())
                if (auto it = bubbleIndex.find(n); it != bubbleIndex.end()) {
                    kitchen.bubbles[it->second].dishes.push_back(g.ink);
                    dishes[it->second].push_back(g.node);
                    break;
                }
        // What flies over the HUD (coins, an energy orb) is on its way, not a counter.
        if (g.type != engine::ShownGraphic::Type::Plain && !g.mover &&
            engine::LayoutCheck::PanelOf(*g.node).Name() == "Title" &&
            g.Visible().w * g.Visible().h < screen.w * screen.h / 4) {
            kitchen.hud.push_back(g.Visible());
            hud.push_back(g.node);
        }
    }
    // Seated customers: one walking to or from its seat passes under the HUD and the bubbles.
    const std::function<void(const engine::Node&)> findGuests = [&](const engine::Node& n) {
        if (!n.ActiveInHierarchy()) return;
        const auto* rig = n.Get<engine::Rig>();
        const engine::Node* seat = n.Parent() ? n.Parent()->Parent() : nullptr;
        const bool seated = seat && seat->Name().starts_with("Point") &&
                            glm::length(engine::vec2(n.Parent()->LocalPosition())) < SeatedWithin;
        if (n.Name() == "GuestAnimation" && rig && seated) {
            const engine::Node* point = n.Parent()->Find("FoodNeedPoint");
            const engine::vec2 at =
                point ? app_->GetScreen().WorldToWindow(engine::vec2(point->Position())) : engine::vec2{-1e9f, -1e9f};
            kitchen.guests.push_back({AroundBone(*app_, n, *rig, "crown", Face),
                                      AroundBone(*app_, n, *rig, "crown", Head).Intersect(screen), at});
            guests.push_back(n.Parent());
        }
        for (const auto& child : n.Children())
            findGuests(*child);
    };
    for (engine::Scene* scene : app_->Scenes().LiveScenes()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots())
            findGuests(*root);
    }
    for (const ladle::KitchenLayout::Finding& f : kitchen.Findings()) {
        const engine::Node* at = f.dish >= 0     ? dishes[f.bubble][f.dish]
                                 : f.bubble >= 0 ? bubbles[f.bubble]
                                                 : guests[f.guest];
        std::string what = f.what;
        if (f.hud >= 0) what += "'s " + hud[f.hud]->Name();
        if (f.guest >= 0 && f.bubble >= 0) what += " (" + guests[f.guest]->Path() + ")";
        check.Add(engine::LayoutKind::Kitchen, *at, f.rects, what);
    }
}

}  // namespace playtest
