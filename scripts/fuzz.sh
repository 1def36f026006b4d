#!/usr/bin/env bash
# Fuzzes every input the game takes from outside (the progress file, counter texts, reward
# callbacks, scripts, replays, the command line, the balance file, the stored login date)
# with libFuzzer, under AddressSanitizer and UndefinedBehaviorSanitizer, in a clang build of
# its own (build/fuzz). Each target starts from its seed corpus in fuzz/corpus/NAME; the inputs
# it adds go to build/fuzz/corpus/NAME and failing inputs to build/fuzz/findings/NAME (an
# earlier run's move to NAME.earlier). Prints executions and findings per target; exits
# non-zero on any finding.
#
#   scripts/fuzz.sh [SECONDS] [NAME...]   fuzz each target SECONDS (default 60), all by default
#
# SK_FUZZ_PARALLEL: targets at once (default 3); SK_JOBS: build jobs (default 2). A failing
# input replays with build/fuzz/fuzz/fuzz_NAME FILE; once mended, copy it into fuzz/corpus/NAME.
set -uo pipefail

usage() { sed -n '2,13s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; }

seconds=60
names=()
for arg in "$@"; do
    case "$arg" in
        -h | --help) usage; exit 0 ;;
        *[!0-9]*) names+=("$arg") ;;
        *) seconds="$arg" ;;
    esac
done

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root" || exit 1
if ! command -v clang++ > /dev/null; then
    echo "fuzz.sh: clang++ is not installed; libFuzzer needs it (the seed corpora still run in scripts/test.sh)" >&2
    exit 1
fi
build="$root/build/fuzz"
jobs="${SK_JOBS:-2}"
parallel="${SK_FUZZ_PARALLEL:-3}"

mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSK_SANITIZE=ON -DSK_FUZZ=ON -DSK_BUILD_TESTS=OFF -DSK_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link > "$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
if [[ ${#names[@]} -eq 0 ]]; then
    for dir in "$root"/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
targets=()
for name in "${names[@]}"; do
    [[ -d "$root/fuzz/corpus/$name" ]] || { echo "fuzz.sh: no target '$name' (see fuzz/corpus)" >&2; exit 2; }
    targets+=("fuzz_$name")
done
cmake --build "$build" -j "$jobs" --target "${targets[@]}" || exit 1

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
lsan=""
[[ -f "$root/tests/lsan.supp" ]] && lsan="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export LSAN_OPTIONS="$lsan" UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_one() {
    local name="$1" max_len=4096
    [[ "$name" == store_file ]] && max_len=65536  # a real progress file with its log
    # Findings of an earlier run are kept beside, so this run counts only its own.
    if [[ -n "$(ls -A "$build/findings/$name" 2> /dev/null)" ]]; then
        mkdir -p "$build/findings/$name.earlier" && mv "$build/findings/$name"/* "$build/findings/$name.earlier"/
    fi
    mkdir -p "$build/corpus/$name" "$build/findings/$name" "$build/logs"
    cp -n "$root/fuzz/corpus/$name"/* "$build/corpus/$name"/ 2> /dev/null
    "$build/fuzz/fuzz_$name" "$build/corpus/$name" -max_total_time="$seconds" -timeout=10 -max_len="$max_len" \
        -print_final_stats=1 -artifact_prefix="$build/findings/$name/" > "$build/logs/$name.log" 2>&1
}

started=$SECONDS
running=0
for name in "${names[@]}"; do
    run_one "$name" &
    running=$((running + 1))
    if [[ $running -ge $parallel ]]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

failed=0
printf '\n%-16s %14s %9s\n' target executions findings
for name in "${names[@]}"; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log" | tail -1)
    found=$(find "$build/findings/$name" -type f | wc -l)
    printf '%-16s %14s %9s\n' "$name" "${runs:-?}" "$found"
    [[ "$found" -gt 0 || -z "$runs" ]] && failed=1
done
echo "fuzzed ${#names[@]} targets for ${seconds}s each in $((SECONDS - started))s; logs in $build/logs"
exit "$failed"
