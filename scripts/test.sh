#!/usr/bin/env bash
# Builds and runs every check of the game: the test suites in the debug build, a short headless
# run of the game that must leave a screenshot behind (and a window run under a virtual X server
# when one is installed), the same suites under AddressSanitizer and UndefinedBehaviorSanitizer,
# a headless run of the optimised build, and its Debian package (its dependencies, a simulated
# apt-get install) unpacked into a temporary root with the installed game run from there. Exits non-zero if anything fails. Needs no display
# and no sound card.
#
#   scripts/test.sh           everything (what CI runs), and the optimised game of scripts/play.sh
#   scripts/test.sh --quick   debug build, its tests and the game runs; no sanitizer, release or package
#
# SK_JOBS sets the build and test parallelism (default: the machine's cores). Each step's heading
# shows the wall time so far and that of the step before it.
set -uo pipefail

usage() { sed -n '2,13s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; }

quick=0
for arg in "$@"; do
    case "$arg" in
        --quick) quick=1 ;;
        -h | --help) usage; exit 0 ;;
        *) echo "test.sh: unknown option '$arg' (try --help)" >&2; exit 2 ;;
    esac
done

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root" || exit 1
started=$SECONDS
jobs="${SK_JOBS:-$(nproc)}"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/stallkeeper-test.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

# No sound card and no display: SDL's dummy drivers everywhere unless a step says otherwise.
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

passed=0
failed=0
report=()

step_started=$SECONDS
note() {
    printf '\n=== %s  (%ds since start, previous step %ds)\n' "$*" $((SECONDS - started)) $((SECONDS - step_started))
    step_started=$SECONDS
}
fail() { failed=$((failed + 1)); report+=("$1 FAILED"); }

# Adds the counts of ctest's closing line ("95% tests passed, 1 tests failed out of 20");
# a run that failed without one (a crash of ctest itself, a failed discovery) counts as a failure.
count_ctest() {
    local label=$1 log=$2 rc=$3 line total bad
    line="$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)"
    if [[ -z "$line" ]]; then
        fail "$label tests (ctest exit $rc, no result line)"
        return
    fi
    bad="$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")"
    total="$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")"
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    report+=("$label $((total - bad))/$total")
    if [[ $rc -ne 0 && $bad -eq 0 ]]; then fail "$label ctest (exit $rc)"; fi
}

# Configures and builds a preset, then runs its tests; every failure is counted, none stops the run.
# A suite whose program did not build shows up in ctest as a failed "..._NOT_BUILT" test.
suite() {
    local preset=$1 log="$tmp/ctest-$1.log"
    note "$preset: configure and build"
    if ! cmake --preset "$preset"; then
        fail "$preset configure"
        return 1
    fi
    # Keep going past a broken target, so the suites that did build still run and report.
    if ! cmake --build --preset "$preset" -j "$jobs" -- -k 0; then
        fail "$preset build"
    fi
    note "$preset: tests"
    ctest --preset "$preset" -j "$jobs" --output-on-failure --no-tests=error --timeout 900 2>&1 | tee "$log"
    count_ctest "$preset" "$log" "${PIPESTATUS[0]}"
}

# A PNG of at least min_bytes whose first eight bytes are the PNG signature.
check_png() {
    local file=$1 min_bytes=$2 size signature
    [[ -f "$file" ]] || { echo "no file $file" >&2; return 1; }
    size="$(stat -c %s "$file")"
    signature="$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')"
    if [[ "$signature" != "89504e470d0a1a0a" ]]; then
        echo "$file is not a PNG (starts with $signature)" >&2
        return 1
    fi
    if ((size < min_bytes)); then
        echo "$file is only $size bytes" >&2
        return 1
    fi
    echo "$file: PNG, $size bytes"
}

# Runs the built game for a couple of seconds and checks the screenshot it leaves.
game_run() {
    local label=$1 shot=$2
    shift 2
    note "$label: $*"
    if ! timeout 300 "$@"; then
        echo "$label: the game exited with an error" >&2
        fail "$label"
        return
    fi
    if check_png "$shot" 4096; then
        passed=$((passed + 1))
        report+=("$label ok")
    else
        fail "$label"
    fi
}

# What the package promises a clean machine: the libraries and the CJK font the game needs are
# declared, and apt can install it (a simulation: nothing is installed).
package_checks() {
    local deb=$1 depends want bad=0
    depends="$(dpkg-deb --field "$deb" Depends)"
    for want in libsdl2-2.0-0 libsdl2-image libsdl2-ttf libsdl2-mixer libsqlite3 libfontconfig fonts-noto-cjk; do
        [[ "$depends" == *"$want"* ]] || { echo "package: Depends names no $want" >&2; bad=1; }
    done
    if [[ $bad -eq 0 ]]; then passed=$((passed + 1)); else fail "package dependencies"; fi
    if command -v apt-get >/dev/null 2>&1; then
        if apt-get install --simulate --no-install-recommends "$deb" >"$tmp/apt-simulate.log" 2>&1; then
            passed=$((passed + 1))
            report+=("apt-get would install it")
        else
            cat "$tmp/apt-simulate.log"
            fail "apt-get install (simulated)"
        fi
    fi
}

# The game as a player gets it: the Debian package of the release build (or, where there is no
# dpkg-deb, `cmake --install`) unpacked into a temporary root, checked for its files and its
# version, and run from there for two seconds, away from the source tree.
installed_checks() {
    local dest="$tmp/root" deb="" want_version
    note "package: the installed game"
    if ! cmake --build --preset release --target stallkeeper icons -j "$jobs" >"$tmp/package-build.log" 2>&1; then
        tail -n 30 "$tmp/package-build.log"
        fail "package build"
        return
    fi
    want_version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)"
    if command -v dpkg-deb >/dev/null 2>&1; then
        if ! cpack --config build/release/CPackConfig.cmake -B "$tmp/package" >"$tmp/cpack.log" 2>&1; then
            cat "$tmp/cpack.log"
            fail "package (cpack)"
            return
        fi
        deb="$(ls "$tmp"/package/stallkeeper_*.deb 2>/dev/null | head -n 1)"
        [[ -n "$deb" ]] || { fail "package (no .deb)"; return; }
        dpkg-deb --field "$deb" Package Version Architecture Depends
        want_version="$(dpkg-deb --field "$deb" Version)"
        dpkg-deb -x "$deb" "$dest"
        report+=("package $(basename "$deb")")
        package_checks "$deb"
    else
        DESTDIR="$dest" cmake --install build/release --prefix /usr >/dev/null
        report+=("cmake --install (no dpkg-deb, no package)")
    fi

    local missing=0 f
    for f in usr/bin/stallkeeper usr/share/stallkeeper/content/balance.json usr/share/stallkeeper/locale/en.mo \
        usr/share/applications/stallkeeper.desktop \
        usr/share/icons/hicolor/scalable/apps/stallkeeper.svg usr/share/icons/hicolor/256x256/apps/stallkeeper.png; do
        [[ -e "$dest/$f" ]] || { echo "installed: $f is missing" >&2; missing=1; }
    done
    local pictures_src pictures_dest
    pictures_src="$(find assets -type f | wc -l)"
    pictures_dest="$(find "$dest/usr/share/stallkeeper/assets" -type f 2>/dev/null | wc -l)"
    [[ "$pictures_src" -eq "$pictures_dest" ]] ||
        { echo "installed: $pictures_dest asset files, the tree has $pictures_src" >&2; missing=1; }
    if [[ $missing -eq 0 ]]; then passed=$((passed + 1)); report+=("installed files ok"); else fail "installed files"; fi

    local version
    version="$("$dest/usr/bin/stallkeeper" --version 2>&1)"
    if [[ "$version" == "stallkeeper $want_version" ]]; then
        passed=$((passed + 1))
    else
        echo "installed --version printed '$version', the package is $want_version" >&2
        fail "installed --version"
    fi

    if command -v desktop-file-validate >/dev/null 2>&1; then
        if desktop-file-validate "$dest/usr/share/applications/stallkeeper.desktop"; then
            passed=$((passed + 1))
            report+=("launcher valid")
        else
            fail "desktop-file-validate"
        fi
    else
        report+=("launcher check skipped (no desktop-file-validate)")
    fi

    # From another folder and without STALLKEEPER_ASSETS: the pictures and the balance data must
    # come from the installed share folder.
    game_run "installed run" "$tmp/installed.png" \
        env -u STALLKEEPER_ASSETS -C "$tmp" "$dest/usr/bin/stallkeeper" --headless --fresh --seconds 2 \
        --screenshot "$tmp/installed.png"
    # The English texts too come from there.
    game_run "installed run in English" "$tmp/installed-en.png" \
        env -u STALLKEEPER_ASSETS -C "$tmp" "$dest/usr/bin/stallkeeper" --headless --fresh --lang en --seconds 1 \
        --screenshot "$tmp/installed-en.png"
}

"$root/scripts/setup.sh" || { echo "test.sh: setup failed" >&2; exit 1; }

suite debug
# After a failed build an old program may still lie there: run the game only if it is up to date.
if cmake --build --preset debug --target stallkeeper -j "$jobs" >"$tmp/debug-game.log" 2>&1; then
    game_run "headless run" "$tmp/shot.png" \
        build/debug/stallkeeper --headless --fresh --seconds 2 --screenshot "$tmp/shot.png"
    if command -v xvfb-run >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1; then
        game_run "window run" "$tmp/window.png" \
            env SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x720x24" \
            build/debug/stallkeeper --fresh --seconds 2 --screenshot "$tmp/window.png"
    else
        report+=("window run skipped (no xvfb-run)")
    fi
else
    tail -n 30 "$tmp/debug-game.log"
    fail "game runs (stallkeeper does not build)"
fi

if [[ $quick -eq 0 ]]; then
    # Leaks end a test; the first undefined behaviour ends it with a stack trace. Leaks inside
    # system libraries that the game cannot free are listed in tests/lsan.supp.
    lsan=""
    [[ -f "$root/tests/lsan.supp" ]] && lsan="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS="$lsan" suite asan

    # The optimised program that scripts/play.sh starts: the optimiser warns about other things.
    note "release: the game scripts/play.sh starts"
    if cmake --preset release >/dev/null && cmake --build --preset release --target stallkeeper -j "$jobs"; then
        game_run "release run" "$tmp/release.png" \
            build/release/stallkeeper --headless --fresh --seconds 2 --screenshot "$tmp/release.png"
    else
        fail "release build"
    fi
    installed_checks
fi
note "done"

wall=$((SECONDS - started))
summary="$(printf '%s, ' "${report[@]}")"
summary="${summary%, }"
echo
if [[ $failed -eq 0 ]]; then
    echo "test.sh: all checks passed ($summary) in $((wall / 60))m$((wall % 60))s wall time"
else
    echo "test.sh: FAILURES ($summary) in $((wall / 60))m$((wall % 60))s wall time"
fi
echo "checks: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
