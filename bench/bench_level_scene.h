#pragma once
// The synthetic level the engine benchmarks step: a grid of sprites filling one screen, some
// moved every frame by update(), some walking in frame tasks with pauses, box colliders that
// meet and part, ping-pong tweens, repeating scheduled calls, a HUD label rewritten every
// frame and one pointer probe a frame. The scene counts what it does into LevelStats, so a
// benchmark can show that the work really happened.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace sk::bench {

inline constexpr std::array<const char*, 4> kPictures{"title/stall", "ui/button", "ui/panel", "ui/white"};
inline constexpr float kLevelWidth = 17.78f;  // world units, one screen
inline constexpr float kLevelHeight = 10.0f;
inline constexpr float kFrame = 1.0f / 120.0f;

// How many of each thing the level holds. Movers, walkers, tweened and still sprites are all
// among `sprites`; the moving colliders sit on movers, the others on still sprites.
struct LevelCounts {
    int sprites = 60;
    int movers = 10;
    int walkers = 5;
    int colliders = 30;
    int moving_colliders = 5;
    int tweens = 8;
    int calls = 5;

    static LevelCounts times(int density) {
        LevelCounts c;
        c.sprites *= density;
        c.movers *= density;
        c.walkers *= density;
        c.colliders *= density;
        c.moving_colliders *= density;
        c.tweens *= density;
        c.calls *= density;
        return c;
    }
};

struct LevelStats {
    std::uint64_t overlaps = 0;    // on_overlap calls
    std::uint64_t partings = 0;    // on_overlap_end calls
    std::uint64_t calls = 0;       // scheduled calls fired
    std::uint64_t walk_steps = 0;  // frames a walker moved
    std::uint64_t hits = 0;        // pointer probes that hit something
};

enum class SceneParts { Full, SpritesOnly };

// Slides along x around its home, every frame, from update().
class Mover final : public Component {
public:
    Vec3 home;
    float amplitude = 1, speed = 2, phase = 0;
    void update() override {
        const float t = static_cast<float>(engine().time().time);
        game_object().set_local_position({home.x + amplitude * std::sin(phase + speed * t), home.y, home.z});
    }
};

// Pauses, walks to the other end of its beat a frame at a time, pauses again, walks back.
class Walker final : public Component {
public:
    Walker(float beat, float pause, LevelStats& stats) : beat_(beat), pause_(pause), stats_(stats) {}
    void start() override { start_task("Walk", walk()); }

private:
    Task walk() {
        const Vec3 home = game_object().local_position();
        float direction = 1;
        for (;;) {
            co_await wait_seconds(pause_);
            const float goal = home.x + direction * beat_;
            for (;;) {
                Vec3 p = game_object().local_position();
                const float left = goal - p.x;
                const float stride = kWalkSpeed * engine().time().delta;
                if (std::abs(left) <= stride) {
                    p.x = goal;
                    game_object().set_local_position(p);
                    break;
                }
                p.x += left > 0 ? stride : -stride;
                game_object().set_local_position(p);
                ++stats_.walk_steps;
                co_await next_frame();
            }
            direction = -direction;
        }
    }
    static constexpr float kWalkSpeed = 1.5f;  // units a second
    float beat_, pause_;
    LevelStats& stats_;
};

class OverlapCounter final : public Component {
public:
    explicit OverlapCounter(LevelStats& stats) : stats_(stats) {}
    void on_overlap(BoxCollider&) override { ++stats_.overlaps; }
    void on_overlap_end(BoxCollider&) override { ++stats_.partings; }

private:
    LevelStats& stats_;
};

// A repeating call by name, as the game's spawners and timers use them.
class Ticker final : public Component {
public:
    Ticker(double first, LevelStats& stats) : first_(first), stats_(stats) {}
    void start() override { invoke_repeating("Tick", first_, 0.25); }
    void Tick() { ++stats_.calls; }
    std::span<const InvokeBinding> invoke_table() const override {
        static constexpr InvokeBinding table[] = {SK_INVOKABLE(Ticker, Tick)};
        return table;
    }

private:
    double first_;
    LevelStats& stats_;
};

// Writes the frame number into a label every frame, reusing one buffer; the label keeps
// its string's capacity, so a steady frame does not allocate.
class FrameLabelWriter final : public Component {
public:
    void awake() override { label_ = game_object().get<Label>(); }
    void update() override {
        static constexpr std::string_view kPrefix = "Plates served this shift: ";
        std::array<char, 64> text{};
        std::copy(kPrefix.begin(), kPrefix.end(), text.begin());
        const auto end = std::to_chars(text.data() + kPrefix.size(), text.data() + text.size(), engine().time().frame);
        label_->set_text({text.data(), static_cast<std::size_t>(end.ptr - text.data())});
    }

private:
    Label* label_ = nullptr;
};

// One hit test a frame at a point that wanders over the screen.
class PointerProbe final : public Component {
public:
    explicit PointerProbe(LevelStats& stats) : stats_(stats) {}
    void update() override {
        const std::uint64_t f = engine().time().frame;
        const Vec2 p{static_cast<float>((f * 37) % 1920), static_cast<float>((f * 23) % 1080)};
        if (engine().input().hit_test(p)) ++stats_.hits;
    }

private:
    LevelStats& stats_;
};

namespace detail {

// Role j of n lands in grid cell (j * 37) mod n, which spreads each role over the screen.
inline int cell_of(int role_index, int n) { return static_cast<int>((static_cast<long long>(role_index) * 37) % n); }

inline void build_hud(Engine& engine, LevelStats& stats) {
    GameObject& hud = engine.create("Hud");
    hud.canvas_root = true;
    hud.add<PointerProbe>(stats);
    GameObject& label = engine.create("FrameLabel", &hud);
    label.set_local_position({-560, 480, 0});
    label.add<RectTransform>().size = {720, 64};
    label.add<Label>().font_px = 40;
    label.add<FrameLabelWriter>();
    GameObject& pause = engine.create("PauseButton", &hud);
    pause.set_local_position({860, 440, 0});
    pause.add<RectTransform>().size = {120, 120};
    pause.add<Image>().set_picture("ui/button");
    pause.add<Button>();
}

}  // namespace detail

// Builds the level into `engine` (its own scene roots; nothing else is touched). Every role
// is placed on a grid cell that fills the screen; `stats` must outlive the engine's objects.
inline void build_level(Engine& engine, const LevelCounts& n, LevelStats& stats, SceneParts parts) {
    Engine::BuildScope scope(engine);
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n.sprites) * kLevelWidth / kLevelHeight)));
    const int rows = (n.sprites + cols - 1) / cols;
    const float cw = kLevelWidth / static_cast<float>(cols), ch = kLevelHeight / static_cast<float>(rows);
    const Vec2 size{cw * 0.8f, ch * 0.8f};  // gaps between cells: still colliders never touch

    GameObject& world = engine.create("Level");
    // Role ranges in sprite order: movers, walkers, tweened, still with collider, tickers, rest.
    const int walkers_from = n.movers;
    const int tweens_from = walkers_from + n.walkers;
    const int still_colliders_from = tweens_from + n.tweens;
    const int tickers_from = still_colliders_from + (n.colliders - n.moving_colliders);
    for (int j = 0; j < n.sprites; ++j) {
        const int cell = detail::cell_of(j, n.sprites);
        const Vec3 home{-kLevelWidth / 2 + (static_cast<float>(cell % cols) + 0.5f) * cw,
                        -kLevelHeight / 2 + (static_cast<float>(cell / cols) + 0.5f) * ch, 0};
        GameObject& o = engine.create("Sprite" + std::to_string(j), &world);
        o.set_local_position(home);
        auto& sprite = o.add<SpriteRenderer>(kPictures[static_cast<std::size_t>(j) % kPictures.size()]);
        sprite.size = size;
        sprite.order = j % 3;
        if (parts == SceneParts::SpritesOnly) continue;

        const bool collider = j < n.moving_colliders || (j >= still_colliders_from && j < tickers_from);
        if (collider) {
            o.add<BoxCollider>().size = size;
            o.add<OverlapCounter>(stats);
        }
        if (j < walkers_from) {
            auto& m = o.add<Mover>();
            m.home = home;
            m.amplitude = 2.5f * cw;  // crosses its neighbours, so overlaps begin and end
            m.speed = 1.5f + 0.1f * static_cast<float>(j % 10);
            m.phase = 0.7f * static_cast<float>(j);
        } else if (j < tweens_from) {
            o.add<Walker>(1.5f * cw, 0.3f + 0.1f * static_cast<float>(j % 4), stats);
        } else if (j < still_colliders_from) {
            auto& t = o.add<Tween>();
            t.kind = Tween::Kind::Scale;
            t.style = Tween::Style::PingPong;
            t.ease = Tween::Ease::EaseInOut;
            t.from = {1, 1, 1};
            t.to = {1.15f, 1.15f, 1};
            t.duration = 0.5f + 0.1f * static_cast<float>(j % 5);
            t.play_forward();
        } else if (j >= tickers_from && j < tickers_from + n.calls) {
            o.add<Ticker>(0.05 * static_cast<double>(j - tickers_from) + 0.1, stats);
        }
    }
    if (parts == SceneParts::Full) detail::build_hud(engine, stats);
}

}  // namespace sk::bench
