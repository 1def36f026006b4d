#pragma once
// A headless engine for the benchmarks, on a real in-memory store and the silent audio
// device. `offscreen` makes the headless backend really rasterise each rendered frame.
#include <memory>

#include "platform/engine.h"
#include "platform/store/sqlite_pref_store.h"

namespace sk::bench {

inline std::unique_ptr<Engine> make_bench_engine(bool offscreen) {
    EngineServices s;
    BackendOptions b;
    b.headless = true;
    b.asset_dir = default_asset_dir();
    s.backend = make_backend(b);
    s.backend->set_offscreen(offscreen);
    s.audio = make_audio_device(false);
    s.store = open_pref_store(":memory:", false).store;
    s.seed = 7;
    auto engine = std::make_unique<Engine>(std::move(s));
    engine->set_renders(offscreen);
    return engine;
}

}  // namespace sk::bench
