#include "tests/playtest/KnownFaults.h"

#include <cstdlib>
#include <vector>

namespace playtest {

namespace {

struct Known {
    const char* invariant;
    const char* scene;               // "" any scene
    std::vector<const char*> paths;  // each must be among the broken invariant's nodes
};

// KNOWN FAULTS, mended on their own branches: remove each entry as its mend comes in.
const std::vector<Known> KnownFaults = {
    // Two customers on one seat while another is empty: the leaving customer's seat goes on a refilled free list.
    {"seat-shared", "", {}},
    {"seat-taken", "", {}},
    // The booster offer opens under the lose panel after quick restart's Close.
    {"opened-under", "", {"BuyPropPanel", "GameLosePanel"}},
    {"mask-place", "", {"GameLosePanel", "BuyPropPanel"}},
    // The hint finger over the pause panel and over "Leave the level?".
    {"drawn-above", "", {"TipsHand", "PauseGamePanel"}},
    {"drawn-above", "", {"TipsHand", "GameExitPanel"}},
};

}  // namespace

bool KnownFault(const Broken& broken, const std::string& scene) {
    // PLAYTEST_NO_KNOWN_FAULTS=1 fails on these too, to see them caught; a list of invariants ("a,b") on those.
    if (const char* off = std::getenv("PLAYTEST_NO_KNOWN_FAULTS"); off && *off) {
        const std::string list = std::string(",") + off + ",";
        if (list == ",1," || list.find("," + broken.invariant + ",") != std::string::npos) return false;
    }
    for (const Known& known : KnownFaults) {
        if (broken.invariant != known.invariant) continue;
        if (*known.scene && scene != known.scene) continue;
        bool all = true;
        for (const char* path : known.paths)
            all = all && broken.paths.find(path) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace playtest
