#pragma once
// The engine context: it owns the object tree, time, scheduled calls, tasks, physics,
// pointer input, scenes and templates, and reaches the backend, audio, store, clock, random
// source and host. Game code reaches it through `Component::engine()`.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/frame_order.h"
#include "platform/game_object.h"
#include "platform/gfx/backend.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/invoker.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/shown_list.h"
#include "platform/store/pref_store.h"
#include "platform/task_runner.h"
#include "platform/time.h"

namespace sk {

using SceneBuilder = std::function<void(Engine&)>;
using TemplateBuilder = std::function<GameObject*(Engine&, GameObject* parent)>;

struct EngineServices {
    std::unique_ptr<Backend> backend;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Host> host;
    std::uint64_t seed = 1;
};

class Engine {
public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of `unscaled_delta` real seconds, in the order of frame_order.h.
    void step(float unscaled_delta);

    // Objects. Created active, under `parent` (or as a scene root).
    GameObject& create(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject& object);                   // at the end of the frame
    void destroy(GameObject& object, double seconds);   // after scaled seconds
    bool alive(ObjectHandle h) const;
    GameObject* resolve(ObjectHandle h) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    // "Root/Child/..." from a root, or a unique object name anywhere in the tree.
    GameObject* find(std::string_view path_or_name) const;

    // While a build scope is open, new objects wait; when the outermost scope closes they
    // are activated together (awake and on_enable with every field already set).
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : e_(e) { ++e_.build_depth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& e_;
    };

    // Scenes and templates.
    void register_scene(int index, std::string name, SceneBuilder builder);
    void register_template(std::string name, TemplateBuilder builder);
    bool has_template(std::string_view name) const;
    std::vector<std::string> template_names() const;  // sorted
    void load_scene(std::string_view name);
    void load_scene(int index);
    void reload_scene();
    int scene_index() const { return scene_index_; }
    const std::string& scene_name() const { return scene_name_; }
    bool scene_load_pending() const { return pending_scene_ >= 0; }
    // Builds the template under `parent` with local position zero and scale one.
    // A missing template is logged and gives nullptr.
    GameObject* instantiate(std::string_view name, GameObject* parent);

    // Time.
    const FrameTime& time() const { return time_; }
    void set_time_scale(float s) { time_.time_scale = s < 0 ? 0 : s; }
    void set_target_fps(int fps) { time_.target_fps = fps > 0 ? fps : 120; }

    // Services.
    Backend& backend() { return *services_.backend; }
    AudioDevice& audio() { return *services_.audio; }
    PrefStore& store() { return *services_.store; }
    const Clock& clock() const { return *services_.clock; }
    Host& host() { return *services_.host; }
    void set_host(std::unique_ptr<Host> host);
    Random& random() { return random_; }
    Input& input() { return input_; }
    Physics& physics() { return physics_; }
    Camera& camera() { return camera_; }
    TaskRunner& tasks() { return tasks_; }
    Invoker& invoker() { return invoker_; }

    // Named sound clips loaded into the audio device (the game's sound bank fills this).
    void register_clip(std::string name, ClipId id) { clips_[std::move(name)] = id; }
    ClipId clip(std::string_view name) const;

    // Host callbacks are handed to this function between frames.
    std::function<void(const HostCallback&)> host_callback_handler;
    // Tests watch the phases go by.
    std::function<void(FramePhase)> phase_observer;
    // Sees each platform event of the frame, polled or injected, in the Input phase before it
    // is handled (input recording listens here).
    std::function<void(const PlatformEvent&)> event_observer;

    // Drawing: builds the frame's draw list (screenshots and the window both use it).
    const DrawList& build_draw_list();
    bool screenshot(const std::string& path);
    bool renders() const { return renders_; }
    void set_renders(bool on) { renders_ = on; }

    // The run asked to end (window closed, game quit).
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // Platform events injected by tests, replays and the bot, handled next frame like real ones.
    void push_event(const PlatformEvent& e) { events_.push_back(e); }

private:
    friend class GameObject;
    friend class Component;
    friend class Input;
    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    struct TimedDestroy {
        ObjectHandle object;
        double due;
    };

    void observe(FramePhase p) {
        if (phase_observer) phase_observer(p);
    }
    void activate_subtree(GameObject& o, bool parent_active);
    void deactivate_subtree(GameObject& o);
    void component_attached(Component& c);
    void send_enable(Component& c);
    void send_disable(Component& c);
    void destroy_now(GameObject& o);
    void run_starts();
    void run_updates();
    void run_animate();
    bool apply_structural();  // true when the scene switched
    void switch_scene();
    void compact_lists();
    void finish_build();

    EngineServices services_;
    FrameTime time_;
    TaskRunner tasks_{time_};
    Invoker invoker_{time_};
    Physics physics_;
    Input input_{*this};
    Camera camera_;
    Random random_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<GameObject*> roots_;
    // Shown components, in attach order: those with an update() of their own, and those that
    // consume time in the Animate phase.
    ShownList updaters_;
    ShownList animators_;
    std::uint64_t attached_ = 0;  // components attached so far: the next one's order
    struct PendingStart {
        Component* c;
        ObjectHandle owner;
        std::uint64_t frame;
    };
    std::vector<PendingStart> pending_start_;
    std::vector<ObjectHandle> pending_destroy_;
    std::vector<TimedDestroy> timed_destroy_;
    std::vector<GameObject*> build_batch_;
    int build_depth_ = 0;
    bool lists_dirty_ = false;
    double physics_time_ = 0;

    struct SceneInfo {
        int index;
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneInfo> scenes_;
    std::unordered_map<std::string, TemplateBuilder> templates_;
    int scene_index_ = -1;
    std::string scene_name_;
    int pending_scene_ = -1;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, ClipId, NameHash, std::equal_to<>> clips_;  // found by view, no copy
    std::vector<PlatformEvent> events_;
    std::vector<HostCallback> host_inbox_;
    DrawList draw_list_;
    struct WorldDraw {
        int order;
        float z;
        std::uint32_t seq;
        std::uint32_t cmd;
    };
    std::vector<WorldDraw> world_draws_;
    std::vector<DrawCmd> world_cmds_;
    bool renders_ = false;
    bool quit_requested_ = false;
};

}  // namespace sk
