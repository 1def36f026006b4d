#pragma once
// Shared bits for the drawing tests: where the test pictures are, a log catcher, and
// pixel reads from a software surface.
#include <SDL.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace sk::test {

inline std::string data_dir() { return SK_SOURCE_DIR "/tests/gfx/data"; }

// Routes the default logger into memory for the life of the object.
class LogCatcher {
public:
    LogCatcher()
        : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)), previous_(spdlog::default_logger()) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("caught", sink_));
    }
    ~LogCatcher() { spdlog::set_default_logger(previous_); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    int count_containing(const std::string& needle) const {
        int n = 0;
        for (const auto& line : sink_->last_formatted()) n += line.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

struct Pixel {
    Uint8 r = 0, g = 0, b = 0, a = 0;
};

inline Pixel pixel_at(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    SDL_memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Pixel p;
    SDL_GetRGBA(value, s->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

inline bool near(Pixel p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

}  // namespace sk::test
