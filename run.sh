#!/usr/bin/env bash
# Builds Ladle Lane (installing missing packages first) and starts it. Options go to the game; see --help.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The game alone: test.sh builds the tests.
LADLE_BUILD_TARGET=ladle-lane "$root/tools/setup.sh" "$root/build"
exec "$root/build/ladle-lane" "$@"
