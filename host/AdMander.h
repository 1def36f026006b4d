#pragma once
// The game's one channel to the host application that embeds it: button reports, rewarded
// videos and their callbacks, the distribution platform, the privacy agreement and the
// age notice. One bridge lives for the whole run; a later copy removes itself.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/BrowserOpener.h"
#include "host/HostSettings.h"
#include "host/RewardHandlers.h"
#include "host/RewardRequest.h"
#include "host/TextListeners.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/host.h"
#include "platform/ref.h"

namespace sk {

class AdMander final : public Component {
public:
    // Test switch: no reports reach the host and rewards are granted at once.
    bool cheating = false;
    // A rewarded video asked for and not yet answered: the reward goes only to a callback that
    // names this object, handler class, method and parameter.
    struct PendingReward {
        Ref<GameObject> object;
        std::string method;
        std::string class_name;
        std::optional<std::string> param;
    };
    // One request per object (a new one replaces what it asked before), kept until it is
    // answered or its object is gone.
    std::vector<PendingReward> objects;

    static inline Ref<AdMander> Instance;
    // The age notice is still to be shown automatically this run.
    static inline bool showAge = true;
    // The distribution platform last reported by the host ("huawei", "oppo", "vivo", ...).
    static inline std::string platformString;
    static inline TextListeners platformChangeAction;
    // The privacy agreement that PA() opens; the host may name another.
    static inline std::string PAURL = kDefaultPrivacyUrl;
    static inline TextListeners ageTextAction;

    // How PA() opens a page: the desktop's browser, unless replaced (tests never open one).
    std::function<bool(const std::string&)> openUrl = open_in_browser;

    void awake() override;

    // Operations for the game.
    void BtnClick(std::string_view ADname);
    // On reward, calls `functionName` of the `className` component on `target`, with `param`
    // as its one argument when it is not empty.
    void ShowReward(std::string_view functionName, std::string_view className, GameObject* target,
                    std::string_view param = {});
    void ChangePlatform();
    void ChangePA();
    void PA();

    // Callbacks from the host.
    void RewardCallBack(const std::string& objectName);
    void PlatformChangeCallBack(const std::string& platform);
    void PAChangeCallBack(const std::string& url);
    void AgeTextCallBack(const std::string& text);

    // Hands a host callback to the live bridge (the engine's host callback handler).
    static void deliver(const HostCallback& callback);

    // Binds one of the reward table's (class, method) pairs to the component method that
    // grants it; any other pair is refused and logged. The panels owning the pairs call this.
    static bool register_reward_handler(std::string_view className, std::string_view method, RewardHandler handler);
    template <class T>
    static bool register_reward_handler(std::string_view className, std::string_view method, void (T::*fn)());
    template <class T>
    static bool register_reward_handler(std::string_view className, std::string_view method,
                                        void (T::*fn)(const std::string&));
    static bool remove_reward_handler(std::string_view className, std::string_view method);

    static void reset_shared();

private:
    static RewardHandlers& reward_handlers();
    static void log_parameter_mismatch(std::string_view className, std::string_view method, bool had_param);
    void call_host(std::string_view method, std::vector<std::string> args);
};

template <class T>
bool AdMander::register_reward_handler(std::string_view className, std::string_view method, void (T::*fn)()) {
    RewardHandler h;
    h.find = [](GameObject& o) -> Component* { return o.get<T>(); };
    h.call = [fn, c = std::string(className), m = std::string(method)](Component& comp,
                                                                       const std::optional<std::string>& param) {
        if (param) return log_parameter_mismatch(c, m, true);
        (static_cast<T&>(comp).*fn)();
    };
    return register_reward_handler(className, method, std::move(h));
}

template <class T>
bool AdMander::register_reward_handler(std::string_view className, std::string_view method,
                                       void (T::*fn)(const std::string&)) {
    RewardHandler h;
    h.find = [](GameObject& o) -> Component* { return o.get<T>(); };
    h.call = [fn, c = std::string(className), m = std::string(method)](Component& comp,
                                                                       const std::optional<std::string>& param) {
        if (!param) return log_parameter_mismatch(c, m, false);
        (static_cast<T&>(comp).*fn)(*param);
    };
    return register_reward_handler(className, method, std::move(h));
}

}  // namespace sk
