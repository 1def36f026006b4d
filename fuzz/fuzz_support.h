#pragma once
// What every fuzz target shares: the entry point libFuzzer calls, a way to stop on a broken
// promise with a message, a quiet log and a scratch folder of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace sk::fuzz {

// Prints which promise `target` broke and aborts, so the fuzzer keeps the input.
[[noreturn]] void broken(std::string_view target, std::string_view promise);

inline void expect(bool held, std::string_view target, std::string_view promise) {
    if (!held) broken(target, promise);
}

// Turns the game's log off (a fuzzer runs millions of inputs); call at the top of each input.
void quiet();

// A folder for this process's files, made on first use and removed at exit.
const std::string& scratch_folder();

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace sk::fuzz
