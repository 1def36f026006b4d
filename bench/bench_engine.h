#pragma once
// A headless engine for the benchmarks, on a real in-memory store and the silent audio
// device. `offscreen` makes the headless backend really rasterise each rendered frame.
#include <memory>

#include "platform/engine.h"
#include "platform/headless_services.h"

namespace sk::bench {

inline std::unique_ptr<Engine> make_bench_engine(bool offscreen) {
    EngineServices s = headless_services(7);
    s.backend->set_offscreen(offscreen);
    auto engine = std::make_unique<Engine>(std::move(s));
    engine->set_renders(offscreen);
    return engine;
}

}  // namespace sk::bench
