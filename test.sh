#!/usr/bin/env bash
# Builds Ladle Lane with its tests and runs them all through ctest. Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/setup.sh" "$build" ${CMAKE_ARGS:-}
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
