#include "host/BrowserOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include <spdlog/spdlog.h>

#include "host/WebAddress.h"

extern char** environ;

namespace sk {

bool open_in_browser(const std::string& address) {
    if (!is_web_address(address)) {
        spdlog::warn("not opening '{}': only http and https pages open in the browser", address);
        return false;
    }
    std::string program = "xdg-open";
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        spdlog::warn("could not start the browser opener for '{}': {}", address, std::strerror(rc));
        return false;
    }
    // The opener hands the page to the browser and ends; collect it so it leaves no zombie,
    // without holding up the frame loop.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    spdlog::debug("opened '{}' in the browser", address);
    return true;
}

}  // namespace sk
