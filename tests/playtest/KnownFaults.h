#pragma once
// Faults the invariants catch that are known and mended apart: a run that meets one goes on, telling it once.

#include "tests/playtest/Invariants.h"

#include <string>

namespace playtest {

/// Whether the broken invariant is one of the known faults (never with PLAYTEST_NO_KNOWN_FAULTS=1, nor for the
/// invariants it lists).
bool KnownFault(const Broken& broken, const std::string& scene);

}  // namespace playtest
