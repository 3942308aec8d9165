#!/usr/bin/env bash
# Builds Ladle Lane (installing missing packages first) and starts it. Options go to the game; see --help.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/tools/setup.sh" "$root/build"
exec "$root/build/ladle-lane" "$@"
