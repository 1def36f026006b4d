/*
 * Starts the game with a controlled environment, drains its stdout and stderr through two pipes,
 * and turns its end into a GameRun. The argument and environment arrays are built first, then the
 * process forks; the parent polls both pipes until they close and afterwards waits for the exit.
 * One deadline covers both stages, and passing it kills the child.
 */
#include "game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace sk::test {
namespace {

// The child must not find a display or a sound card, whatever the machine running the tests has.
std::vector<std::string> child_environment() {
    std::vector<std::string> env;
    // The equals sign belongs to each prefix, so "DISPLAY=" drops that variable alone and not a
    // longer name beginning the same way.
    constexpr std::array<std::string_view, 5> kDropped{
        "SDL_AUDIODRIVER=", "SDL_VIDEODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY=", "XDG_CONFIG_HOME="};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry = *e;
        const auto dropped = [&](std::string_view prefix) { return entry.starts_with(prefix); };
        if (std::none_of(kDropped.begin(), kDropped.end(), dropped)) env.emplace_back(entry);
    }
    // Added after the inherited entries were filtered, so each name occurs once; with duplicates,
    // which value wins would depend on the reader.
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    env.emplace_back("SDL_VIDEODRIVER=dummy");
    // Nor the player's settings: a run that writes them writes them here.
    env.emplace_back("XDG_CONFIG_HOME=" + (std::filesystem::temp_directory_path() / "sk-cli-config").string());
    return env;
}

// Makes the null-terminated array execve expects. The pointers lead into the given strings, so
// that vector must outlive the result and stay unchanged.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

// Starts from the test binary's own location, so the working directory does not matter. It relies
// on Linux's /proc and throws if the link cannot be read.
std::filesystem::path game_program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stallkeeper";
}

GameRun run_game(const std::vector<std::string>& args, std::chrono::seconds limit) {
    const std::filesystem::path program = game_program();
    // Checked before the fork, where it can still throw a clear message; later it would show up
    // only as exit code 127.
    if (access(program.c_str(), X_OK) != 0)
        throw std::runtime_error(program.string() + " is not there: build the stallkeeper target");

    std::vector<std::string> argv_strings{program.string()};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<std::string> env_strings = child_environment();
    std::vector<char*> argv = pointers(argv_strings);
    std::vector<char*> envp = pointers(env_strings);

    int out_pipe[2], err_pipe[2];
    // The close-on-exec flag rids the child of the original pipe ends. The copies made by dup2 do
    // not inherit it, so stdout and stderr survive execve.
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        dup2(out_pipe[1], STDOUT_FILENO);
        dup2(err_pipe[1], STDERR_FILENO);
        const int devnull = open("/dev/null", O_RDONLY);
        // A program that reads stdin gets end of file at once and cannot wait on the terminal.
        if (devnull >= 0) dup2(devnull, STDIN_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, which would otherwise run or flush twice.
        _exit(127);
    }
    // While the parent holds a write end, its read never sees end of file and the loop would last
    // until the deadline.
    close(out_pipe[1]);
    close(err_pipe[1]);

    GameRun run;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::array<pollfd, 2> fds{{{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&run.out, &run.err};
    int open_pipes = 2;
    while (open_pipes > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The time left is cut to whole milliseconds, so 0.4 ms counts as expired.
        if (left.count() <= 0) {
            run.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // Any event leads to a read, since a closed pipe may report a hang-up without readable
            // data.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                // poll skips negative descriptors, so the finished pipe stays in the array and the
                // indexes still match the sinks.
                fds[i].fd = -1;
                --open_pipes;
            }
        }
    }
    for (const pollfd& p : fds)
        if (p.fd >= 0) close(p.fd);

    // Pipes closed does not mean the program ended: keep to the same deadline for its exit.
    int status = 0;
    for (;;) {
        // After a kill the wait may block, because the end is certain; before that it must return
        // at once so the deadline can be checked.
        const pid_t done = waitpid(pid, &status, run.timed_out ? 0 : WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        if (done == 0 && std::chrono::steady_clock::now() >= deadline) {
            run.timed_out = true;
            kill(pid, SIGKILL);
        } else if (done == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // A timeout or a signal leaves exit_code at -1.
    if (!run.timed_out && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status) && !run.timed_out)
        run.err += "\n[killed by signal " + std::to_string(WTERMSIG(status)) + "]";
    return run;
}

}  // namespace sk::test
