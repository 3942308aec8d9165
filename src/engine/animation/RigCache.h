#pragma once
// The rig files that have been loaded. Rig data is small and rigs hold it across scenes, so it is kept for
// the whole run.

#include "engine/animation/RigData.h"
#include "engine/io/Assets.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

struct Assets::RigCache {
    /// A loaded rig, or null for one that is missing or malformed (remembered, so it is reported once).
    std::map<std::string, std::unique_ptr<RigData>, std::less<>> rigs;
    /// The rigs being read, to catch a rig that extends itself.
    std::set<std::string, std::less<>> loading;

    void Release() {}
};

}  // namespace engine
