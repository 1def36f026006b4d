#pragma once
// A headless engine with a scripted host, a real in-memory store and the log captured, for
// driving the host bridge from a test.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "host/AdMander.h"
#include "host/ScriptedHost.h"
#include "platform/engine.h"
#include "platform/headless_services.h"

namespace sk::test {

// Keeps the log's recent lines so a test can look for a message.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) { clear(); }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines holding `text`, since the last clear.
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& line : sink_->last_formatted())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    bool has(const std::string& text) const { return count(text) > 0; }
    void clear() {
        sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
        auto logger = std::make_shared<spdlog::logger>("host-test", sink_);
        logger->set_level(spdlog::level::debug);
        spdlog::set_default_logger(logger);
    }
    std::string all() const {
        std::string out;
        for (const auto& line : sink_->last_formatted()) out += line;
        return out;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

inline EngineServices headless_services(std::unique_ptr<Host> host) {
    EngineServices s = sk::headless_services(11);
    s.clock = std::make_unique<FixedClock>();
    s.host = std::move(host);
    return s;
}

class HostTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 120.0f;

    HostTest() {
        reset_shared_state();
        auto scripted = std::make_unique<ScriptedHost>();
        host = scripted.get();
        engine = std::make_unique<Engine>(headless_services(std::move(scripted)));
    }
    ~HostTest() override {
        engine.reset();
        reset_shared_state();
    }

    // A bridge object built the way a scene builds it: fields set before it wakes.
    AdMander& make_bridge(const std::string& name = "AdMander", bool cheating = false) {
        Engine::BuildScope scope(*engine);
        AdMander& b = engine->create(name).add<AdMander>();
        b.cheating = cheating;
        b.openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        return b;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }

    LogCapture logs;  // before the engine, so the engine's teardown still logs into it
    ScriptedHost* host = nullptr;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> opened;  // pages the bridge asked to open
};

}  // namespace sk::test
