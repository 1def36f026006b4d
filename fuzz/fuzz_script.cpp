// Automation scripts. Promises: no crash; a script taken has only well-formed commands (the
// right number of words, a finite wait, no negative frame count, a gift in range) in line order.
#include "app/script.h"

#include <cmath>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sk;
    constexpr std::string_view target = "script";
    fuzz::quiet();
    const ScriptParse parsed = parse_script(std::string(fuzz::text_of(data, size)), "fuzz.txt");
    if (!parsed.errors.empty()) return 0;
    int line = 0;
    for (const ScriptCommand& c : parsed.script.commands) {
        fuzz::expect(c.line > line, target, "commands keep their line order");
        line = c.line;
        switch (c.verb) {
            case ScriptVerb::Wait:
                fuzz::expect(std::isfinite(c.seconds) && c.seconds >= 0, target, "a wait is a time");
                break;
            case ScriptVerb::Frames: fuzz::expect(c.frames >= 0, target, "a frame count is not negative"); break;
            case ScriptVerb::Drag: fuzz::expect(c.words.size() == 2, target, "a drag has two targets"); break;
            case ScriptVerb::KeyBack: break;
            case ScriptVerb::Give:
                fuzz::expect(c.words.size() == 2 && (c.words.front() == "coins" || c.words.front() == "gold"), target,
                             "a gift names coins or gold");
                fuzz::expect(c.amount >= 0 && c.amount <= 2'000'000'000, target, "a gift is a whole number in range");
                break;
            default:
                fuzz::expect(c.words.size() == 1 && !c.words.front().empty(), target, "a command has its one word");
                break;
        }
    }
    return 0;
}
