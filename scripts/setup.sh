#!/usr/bin/env bash
# Makes sure the Debian packages that building, testing and running the game need are installed.
# As root it installs what is missing; otherwise it prints the install line and fails.
# Quiet when everything is already there, so the other scripts can call it every time.
set -euo pipefail

required=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libsqlite3-dev libspdlog-dev libfmt-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libfontconfig-dev libx11-dev fonts-noto-cjk gettext
)
# Nice to have: the window run under a virtual X server in scripts/test.sh (xvfb, xauth), faster
# builds (ccache, mold), the launcher check (desktop-file-utils) and the package's library
# dependencies worked out by dpkg-shlibdeps (dpkg-dev).
optional=(xvfb xauth ccache mold desktop-file-utils dpkg-dev)

installed() {
    [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]
}

missing_from() {
    local p
    for p in "$@"; do
        installed "$p" || printf '%s\n' "$p"
    done
}

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "setup: dpkg-query not found; this script knows Debian and its derivatives only." >&2
    echo "setup: install the equivalents of: ${required[*]}" >&2
    exit 1
fi

mapfile -t missing_required < <(missing_from "${required[@]}")
mapfile -t missing_optional < <(missing_from "${optional[@]}")
[[ ${#missing_required[@]} -eq 0 && ${#missing_optional[@]} -eq 0 ]] && exit 0

if [[ "$(id -u)" -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    echo "setup: installing ${missing_required[*]}${missing_optional[*]:+ ${missing_optional[*]}}"
    apt-get update -q >/dev/null
    if [[ ${#missing_required[@]} -gt 0 ]]; then
        apt-get install -y -q --no-install-recommends "${missing_required[@]}"
    fi
    if [[ ${#missing_optional[@]} -gt 0 ]]; then
        apt-get install -y -q --no-install-recommends "${missing_optional[@]}" ||
            echo "setup: could not install ${missing_optional[*]}; the checks that need them are skipped" >&2
    fi
    mapfile -t still_missing < <(missing_from "${required[@]}")
    if [[ ${#still_missing[@]} -gt 0 ]]; then
        echo "setup: still missing after install: ${still_missing[*]}" >&2
        exit 1
    fi
    exit 0
fi

if [[ ${#missing_required[@]} -gt 0 ]]; then
    echo "setup: missing packages. Install them with:" >&2
    echo "sudo apt-get install -y --no-install-recommends ${missing_required[*]}${missing_optional[*]:+ ${missing_optional[*]}}" >&2
    exit 1
fi
echo "setup: optional ${missing_optional[*]} not installed (faster builds and a few checks need them):" >&2
echo "sudo apt-get install -y --no-install-recommends ${missing_optional[*]}" >&2
exit 0
