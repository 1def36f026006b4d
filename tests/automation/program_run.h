#pragma once
// Runs the stallkeeper program built next to this test program, headless-safe: SDL gets its
// dummy video and sound drivers, so no window or sound card is touched.
#include <chrono>
#include <string>
#include <vector>

namespace sk::test {

struct ProgramRun {
    int exit_code = -1;  // -1: killed or did not exit by itself
    std::string out, err;
};

ProgramRun run_program(const std::vector<std::string>& args, const std::string& folder,
                       std::chrono::seconds limit = std::chrono::seconds(120));

}  // namespace sk::test
