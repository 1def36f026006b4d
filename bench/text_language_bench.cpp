// What looking a shown text up in the player's language costs: a label whose text is set every
// frame (a count-up, a timer) in English and in Chinese, and the heap allocations it takes once
// its room is there (none may happen in a steady frame).
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "bench/bench_allocations.h"
#include "platform/shown_text.h"
#include "platform/text_language.h"

namespace {

// argument: 0 Chinese, 1 English
void BM_CountUpTextSetEveryFrame(benchmark::State& state) {
    sk::set_language(state.range(0) == 1 ? sk::Language::English : sk::Language::Chinese);
    if (state.range(0) == 1 && sk::translated("成功的一天!") == "成功的一天!") {
        state.SkipWithError("no English catalogue beside the program");
        return;
    }
    sk::ShownText text;
    // The texts of a count-up from 0 to 9999, made before timing as the game's own are.
    std::vector<std::string> sources;
    for (int i = 0; i < 10000; i += 7) sources.push_back(fmt::format("关卡获得：{}金币", i));
    text.set(sources.back());  // the room for the longest
    std::size_t i = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        sk::bench::AllocationCount count;
        text.set(sources[i]);
        benchmark::DoNotOptimize(text.shown().data());
        allocations += count.taken();
        i = (i + 1) % sources.size();
    }
    state.counters["allocs_per_set"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetLabel(text.shown());
    sk::set_language(sk::Language::Chinese);
}
BENCHMARK(BM_CountUpTextSetEveryFrame)->Arg(0)->Arg(1);

// A timer's "01:59": plain figures, never looked up.
void BM_TimerTextSetEveryFrame(benchmark::State& state) {
    sk::set_language(sk::Language::English);
    sk::ShownText text;
    const std::string a = "01:59", b = "01:58";
    bool flip = false;
    for (auto _ : state) {
        text.set(flip ? a : b);
        benchmark::DoNotOptimize(text.shown().data());
        flip = !flip;
    }
    sk::set_language(sk::Language::Chinese);
}
BENCHMARK(BM_TimerTextSetEveryFrame);

}  // namespace

BENCHMARK_MAIN();
