#!/usr/bin/env bash
# Builds the optimised game and starts it; any arguments go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

"$root/scripts/setup.sh"
cmake --preset release >/dev/null
cmake --build --preset release --target stallkeeper -j "${SK_JOBS:-$(nproc)}"
exec "$root/build/release/stallkeeper" "$@"
