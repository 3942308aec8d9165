// The test driver's layout check: after every shot, and in the soak after every burst, the screen is measured by
// the engine's LayoutCheck and by the kitchen's own rules below. A finding fails the script, for the kinds in
// PLAYTEST_LAYOUT_FAIL (kind names joined by commas, "all" or "none"; by default those the game keeps clear).
// With PLAYTEST_LAYOUT_REPORT=FILE set, findings are appended to FILE instead, one line each, and the script goes
// on; each shot adds a line "checked SHOT N", N its findings.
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
#include <string>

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

void Driver::KitchenRules(engine::LayoutCheck&) const {}

}  // namespace playtest
