// Reward callbacks as a host (or someone posing as one) may send them, through the whole
// bridge dispatch: requests from several objects, genuine answers, forged texts naming other
// objects, handlers or parameters, objects that go away, and the other callback methods.
// Promises: no crash; nothing is granted that was not asked for (same object, handler and
// parameter) and nothing twice; a genuine answer to a pending request grants it.
//
// Input: a program of operations, one byte each followed by its operands.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/AdMander.h"
#include "host/ObjectId.h"
#include "host/ScriptedHost.h"
#include "platform/engine.h"
#include "platform/headless_services.h"

namespace {

using namespace sk;
constexpr std::string_view target = "reward_callback";

struct Pair {
    std::string_view class_name;
    std::string_view method;
    bool takes_param;
};
// The last pair is a real reward the fuzzed game has no handler bound for.
constexpr std::array<Pair, 4> pairs = {
    Pair{"UIManager", "DoubleRewardCallBack", false}, Pair{"GoldPanel", "GetcoinsCallback", true},
    Pair{"EnvironmentPanel", "ItalyLevelLock", false}, Pair{"EnvironmentPanel", "ChinaLevelLock", false}};
constexpr std::array<std::string_view, 5> params = {"", "200", "2000", "1,2", "Italy"};

struct Grant {
    const GameObject* object;
    std::size_t pair;
    std::optional<std::string> param;
};
std::vector<Grant> grants;

class DoubleReward : public Component {
public:
    void DoubleRewardCallBack() { grants.push_back({&game_object(), 0, std::nullopt}); }
};
class Coins : public Component {
public:
    void GetcoinsCallback(const std::string& param) { grants.push_back({&game_object(), 1, param}); }
};
class Unlock : public Component {
public:
    void ItalyLevelLock() { grants.push_back({&game_object(), 2, std::nullopt}); }
};

struct Asked {
    std::size_t pair;
    std::optional<std::string> param;
    std::string text;  // what the host was handed
};

struct World {
    ScriptedHost* host = nullptr;
    std::unique_ptr<Engine> engine;
    AdMander* bridge = nullptr;

    World() {
        auto scripted = std::make_unique<ScriptedHost>();
        host = scripted.get();
        EngineServices services = headless_services(11);
        services.host = std::move(scripted);
        engine = std::make_unique<Engine>(std::move(services));
        Engine::BuildScope scope(*engine);
        bridge = &engine->create("AdMander").add<AdMander>();
        AdMander::register_reward_handler("UIManager", "DoubleRewardCallBack", &DoubleReward::DoubleRewardCallBack);
        AdMander::register_reward_handler("GoldPanel", "GetcoinsCallback", &Coins::GetcoinsCallback);
        AdMander::register_reward_handler("EnvironmentPanel", "ItalyLevelLock", &Unlock::ItalyLevelLock);
    }
    GameObject& requester(int n) {
        GameObject& o = engine->create("Requester" + std::to_string(n));
        o.add<DoubleReward>();
        o.add<Coins>();
        o.add<Unlock>();
        return o;
    }
    void frame() { engine->step(1.0f / 120.0f); }
};

class Program {
public:
    Program(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string text(std::size_t most) {
        const std::size_t n = std::min<std::size_t>(byte() % (most + 1), size_ - at_);
        std::string out(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet();
    static World world;
    Engine& engine = *world.engine;
    std::array<GameObject*, 3> objects{};
    for (int i = 0; i < 3; ++i) objects[static_cast<std::size_t>(i)] = &world.requester(i);
    std::array<std::optional<Asked>, 3> asked;
    std::vector<std::string> old_texts;  // answers for objects that are gone
    grants.clear();

    // Every grant must answer what its object asked; the request is then answered.
    const auto check_grants = [&] {
        for (const Grant& g : grants) {
            std::size_t k = 0;
            while (k < objects.size() && objects[k] != g.object) ++k;
            fuzz::expect(k < objects.size() && asked[k].has_value(), target, "a grant goes to an object that asked");
            fuzz::expect(asked[k]->pair == g.pair && asked[k]->param == g.param, target,
                         "a grant is the reward its object asked for");
            asked[k].reset();
        }
        const bool any = !grants.empty();
        grants.clear();
        return any;
    };
    const auto deliver = [&](const std::string& method, const std::string& text) {
        world.host->deliver(method, text);
        world.frame();
        return check_grants();
    };

    Program program(data, size);
    for (int steps = 0; program.more() && steps < 64; ++steps) {
        const std::size_t k = program.byte() % 3;
        switch (program.byte() % 6) {
            case 0: {  // a request
                const std::size_t pair = program.byte() % pairs.size();
                const std::string_view param = params[program.byte() % params.size()];
                const std::size_t before = world.host->count("ShowReward");
                world.bridge->ShowReward(pairs[pair].method, pairs[pair].class_name, objects[k], param);
                if (world.host->count("ShowReward") > before) {
                    std::optional<std::string> p;
                    if (!param.empty()) p = std::string(param);
                    asked[k] = Asked{pair, p, world.host->calls_of("ShowReward").back().args.front()};
                }
                break;
            }
            case 1:  // the genuine answer
                if (asked[k]) {
                    const Pair& pair = pairs[asked[k]->pair];
                    const bool grantable = pair.class_name != "EnvironmentPanel" || pair.method == "ItalyLevelLock";
                    const bool fits = pair.takes_param == asked[k]->param.has_value();
                    const bool granted = deliver("RewardCallBack", asked[k]->text);
                    fuzz::expect(granted == (grantable && fits), target, "a genuine answer grants what was asked");
                }
                break;
            case 2:  // a forged text made of real parts
            {
                const std::size_t whose = program.byte() % 4;
                const std::int64_t id = whose < 3 ? instance_id(*objects[whose]) : program.byte();
                const Pair& method = pairs[program.byte() % pairs.size()];
                const Pair& owner = pairs[program.byte() % pairs.size()];
                std::string text =
                    std::to_string(id) + "," + std::string(method.method) + "," + std::string(owner.class_name);
                if (const std::string_view param = params[program.byte() % params.size()]; !param.empty())
                    text += "," + std::string(param);
                deliver("RewardCallBack", text);
                break;
            }
            case 3:  // any text at all
                deliver("RewardCallBack", program.text(48));
                break;
            case 4: {  // the object goes away and another takes its place
                if (asked[k]) old_texts.push_back(asked[k]->text);
                asked[k].reset();
                engine.destroy(*objects[k]);
                world.frame();
                objects[k] = &world.requester(static_cast<int>(k));
                if (!old_texts.empty()) deliver("RewardCallBack", old_texts.back());
                break;
            }
            default: {  // the other callbacks, and ones that do not exist
                constexpr std::array<std::string_view, 4> methods = {"PlatformChangeCallBack", "PAChangeCallBack",
                                                                     "AgeTextCallBack", "NoSuchCallBack"};
                deliver(std::string(methods[program.byte() % methods.size()]), program.text(32));
                break;
            }
        }
    }
    for (GameObject* o : objects) engine.destroy(*o);
    world.frame();
    world.bridge->objects.clear();
    world.host->clear_calls();
    return 0;
}
