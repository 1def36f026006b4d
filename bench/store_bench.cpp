// Cost of the progress store on the frame loop: cached reads, one write to a real file, a
// frame that writes ten keys, a checkpoint, and a currency update through the scrambler.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/progress/Currency.h"
#include "platform/random.h"
#include "core/progress/EncryptionHandler64.h"
#include "platform/store/sqlite_pref_store.h"

namespace {

// Owns a temporary directory for one benchmark run. Declare it before the store: locals are
// destroyed in reverse order, so the store goes first and the directory is removed after it.
class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string, and path_ is set only once the directory exists.
        std::string pattern = (std::filesystem::temp_directory_path() / "sk-store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file() const { return (path_ / "progress.db").string(); }

private:
    std::filesystem::path path_;
};

// Gives distinct keys with a running suffix: a count of 3 yields CustomerServed0, CustomerServed1
// and CustomerServed2.
std::vector<std::string> key_names(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("CustomerServed" + std::to_string(i));
    return keys;
}

void BM_GetIntFromCache(benchmark::State& state) {
    BenchFolder folder;
    auto opened = sk::open_pref_store(folder.file(), false);
    const auto keys = key_names(300);
    for (std::size_t i = 0; i < keys.size(); ++i) opened.store->set_int(keys[i], static_cast<int>(i));
    // The view points into keys, which must stay alive and unchanged while the loop runs. The
    // value stored under this key is 123.
    const std::string_view key = keys[123];
    for (auto _ : state) benchmark::DoNotOptimize(opened.store->get_int(key));
}
BENCHMARK(BM_GetIntFromCache);

void BM_SetIntToFile(benchmark::State& state) {
    BenchFolder folder;
    auto opened = sk::open_pref_store(folder.file(), false);
    int value = 0;
    for (auto _ : state) opened.store->set_int("CustomerServed", ++value);
    // Checked after the loop, so a store that stopped writing reports an error instead of a
    // misleading time.
    if (!opened.store->writable()) state.SkipWithError("store stopped taking writes");
}
BENCHMARK(BM_SetIntToFile);

void BM_FrameWritingTenKeys(benchmark::State& state) {
    BenchFolder folder;
    auto opened = sk::open_pref_store(folder.file(), false);
    const auto keys = key_names(10);
    int value = 0;
    // Timed by hand besides the library's own timing, because the slowest single frame is wanted
    // as well as the mean.
    double total_us = 0;
    double max_us = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ++value;
        for (const auto& key : keys) opened.store->set_int(key, value);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        total_us += us;
        max_us = std::max(max_us, us);
    }
    state.counters["mean_us"] = total_us / static_cast<double>(state.iterations());
    state.counters["max_us"] = max_us;
}
// 300 frames stay below the automatic checkpoint, as play between two quiet moments does.
BENCHMARK(BM_FrameWritingTenKeys)->Iterations(300)->Repetitions(5);

// The stall the game takes at a quiet moment (background, quit, loading screen).
void BM_CheckpointAfterThousandWrites(benchmark::State& state) {
    BenchFolder folder;
    auto opened = sk::open_pref_store(folder.file(), false);
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The value keeps counting across iterations, 1 to 1000, then 1001 to 2000, so no write
        // repeats the one before it.
        for (int i = 0; i < 1000; ++i) opened.store->set_int("CustomerServed", ++value);
        state.ResumeTiming();
        opened.store->checkpoint();
    }
}
// The count is fixed because the library would otherwise choose it from timed work alone, and the
// untimed writes could make the run very long.
BENCHMARK(BM_CheckpointAfterThousandWrites)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SetAndGetGoldsInMemory(benchmark::State& state) {
    // SQLite's in-memory database needs no folder and keeps disk cost out of the figure.
    auto opened = sk::open_pref_store(":memory:", false);
    sk::Random random(1);
    int value = 0;
    for (auto _ : state) {
        sk::set_golds(*opened.store, ++value, random);
        benchmark::DoNotOptimize(sk::golds(*opened.store));
    }
}
BENCHMARK(BM_SetAndGetGoldsInMemory);

// A counter text of fifty megabytes of table letters, as a damaged or edited file may hold.
void BM_DecryptFiftyMegabyteCounter(benchmark::State& state) {
    const std::string letter(sk::EncryptionHandler64::encryptedStringCorrespondingToInt[1]);
    const std::string text = "abc-" + std::string(50u << 20, letter[0]) + "-d-e";
    for (auto _ : state) benchmark::DoNotOptimize(sk::EncryptionHandler64::Decrypt(text));
}
BENCHMARK(BM_DecryptFiftyMegabyteCounter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
