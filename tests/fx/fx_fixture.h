#pragma once
// A headless engine on a real in-memory store with the silent audio device, stepped by hand.
#include <gtest/gtest.h>

#include <memory>

#include "app/shared_state.h"
#include "platform/engine.h"
#include "platform/headless_services.h"

namespace sk::test {

class FxTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 120.0f;

    FxTest() {
        reset_shared_state();
        EngineServices s = headless_services(1);
        s.clock = std::make_unique<FixedClock>();
        engine = std::make_unique<Engine>(std::move(s));
    }
    ~FxTest() override {
        engine.reset();
        reset_shared_state();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace sk::test
