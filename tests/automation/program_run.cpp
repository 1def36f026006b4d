/*
 * Starts the game as a child process, waits for it and returns its exit code and everything it
 * printed. All strings, paths and the environment are prepared before the fork; the child just
 * redirects its output, changes folder and executes. The parent polls until the child ends or the
 * limit passes, and reads the output files after that, when nothing writes to them any more.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace sk::test {

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Output goes to files in `folder` (no pipes to drain); the child starts in `folder` too.
ProgramRun run_program(const std::vector<std::string>& args, const std::string& folder, std::chrono::seconds limit) {
    // The link to the running test gives an absolute path, so it still holds after the child
    // changes folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stallkeeper";
    if (access(program.c_str(), X_OK) != 0)
        throw std::runtime_error(program.string() + " is missing: build stallkeeper");
    const auto out_path = std::filesystem::path(folder) / "program.out";
    const auto err_path = std::filesystem::path(folder) / "program.err";

    // The strings own the text and argv just points into them, so the list must not change after
    // the pointers are taken.
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // The environment is built before the fork: the child only calls what is safe there.
    std::vector<std::string> env_words;
    // Old values are dropped before the dummy drivers are added, so no variable appears twice.
    for (char** e = environ; *e; ++e) {
        const std::string_view entry = *e;
        if (entry.starts_with("SDL_VIDEODRIVER=") || entry.starts_with("SDL_AUDIODRIVER=") ||
            entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY="))
            continue;
        env_words.emplace_back(entry);
    }
    env_words.emplace_back("SDL_VIDEODRIVER=dummy");
    env_words.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (auto& w : env_words) envp.push_back(w.data());
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The files are opened before chdir, so a relative folder still works. Truncating removes
        // the output of an earlier run in the same folder.
        const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached when execve fails; _exit skips the exit handlers and buffers copied from the
        // test process.
        _exit(127);
    }
    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // A child ended by a signal keeps exit_code at -1.
            if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Waiting once more after the kill collects the child, so no zombie remains.
            waitpid(pid, &status, 0);
            run.err = "[killed after the time limit]\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.out = slurp(out_path);
    run.err += slurp(err_path);
    return run;
}

}  // namespace sk::test
