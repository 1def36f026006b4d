#!/usr/bin/env bash
# Builds the optimised game and its icons and packs them into a Debian package with CPack:
# build/package/stallkeeper_<version>_<arch>.deb, whose path is the last line printed.
# Install it with: sudo apt-get install ./build/package/stallkeeper_<version>_<arch>.deb
#
# SK_JOBS sets the build parallelism (default: the machine's cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

"$root/scripts/setup.sh"
jobs="${SK_JOBS:-$(nproc)}"
cmake --preset release >/dev/null
cmake --build --preset release --target stallkeeper icons -j "$jobs"
rm -rf build/package
cpack --config build/release/CPackConfig.cmake -B build/package >build/package.log 2>&1 || {
    cat build/package.log >&2
    exit 1
}
deb="$(ls build/package/stallkeeper_*.deb)"
dpkg-deb --field "$deb" Package Version Architecture Depends
echo "$root/$deb"
